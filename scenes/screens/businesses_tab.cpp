// The Businesses tab: the portfolio's income header with the all-companies boost, the slot
// counter and slot offers, the new-business and merger buttons with their badges, and the
// scrolling list of owned businesses; the slot popup above it; the portfolio itself with the
// business kinds' families and configurations.
#include <memory>
#include <string>
#include <utility>

#include "companies/catalog/business_info_screen.h"
#include "companies/catalog/start_new_business_screen.h"
#include "companies/catalog/type_variant_screen.h"
#include "companies/portfolio/buy_slots_popup.h"
#include "companies/portfolio/my_companies.h"
#include "core/shell/menu_screen.h"
#include "core/ui/widgets.h"
#include "economy/update_income_timer.h"
#include "monetisation/iap/product_configs.h"
#include "monetisation/iap/shop/shop_buttons.h"
#include "platform/engine/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;

namespace {

// The list ends above the tab bar.
constexpr float kTabBarHeight = 300;

// A red disc with a count at the top right of a button; hidden while the count is 0.
ui::Image& MakeCountBadge(engine::GameObject& parent, ui::Text*& counter) {
  ui::Image& badge = MakeBadge(parent, "Badge", {{1, 1}, {-10, -10}, {72, 72}}, "0");
  counter = badge.gameObject().Find("Count")->GetComponent<ui::Text>();
  return badge;
}

void BuildIncomeHeader(engine::GameObject& root, Companies::MyCompanies& portfolio) {
  ui::Image& header =
      MakeImage(root, "IncomeHeader", {{0.5f, 1}, {0, -150}, {1000, 290}, {0.5f, 1}}, palette::Panel);
  header.raycastTarget = false;
  engine::GameObject& h = header.gameObject();
  MakeCaption(h, "Caption", {{0, 1}, {40, -24}, {600, 50}, {0, 1}}, "Businesses.Main.IncomePerHour", 36,
              palette::TextDim, ui::TextAnchor::MiddleLeft);
  ui::Text& total = MakeText(h, "TotalIncomeText", {{0, 1}, {40, -80}, {600, 100}, {0, 1}}, "", 80,
                             palette::Gold, ui::TextAnchor::MiddleLeft);
  total.bold = true;
  portfolio._totalIncomeFromBusinessesText = &total;
  portfolio._baseIncomeFromBusinessesText =
      &MakeText(h, "BaseIncomeText", {{0, 0}, {40, 70}, {600, 50}, {0, 0}}, "", 36, palette::TextLight,
                ui::TextAnchor::MiddleLeft);
  portfolio._bonusIncomeFromBusinessesText =
      &MakeText(h, "BonusIncomeText", {{0, 0}, {40, 20}, {600, 50}, {0, 0}}, "", 36, palette::Green,
                ui::TextAnchor::MiddleLeft);

  // The rewarded all-companies boost; shown only while an ad is ready (the ad registry handles the tap).
  engine::GameObject& boost =
      MakeRect(h, "CompaniesIncomeBoost", {{1, 0.5f}, {-30, 0}, {320, 230}, {1, 0.5f}});
  ui::Button& boostButton = MakeButton(boost, "CompaniesIncomeBoostButton",
                                       {{0.5f, 0.5f}, {0, 0}, {320, 230}}, "", palette::Boost, 34);
  ui::Text& boostText = *boostButton.gameObject().Find("Label")->GetComponent<ui::Text>();
  boostText.wrap = true;
  portfolio._companiesIncomeBoostButtonContainer = &boost;
  portfolio._companiesIncomeBoostButtonText = &boostText;
  boost.SetActive(false);
}

void BuildSlotsRow(engine::GameObject& root, Companies::MyCompanies& portfolio) {
  ui::Text& counter = MakeText(root, "BusinessCounter", {{0, 1}, {60, -460}, {560, 80}, {0, 1}}, "", 44,
                               palette::TextLight, ui::TextAnchor::MiddleLeft);
  portfolio._businessCounter = &counter;

  // At most one of the two slot offers shows, the ad's first.
  ui::Button& adSlot = MakeButton(root, "AddBusinessSlotByAds", {{1, 1}, {-40, -450}, {380, 100}, {1, 1}}, "",
                                  palette::Gold, 36);
  LocalizeLabel(adSlot, "Businesses.Main.AddSlotForAd");
  MarkAsAd(adSlot);
  portfolio._addBusinessSlotByAds = &adSlot.gameObject();
  ui::Button& shopSlot = MakeButton(root, "AddBusinessSlotByBuy", {{1, 1}, {-40, -450}, {380, 100}, {1, 1}},
                                    "", palette::Green, 36);
  LocalizeLabel(shopSlot, "Businesses.Main.BuySlot");
  shopSlot.onClick.AddListener([target = engine::Ref<Companies::MyCompanies>(&portfolio)] {
    if (target) target->OpenBuySlotsPopUp();
  });
  portfolio._addBusinessSlotByBuy = &shopSlot.gameObject();
  adSlot.gameObject().SetActive(false);
  shopSlot.gameObject().SetActive(false);
}

void BuildActionButtons(engine::GameObject& root, Companies::MyCompanies& portfolio) {
  // Pulses about its centre, never over the mergers button beside it nor off the screen's edge.
  ui::Button& start = MakeButton(root, "StartBusinessButton", {{0, 1}, {360, -655}, {600, 150}}, "",
                                 palette::Green, 50);
  LocalizeLabel(start, "Businesses.Main.NewBusiness");
  start.gameObject().AddComponent<Game::UI::Components::BubbleButton>()._scaleValue = 1.08f;  // the portfolio plays it
  ui::Text* newCounter = nullptr;
  portfolio._startNewBusinessNotificationIcon = &MakeCountBadge(start.gameObject(), newCounter).gameObject();
  portfolio._newBusinessNotificationCounter = newCounter;
  portfolio._startBusinessButton = &start.gameObject();

  // The companies tab (the mergers' builder) wires these buttons.
  ui::Button& mergersSmall =
      MakeButton(root, "BusinessMergersButtonSmall", {{1, 1}, {-40, -580}, {300, 150}, {1, 1}}, "",
                 palette::PanelLight, 40);
  LocalizeLabel(mergersSmall, "Businesses.Main.Mergers");
  ui::Text* mergeCounter = nullptr;
  portfolio._mergeNotificationIcon = &MakeCountBadge(mergersSmall.gameObject(), mergeCounter).gameObject();
  portfolio._mergeNotificationCounter = mergeCounter;
  portfolio._businessMergersButtonSmall = &mergersSmall.gameObject();
  ui::Button& mergersLarge =
      MakeButton(root, "BusinessMergersButtonLarge", {{0.5f, 1}, {0, -580}, {1000, 150}, {0.5f, 1}}, "",
                 palette::PanelLight, 44);
  LocalizeLabel(mergersLarge, "Businesses.Main.Mergers");
  portfolio._businessMergersButtonLarge = &mergersLarge.gameObject();
}

// The owned businesses, top to bottom, scrolling inside the space left above the tab bar.
void BuildBusinessList(engine::GameObject& root, Companies::MyCompanies& portfolio) {
  engine::GameObject& view = MakeFill(root, "BusinessList", 40, 40, kTabBarHeight + 20, 750);
  engine::GameObject& content = MakeScrollList(view, 24).gameObject();
  portfolio._parentObject = &content;
}

BuySlotsPopUp& BuildSlotsPopUp(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "BuySlotsPopUp", kBusinessPopupSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  BuySlotsPopUp& popup = root.AddComponent<BuySlotsPopUp>();
  // The shade covers the whole screen, so nothing behind the popup can be tapped.
  MakeFill(root, "Shade").AddComponent<ui::Image>().SetColor(palette::Shade);
  ui::Image& window = MakeImage(root, "Window", {{0.5f, 0.5f}, {0, 0}, {880, 720}}, palette::Panel);
  engine::GameObject& w = window.gameObject();
  MakeCaption(w, "Title", {{0.5f, 1}, {0, -60}, {800, 80}, {0.5f, 1}}, "Popup.BuySlots.Title", 54,
              palette::Gold);
  ui::Text& top = MakeText(w, "TopText", {{0.5f, 0.5f}, {0, 90}, {800, 170}}, "", 140, palette::TextLight);
  top.bold = true;
  popup._topText = &top;
  popup._bottomText =
      &MakeText(w, "BottomText", {{0.5f, 0.5f}, {0, -60}, {800, 70}}, "", 42, palette::TextDim);
  ui::Button& close =
      MakeButton(w, "CloseButton", {{0.5f, 0}, {0, 70}, {420, 120}}, "", palette::PanelLight, 44);
  LocalizeLabel(close, "Popup.BuySlots.Close");
  close.onClick.AddListener([target = engine::Ref<BuySlotsPopUp>(&popup)] {
    if (target) target->CloseScreen();
  });
  // The slot for money, through the store; its label is the price.
  ui::Button& buy = MakeButton(w, "BuySlotButton", {{0.5f, 0}, {0, 200}, {560, 110}}, "", palette::Green, 44);
  auto& slotButton = buy.gameObject().AddComponent<IAP::UI::ShopButtons::IAPButtonBusinessSlot>();
  slotButton._productConfig = engine::Resources::Load<IAP::Configs::IAPBusinessSlotsConfig>("IAP/Products/BusinessSlot");
  slotButton._productPriceText = buy.gameObject().Find("Label")->GetComponent<ui::Text>();
  slotButton._popup = &root;
  root.SetActive(false);
  return popup;
}

}  // namespace

