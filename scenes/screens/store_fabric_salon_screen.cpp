// The screen of every salon, factory and store on its own canvas above the main screens, hidden
// until the portfolio opens a business, and the row template of such a business in the
// portfolio's list.
#include "scenes/screens/store_fabric_salon_screen.h"

#include "companies/store_fabric_salon/store_fabric_salon_screen.h"

#include "companies/catalog/business_info_screen.h"
#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "economy/wallet/player_wallet.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

namespace {

// Mid-toned, so that both the dark texts of the salon and the store and the light ones of the
// factory read on it while the kinds' background sprites are missing.
constexpr engine::Color kScreenBackground = engine::Color::FromRgba8(128, 146, 178);
constexpr engine::Color kBadgeRed = engine::Color::FromRgba8(220, 62, 62);
constexpr engine::Color kBoostPurple = engine::Color::FromRgba8(132, 84, 210);

// The fixed labels' keys.
constexpr const char* kBackKey = "Businesses.StoreFabricSalon.Back";
constexpr const char* kIncomeLineKey = "Businesses.StoreFabricSalon.IncomeLine";
constexpr const char* kNextPointKey = "Businesses.StoreFabricSalon.NextPoint";
constexpr const char* kPriceKey = "Businesses.StoreFabricSalon.Price";
constexpr const char* kIncomeStepKey = "Businesses.StoreFabricSalon.IncomeStep";
constexpr const char* kOpeningPointKey = "Businesses.StoreFabricSalon.OpeningPoint";
constexpr const char* kOpenNewPointKey = "Businesses.StoreFabricSalon.OpenNewPoint";
constexpr const char* kSkipTimerKey = "Businesses.StoreFabricSalon.SkipTimer";

constexpr Place Top(float y, engine::Vector2 size) { return {{0.5f, 1}, {0, y}, size, {0.5f, 1}}; }
constexpr Place Bottom(float y, engine::Vector2 size) { return {{0.5f, 0}, {0, y}, size, {0.5f, 0}}; }

ui::Image& MakeDecoration(engine::GameObject& parent, const std::string& name, const Place& place,
                          engine::Color color, const std::string& sprite = "") {
  ui::Image& image = MakeImage(parent, name, place, color, sprite);
  image.raycastTarget = false;
  return image;
}

// A red disc in the top-right corner of its parent; hidden until something lights it.
ui::Image& MakeBadge(engine::GameObject& parent, const std::string& count) {
  ui::Image& badge =
      MakeDecoration(parent, "Badge", {{1, 1}, {-10, -10}, {64, 64}, {1, 1}}, kBadgeRed, "Icons/Badge");
  MakeText(badge.gameObject(), "Count", {{0.5f, 0.5f}, {0, 0}, {64, 64}}, count, 36).bold = true;
  badge.gameObject().SetActive(false);
  return badge;
}

// A caption over its value, both centred in a column of the parent.
ui::Text& MakeCaptionedValue(engine::GameObject& parent, const std::string& name, float x,
                             const char* captionKey) {
  engine::GameObject& column = MakeRect(parent, name, {{0.5f, 0}, {x, 30}, {440, 150}, {0.5f, 0}});
  Localize(MakeText(column, "Caption", Top(0, {440, 50}), "", 36, palette::TextDim), captionKey);
  ui::Text& value = MakeText(column, "Value", Bottom(0, {440, 90}), "", 56, palette::Gold);
  value.bold = true;
  return value;
}

void BuildHeader(engine::GameObject& root, Screens::StoreFabricSalonScreen& screen) {
  ui::Text& name = MakeText(root, "NameText", Top(-200, {760, 90}), "", 66);
  name.bold = true;
  screen._businessNameText = &name;
  screen._companyTypeText = &MakeText(root, "CompanyTypeText", Top(-290, {760, 60}), "", 42);

  ui::Image& variant = MakeDecoration(root, "StarTypeGroup", Top(-370, {520, 72}), palette::Panel);
  screen._starTypeGroup = &variant.gameObject();
  screen._starTypeNameText = &MakeText(variant.gameObject(), "StarTypeNameText",
                                       {{0.5f, 0.5f}, {0, 0}, {500, 72}}, "", 38, palette::Gold);

  ui::Image& level = MakeDecoration(root, "Level", Top(-470, {320, 80}), palette::Panel);
  ui::Text& levelText =
      MakeText(level.gameObject(), "LevelText", {{0.5f, 0.5f}, {0, 0}, {320, 80}}, "", 46, palette::Gold);
  levelText.bold = true;
  screen._levelText = &levelText;

  screen._incomeLineText =
      &Localize(MakeText(root, "IncomeLineText", Top(-600, {900, 56}), "", 40), kIncomeLineKey);
  ui::Text& income = MakeText(root, "IncomePerHourText", Top(-660, {900, 100}), "", 80);
  income.bold = true;
  screen._incomePerHourText = &income;

  // Shown only with the kind's specialist; the avatar is the owned specialist's.
  ui::Button& specialist = MakeButton(root, "SpecialistButton", {{1, 1}, {-50, -430}, {150, 150}, {1, 1}}, "",
                                      palette::PanelLight);
  screen._specialistIcon = &MakeDecoration(specialist.gameObject(), "SpecialistIcon",
                                           {{0.5f, 0.5f}, {0, 0}, {134, 134}}, engine::Color::White());
  screen._specialistButton = &specialist;
  specialist.gameObject().SetActive(false);
}

void BuildUpgradeArea(engine::GameObject& root, Screens::StoreFabricSalonScreen& screen) {
  ui::Image& offer = MakeDecoration(root, "UpgradeGroup", Top(-800, {960, 270}), palette::Panel);
  Localize(MakeText(offer.gameObject(), "Title", Top(-16, {900, 56}), "", 42), kNextPointKey);
  screen._upgradePriceText = &MakeCaptionedValue(offer.gameObject(), "Price", -230, kPriceKey);
  screen._increaseIncomeText = &MakeCaptionedValue(offer.gameObject(), "IncomeStep", 230, kIncomeStepKey);
  screen._upgradeGroup = &offer.gameObject();

  ui::Image& running = MakeDecoration(root, "TimerGroup", Top(-800, {960, 270}), palette::Panel);
  Localize(MakeText(running.gameObject(), "Title", Top(-24, {900, 56}), "", 42), kOpeningPointKey);
  ui::Text& time = MakeText(running.gameObject(), "TimeText", Bottom(40, {900, 120}), "", 84, palette::Gold);
  time.bold = true;
  screen._timeText = &time;
  screen._timerGroup = &running.gameObject();
  running.gameObject().SetActive(false);

  ui::Button& open = MakeButton(root, "OpenNewPointButton", Top(-1110, {760, 170}), "", palette::Green, 50);
  LocalizeLabel(open, kOpenNewPointKey);
  screen._openNewPointButton = &open;
  screen._notificationIcon = &MakeBadge(open.gameObject(), "!");

  // The rewarded offers; hidden until an ad is ready.
  ui::Button& skip = MakeButton(root, "SkipButton", Top(-1110, {760, 170}), "", palette::Gold, 50);
  LocalizeLabel(skip, kSkipTimerKey);
  screen._skipButton = &skip;
  skip.gameObject().SetActive(false);
  ui::Button& boost = MakeButton(root, "RaiseIncomeButton", Top(-1320, {760, 150}), "", kBoostPurple, 44);
  screen._raiseIncomeText = boost.gameObject().Find("Label")->GetComponent<ui::Text>();
  screen._raiseIncomeButton = &boost;
  boost.gameObject().SetActive(false);
}

// The row of one business: the whole card opens its screen.
engine::Prefab RowTemplate() {
  return engine::Prefab{
      "StoreFabricSalonRow", [](engine::GameObject& root) {
        root.rectTransform()->sizeDelta = {1000, 220};
        ui::Image& card = root.AddComponent<ui::Image>();
        card.SetColor(palette::Panel);
        ui::Button& button = root.AddComponent<ui::Button>();
        button.targetGraphic = &card;

        auto& company = root.AddComponent<Companies::MyStoreFabricSalonCompany>();
        company._button = &button;
        ui::Image& icon =
            MakeDecoration(root, "Icon", {{0, 0.5f}, {30, 0}, {170, 170}, {0, 0.5f}}, palette::PanelLight);
        icon.preserveAspect = true;
        company._companyImage = &icon;
        ui::Text& name = MakeText(root, "Name", {{0, 1}, {230, -26}, {560, 64}, {0, 1}}, "", 46,
                                  palette::TextLight, ui::TextAnchor::MiddleLeft);
        name.bold = true;
        company._name = &name;
        company._companyType = &MakeText(root, "Type", {{0, 1}, {230, -92}, {560, 48}, {0, 1}}, "", 34,
                                         palette::TextDim, ui::TextAnchor::MiddleLeft);
        company._incomePerHour = &MakeText(root, "IncomePerHour", {{0, 0}, {230, 26}, {560, 60}, {0, 0}}, "",
                                           44, palette::Gold, ui::TextAnchor::MiddleLeft);

        ui::Button& specialist =
            MakeButton(root, "SpecialistButton", {{1, 0.5f}, {-30, -14}, {140, 140}, {1, 0.5f}}, "",
                       palette::PanelLight);
        company._specialistAvatar = &MakeDecoration(
            specialist.gameObject(), "Avatar", {{0.5f, 0.5f}, {0, 0}, {124, 124}}, engine::Color::White());
        company._specialistButton = &specialist;
        specialist.gameObject().SetActive(false);

        ui::Image& badge = MakeBadge(root, "1");
        company._notifiacationIcon = &badge;
        company._notificationText = badge.gameObject().Find("Count")->GetComponent<ui::Text>();
      }};
}

}  // namespace

