// The screen of every salon, factory and store on its own canvas above the main screens, hidden
// until the portfolio opens a business, and the row template of such a business in the
// portfolio's list.
#include "scenes/screens/store_fabric_salon_screen.h"

#include "companies/store_fabric_salon/store_fabric_salon_screen.h"

#include "companies/store_fabric_salon/my_store_fabric_salon_company.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// The fixed labels' keys.
constexpr const char* kIncomeLineKey = "Businesses.StoreFabricSalon.IncomeLine";
constexpr const char* kNextPointKey = "Businesses.StoreFabricSalon.NextPoint";
constexpr const char* kPriceKey = "Businesses.StoreFabricSalon.Price";
constexpr const char* kIncomeStepKey = "Businesses.StoreFabricSalon.IncomeStep";
constexpr const char* kOpeningPointKey = "Businesses.StoreFabricSalon.OpeningPoint";
constexpr const char* kOpenNewPointKey = "Businesses.StoreFabricSalon.OpenNewPoint";
constexpr const char* kSkipTimerKey = "Businesses.StoreFabricSalon.SkipTimer";
constexpr const char* kUpgradingKey = "Businesses.StoreFabricSalon.Upgrading";

constexpr Place Bottom(float y, engine::Vector2 size) { return {{0.5f, 0}, {0, y}, size, {0.5f, 0}}; }

// A red disc in the top-right corner of its parent.
ui::Image& MakeCornerBadge(engine::GameObject& parent, const std::string& count) {
  return MakeBadge(parent, "Badge", {{1, 1}, {-10, -10}, {64, 64}, {1, 1}}, count);
}

// A gold bar filling over its track from the left; the fill is the returned image.
ui::Image& MakeProgressBar(engine::GameObject& parent, const std::string& name, const Place& place) {
  ui::Image& track = MakeDecoration(parent, name, place, palette::PanelLight);
  ui::Image& fill = MakeDecoration(track.gameObject(), "Fill", {{0.5f, 0.5f}, {0, 0}, place.size}, palette::Gold);
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  return fill;
}

// A caption over its value, both centred in a column of the parent.
ui::Text& MakeCaptionedValue(engine::GameObject& parent, const std::string& name, float x,
                             const char* captionKey) {
  engine::GameObject& column = MakeRect(parent, name, {{0.5f, 0}, {x, 30}, {440, 150}, {0.5f, 0}});
  Localize(MakeText(column, "Caption", Top(0, {440, 50}), "", 32, palette::TextDim), captionKey).wrap = false;
  ui::Text& value = MakeText(column, "Value", Bottom(0, {440, 90}), "", 56, palette::Gold);
  value.bold = true;
  return value;
}

void BuildHeader(engine::GameObject& root, Screens::StoreFabricSalonScreen& screen) {
  // One line each: a long name is cut rather than wrapped over the kind below it.
  ui::Text& name = MakeText(root, "NameText", Top(-200, {760, 90}), "", 66);
  name.bold = true;
  name.wrap = false;
  screen._businessNameText = &name;
  screen._companyTypeText = &MakeText(root, "CompanyTypeText", Top(-290, {760, 60}), "", 42, palette::TextDim);
  screen._companyTypeText->wrap = false;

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
  const SpecialistButtonParts specialist = BuildScreenSpecialistButton(root, -430);
  screen._specialistButton = specialist.button;
  screen._specialistIcon = specialist.icon;
}

void BuildUpgradeArea(engine::GameObject& root, Screens::StoreFabricSalonScreen& screen) {
  ui::Image& offer = MakeDecoration(root, "UpgradeGroup", Top(-800, {960, 270}), palette::Panel);
  Localize(MakeText(offer.gameObject(), "Title", Top(-16, {900, 56}), "", 42), kNextPointKey);
  screen._upgradePriceText = &MakeCaptionedValue(offer.gameObject(), "Price", -230, kPriceKey);
  screen._increaseIncomeText = &MakeCaptionedValue(offer.gameObject(), "IncomeStep", 230, kIncomeStepKey);
  screen._upgradeGroup = &offer.gameObject();

  ui::Image& running = MakeDecoration(root, "TimerGroup", Top(-800, {960, 270}), palette::Panel);
  Localize(MakeText(running.gameObject(), "Title", Top(-24, {900, 56}), "", 42), kOpeningPointKey);
  // The countdown with the share of the upgrade already done filling beside it.
  MakeIcon(running.gameObject(), "TimerIcon", {{0, 0}, {40, 70}, {90, 90}, {0, 0}}, palette::Gold, "Icons/Timer");
  screen._timerFill = &MakeProgressBar(running.gameObject(), "ProgressBar", {{0, 0}, {150, 96}, {340, 40}, {0, 0}});
  ui::Text& time = MakeText(running.gameObject(), "TimeText", {{1, 0}, {-40, 40}, {420, 120}, {1, 0}}, "", 84,
                            palette::Gold, ui::TextAnchor::MiddleRight);
  time.bold = true;
  time.wrap = false;
  screen._timeText = &time;
  screen._timerGroup = &running.gameObject();
  running.gameObject().SetActive(false);

  ui::Button& open = MakeButton(root, "OpenNewPointButton", Top(-1110, {760, 170}), "", palette::Green, 50);
  LocalizeLabel(open, kOpenNewPointKey);
  screen._openNewPointButton = &open;
  screen._notificationIcon = &MakeCornerBadge(open.gameObject(), "!");

  const RewardedOfferParts offers = BuildRewardedOffers(root, -1110, -1320, kSkipTimerKey);
  screen._skipButton = offers.skip;
  screen._raiseIncomeButton = offers.raiseIncome;
  screen._raiseIncomeText = offers.raiseIncomeText;
}

// The row of one business: the whole card opens its screen.
engine::Prefab RowTemplate() {
  return engine::Prefab{
      "StoreFabricSalonRow", [](engine::GameObject& root) {
        auto& company = root.AddComponent<Companies::MyStoreFabricSalonCompany>();
        BuildBusinessRowCard(root, company, 330);

        // Shown while an upgrade runs: a timer, its filling bar and a caption.
        engine::GameObject& upgrading = MakeRect(root, "Upgrading", {{0, 0}, {580, 20}, {240, 72}, {0, 0}});
        MakeIcon(upgrading, "TimerIcon", {{0, 0.5f}, {0, 0}, {48, 48}, {0, 0.5f}}, palette::Gold, "Icons/Timer");
        company._upgradingFill = &MakeProgressBar(upgrading, "ProgressBar", {{0, 0}, {58, 12}, {180, 16}, {0, 0}});
        ui::Text& caption = MakeText(upgrading, "Caption", {{0, 1}, {58, 0}, {182, 40}, {0, 1}}, "", 28,
                                     palette::TextDim, ui::TextAnchor::MiddleLeft);
        caption.wrap = false;
        Localize(caption, kUpgradingKey);
        company._upgradingGroup = &upgrading;
        upgrading.SetActive(false);
      }};
}

}  // namespace

std::unique_ptr<Companies::StoreFabricSalonFamily> BuildStoreFabricSalonScreen(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "StoreFabricSalonScreen", kBusinessScreenSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  auto& screen = root.AddComponent<Screens::StoreFabricSalonScreen>();

  const BusinessScreenFrame frame = BuildBusinessScreenFrame(parts, root);
  screen._backgroundImage = frame.background;
  screen._infoButton = frame.infoButton;

  BuildHeader(root, screen);
  BuildUpgradeArea(root, screen);

  root.SetActive(false);
  return std::make_unique<Companies::StoreFabricSalonFamily>(RowTemplate(), &screen);
}

}  // namespace scenes