void BuildBusinessesTab(MainSceneParts& parts) {
  ui::Canvas* canvas = parts.menuCanvases[static_cast<size_t>(Screens::MenuScreen::Businesses)];
  if (!canvas) return;
  engine::GameObject& root = canvas->gameObject();
  DIInstallers::BindInstaller& installer = parts.installer;
  BusinessScreensParts& screens = parts.businessScreens;

  auto& portfolio = parts.scene->CreateGameObject("MyCompanies").AddComponent<Companies::MyCompanies>();
  BuildIncomeHeader(root, portfolio);
  BuildSlotsRow(root, portfolio);
  BuildActionButtons(root, portfolio);
  BuildBusinessList(root, portfolio);
  portfolio._slotsPopUp = &BuildSlotsPopUp(parts);

  portfolio._businessConfigsList = screens.configs;
  for (auto& family : screens.families) portfolio.AddFamily(std::move(family));
  screens.families.clear();

  portfolio._businessInfoScreen = screens.businessInfoScreen;
  portfolio._businessCreatorTemplate = screens.catalogTileTemplate;
  portfolio._newBusinessesParentObject = screens.catalogGrid;
  portfolio._startNewBusinessScreen = screens.catalogScreen;
  portfolio._typeSimpleScreen = screens.typeSimpleScreen;
  portfolio._typeTwoVariantsScreen = screens.typeTwoVariantsScreen;
  portfolio._typeThreeVariantsScreen = screens.typeThreeVariantsScreen;

  installer._myCompanies = &portfolio;
  installer._updateIncomeTimer =
      engine::Resources::Load<Companies::UpdateIncomeTimer>("Configs/UpdateIncomeTimer");
  installer._businessSlotsConfig =
      engine::Resources::Load<IAP::Configs::IAPBusinessSlotsConfig>("IAP/Products/BusinessSlot");
}

}  // namespace scenes