std::unique_ptr<Companies::StoreFabricSalonFamily> BuildStoreFabricSalonScreen(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "StoreFabricSalonScreen", kBusinessScreenSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  auto& screen = root.AddComponent<Screens::StoreFabricSalonScreen>();

  // The background catches every tap that misses the controls, so nothing beneath reacts.
  ui::Image& background = MakeFill(root, "Background").AddComponent<ui::Image>();
  background.SetColor(kScreenBackground);
  screen._backgroundImage = &background;

  ui::Text& balance = MakeText(root, "BalanceText", Top(-24, {640, 84}), "", 60, palette::Gold);
  if (PlayerWallet* wallet = parts.installer._wallet) wallet->_balanceTexts.emplace_back(&balance);

  engine::Ref<engine::GameObject> infoPanel;
  if (Screens::BusinessInfoScreen* info = parts.businessScreens.businessInfoScreen)
    infoPanel = &info->gameObject();
  ui::Button& back =
      MakeButton(root, "BackButton", {{0, 1}, {40, -30}, {180, 110}, {0, 1}}, "", palette::Panel);
  LocalizeLabel(back, kBackKey);
  back.onClick.AddListener([self = engine::Ref<engine::GameObject>(&root), infoPanel] {
    if (infoPanel) infoPanel->SetActive(false);
    if (self) self->SetActive(false);
  });
  // Its image takes the kind's text colour when a business is shown.
  ui::Button& info = MakeButton(root, "InfoButton", {{1, 1}, {-40, -30}, {110, 110}, {1, 1}}, "",
                                Screens::StoreFabricSalonScreen::kDarkTextColor);
  info.GetComponent<ui::Image>()->SetSprite("Icons/Info");
  info.onClick.AddListener([infoPanel] {
    if (infoPanel) infoPanel->SetActive(true);
  });
  info.gameObject().SetActive(static_cast<bool>(infoPanel));
  screen._infoButton = &info;

  BuildHeader(root, screen);
  BuildUpgradeArea(root, screen);

  root.SetActive(false);
  return std::make_unique<Companies::StoreFabricSalonFamily>(RowTemplate(), &screen);
}

}  // namespace scenes
