// The real estate section of the Investments tab: the rent per hour with its base and bonus
// lines and the Engineer's button, the offers button and the my-property list; the offers screen
// and the building panel on canvases of their own above the tabs; the holdings component with the
// buildings catalog.
#include <string>

#include "assets/real_estate/building_config.h"
#include "assets/real_estate/building_properties.h"
#include "assets/real_estate/my_building.h"
#include "assets/real_estate/my_property.h"
#include "assets/real_estate/real_estate_market.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/resources.h"
#include "platform/ui/layout.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// Ends in a dot because names are appended to it directly.
constexpr const char* kKeys = "Investments.RealEstate.";
// The improvements' icons, by improvement id.
constexpr const char* kImprovementIcons[Items::Improvements::kCount] = {
    "Icons/Improvements/Renovation", "Icons/Improvements/Furnishing", "Icons/Improvements/Security",
    "Icons/Improvements/Landscaping", "Icons/Improvements/SmartHome"};

// Completes a localization key for this screen: Key("Sell") gives "Investments.RealEstate.Sell".
std::string Key(const std::string& name) { return kKeys + name; }

// Makes a left-aligned text kept to one line, for values that sit in a fixed row. It starts empty
// and is returned by reference, so the caller can restyle it or keep its address in a component.
ui::Text& MakeLine(engine::GameObject& parent, const std::string& name, const Place& place, int fontSize,
                   engine::Color color = palette::TextLight) {
  ui::Text& text = MakeText(parent, name, place, "", fontSize, color, ui::TextAnchor::MiddleLeft);
  text.wrap = false;
  return text;
}

// ---- The section

void BuildHeader(engine::GameObject& section, Items::MyProperty& property) {
  // The 300-high header is filled from both ends. The caption and total hang from the top and end
  // 172 down; the base and bonus lines stand on the bottom, and the base line's top is 184 down. A
  // taller total would run into the base line.
  ui::Image& header = MakeDecoration(section, "IncomeHeader", Top(-10, {1000, 300}), palette::Panel);
  engine::GameObject& h = header.gameObject();
  MakeCaption(h, "Caption", {{0, 1}, {40, -20}, {700, 50}, {0, 1}}, Key("IncomePerHour"), 36, palette::TextDim,
              ui::TextAnchor::MiddleLeft);
  ui::Text& total = MakeLine(h, "IncomeValueText", {{0, 1}, {40, -72}, {700, 100}, {0, 1}}, 76, palette::Gold);
  total.bold = true;
  property._incomeValueText = &total;
  property._baseIncomeValueText = &MakeLine(h, "BaseIncomeText", {{0, 0}, {40, 68}, {700, 48}, {0, 0}}, 34);
  property._bonusIncomeValueText =
      &MakeLine(h, "BonusIncomeText", {{0, 0}, {40, 20}, {700, 48}, {0, 0}}, 34, palette::Green);
  // At the right edge: the Engineer's bubble opens to its left.
  ui::Button& specialist = MakeButton(h, "SpecialistButton", {{1, 0.5f}, {-30, 0}, {170, 170}, {1, 0.5f}}, "",
                                      palette::PanelLight);
  property._specialistIcon = &MakeDecoration(specialist.gameObject(), "SpecialistIcon",
                                             {{0.5f, 0.5f}, {0, 0}, {150, 150}}, engine::Color::White());
  property._specialistButton = &specialist;
  // Starts inactive. The property component holds both the button and its icon, so it has what it
  // needs to fill in and show them.
  specialist.gameObject().SetActive(false);
}

// The prefab carries a function that builds one card under the root it is given. The function
// captures nothing, so it doesn't depend on this call still being active and can serve any number
// of cards.
engine::Prefab MyBuildingTemplate() {
  return engine::Prefab{"MyBuilding", [](engine::GameObject& root) {
                          root.rectTransform()->sizeDelta = {1000, 220};
                          ui::Image& card = root.AddComponent<ui::Image>();
                          card.SetColor(palette::Panel);
                          ui::Button& button = root.AddComponent<ui::Button>();
                          // The card's own background is the button's graphic, which makes the
                          // full 1000 by 220 card the button rather than a small part of it.
                          button.targetGraphic = &card;
                          auto& building = root.AddComponent<Items::MyBuilding>();
                          building._propertiesButton = &button;
                          building._image = &MakeIcon(root, "Image", {{0, 0.5f}, {30, 0}, {170, 170}, {0, 0.5f}},
                                                      engine::Color::White(), "");
                          // The left edge of 230 is the picture's inset of 30, its width of 170
                          // and a gap of 30. The width of 740 then ends at 970, leaving the same
                          // 30 at the right.
                          ui::Text& location = MakeLine(root, "LocationText", {{0, 1}, {230, -26}, {740, 64}, {0, 1}}, 42);
                          location.bold = true;
                          building._locationText = &location;
                          // Runs from 230 to 670, which is exactly where the 300-wide price column
                          // at the right begins. Widening either one makes them overlap.
                          building._incomeText =
                              &MakeLine(root, "IncomeText", {{0, 0}, {230, 30}, {440, 60}, {0, 0}}, 40, palette::Gold);
                          // The market value at the right, under its caption.
                          MakeCaption(root, "PriceCaption", {{1, 0}, {-30, 84}, {300, 44}, {1, 0}},
                                      "Investments.MyProperty.MarketValue", 30, palette::TextDim,
                                      ui::TextAnchor::MiddleRight)
                              .wrap = false;
                          ui::Text& price = MakeText(root, "PriceText", {{1, 0}, {-30, 30}, {300, 56}, {1, 0}}, "", 40,
                                                     palette::TextLight, ui::TextAnchor::MiddleRight);
                          price.wrap = false;
                          building._priceText = &price;
                        }};
}

void BuildMyPropertyList(engine::GameObject& section, Items::MyProperty& property) {
  MakeCaption(section, "MyPropertyCaption", {{0, 1}, {60, -460}, {600, 60}, {0, 1}}, Key("MyProperty"), 40,
              palette::TextDim, ui::TextAnchor::MiddleLeft);
  // The last inset is the top one. The caption above starts 460 down and is 60 high, so the list
  // begins 10 below it.
  engine::GameObject& view = MakeFill(section, "MyPropertyList", 40, 40, 20, 530);
  // Keeps the list's content object, the parent under which cards made from the template belong.
  property._parentObj = &MakeScrollList(view, 24).gameObject();
  property._myBuildingTemplate = MyBuildingTemplate();
  ui::Text& hint = MakeCaption(section, "NoBuildingsText", Top(-640, {900, 200}), Key("NoBuildings"), 42,
                               palette::TextDim);
  // The hint's whole object is kept, not its text, so it can be switched on and off.
  property._textInMyProperty = &hint.gameObject();
}

// ---- The offers screen

engine::Prefab OfferTemplate() {
  // Like the owned-building card, this is a function without captures that builds one offer under
  // the given root. Here the card itself is no button: buying goes through its green button alone.
  return engine::Prefab{"Building", [](engine::GameObject& root) {
                          root.rectTransform()->sizeDelta = {1000, 240};
                          root.AddComponent<ui::Image>().SetColor(palette::Panel);
                          auto& offer = root.AddComponent<Items::Building>();
                          offer._image = &MakeIcon(root, "Image", {{0, 0.5f}, {30, 0}, {170, 170}, {0, 0.5f}},
                                                   engine::Color::White(), "");
                          ui::Text& location = MakeLine(root, "LocationText", {{0, 1}, {230, -24}, {740, 64}, {0, 1}}, 42);
                          location.bold = true;
                          offer._locationText = &location;
                          MakeCaption(root, "IncomeCaption", {{0, 0}, {230, 86}, {400, 44}, {0, 0}}, Key("IncomePerHour"),
                                      32, palette::TextDim, ui::TextAnchor::MiddleLeft)
                              .wrap = false;
                          offer._incomeText =
                              &MakeLine(root, "IncomeText", {{0, 0}, {230, 26}, {400, 60}, {0, 0}}, 44, palette::Gold);
                          // The button covers x from 640 to 970 on the 1000-wide card, and the
                          // income line ends at 630, so only 10 separates them.
                          ui::Button& buy = MakeButton(root, "BuyButton", {{1, 0}, {-30, 30}, {330, 110}, {1, 0}}, "",
                                                       palette::Green, 40);
                          offer._buyButton = &buy;
                          // The button's own label doubles as the price text. The lookup is not
                          // checked, so the child must keep the name "Label".
                          offer._priceText = buy.gameObject().Find("Label")->GetComponent<ui::Text>();
                        }};
}

// The market component sits on the canvas root while opening and closing switch only the child
// panel. The component's object therefore stays active when the screen is closed. The component is
// returned because the button that opens the screen belongs to the Investments section, which is
// built afterwards.
Items::RealEstateMarket& BuildOffersScreen(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "RealEstateMarket", kRealEstateOffersSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  auto& market = root.AddComponent<Items::RealEstateMarket>();
  engine::GameObject& panel = MakeFill(root, "Panel");
  panel.AddComponent<ui::Image>().SetColor(palette::Background);
  market._market = &panel;
  ui::Text& balance = MakeText(panel, "BalanceText", Top(-24, {640, 84}), "", 60, palette::Gold);
  // The balance here is one more entry in the wallet's list of texts. Without a wallet nothing is
  // registered and the text stays empty.
  if (PlayerWallet* wallet = parts.installer._wallet) wallet->_balanceTexts.emplace_back(&balance);
  ui::Button& back = MakeIconButton(panel, "BackButton", {{0, 1}, {40, -30}, {110, 110}, {0, 1}}, "Icons/Back");
  // The listener keeps a Ref and tests it before use, so a tap does nothing if the Ref has become
  // empty.
  back.onClick.AddListener([target = engine::Ref<engine::GameObject>(&panel)] {
    if (target) target->SetActive(false);
  });
  MakeCaption(panel, "Title", Top(-150, {1000, 90}), Key("OffersTitle"), 60, palette::Gold).bold = true;
  engine::GameObject& view = MakeFill(panel, "Offers", 40, 40, 40, 270);
  market._parentObj = &MakeScrollList(view, 24).gameObject();
  market._buildingTemplate = OfferTemplate();
  // The screen starts closed, with its contents already built and wired.
  panel.SetActive(false);
  return market;
}

// ---- The building panel

void BuildImprovementGrid(engine::GameObject& window, Items::BuildingProperties& panel) {
  // The numbers fit exactly: two cells of 440 with a gap of 20 make the width of 900, and five
  // improvements need three rows, 3 x 150 + 2 x 15 = 480. A sixth would still fit in the third
  // row; a seventh would need a taller grid.
  engine::GameObject& grid = MakeRect(window, "GridImprovements", Top(-835, {900, 480}));
  auto& layout = grid.AddComponent<ui::GridLayoutGroup>();
  layout.cellSize = {440, 150};
  layout.spacing = {20, 15};
  layout.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = 2;
  panel._gridImprovements = &grid;
  // One id ties everything together: the icon, the localization key, the slot in the panel and the
  // argument of the purchase. Id 2, for instance, takes the Security icon, the key
  // "Investments.RealEstate.Improvement.2" and slot 2, and calls BuyImprovement(2). Reordering the
  // icon table alone would put icons on the wrong improvements.
  for (int id = 0; id < Items::Improvements::kCount; ++id) {
    // The place is left at its default because the grid sets each cell's position and size.
    ui::Button& button = MakeButton(grid, "ImprovementButton" + std::to_string(id), {}, "", palette::PanelLight);
    engine::GameObject& b = button.gameObject();
    // The button's built-in single label is hidden, since the name and the price are separate
    // texts here.
    b.Find("Label")->SetActive(false);
    MakeIcon(b, "Icon", {{0, 0.5f}, {20, 0}, {90, 90}, {0, 0.5f}}, palette::Gold, kImprovementIcons[id]);
    MakeCaption(b, "Name", {{0, 1}, {125, -18}, {300, 56}, {0, 1}}, Key("Improvement." + std::to_string(id)), 32,
                palette::TextLight, ui::TextAnchor::MiddleLeft)
        .wrap = false;
    ui::Text& price = MakeLine(b, "PriceText", {{0, 0}, {125, 18}, {300, 60}, {0, 0}}, 40, palette::Gold);
    price.bold = true;
    auto& improvement = b.AddComponent<Items::ImprovementButton>();
    improvement._buyButton = &button;
    improvement._priceText = &price;
    // Slots are assigned rather than appended, so the container must already have room for kCount
    // entries.
    panel._improvementButtons[static_cast<size_t>(id)] = &improvement;
    // The id is captured by value: the loop variable is gone by the time a tap arrives.
    button.onClick.AddListener([target = engine::Ref<Items::BuildingProperties>(&panel), id] {
      if (target) target->BuyImprovement(id);
    });
  }
}

void BuildImprovementMarks(engine::GameObject& window, Items::BuildingProperties& panel) {
  // Five marks of 110 with gaps of 24 take 646 of the 900 width. The row ends 820 down, 15 above
  // the grid.
  engine::GameObject& marks = MakeRect(window, "BuyedImprovements", Top(-710, {900, 110}));
  auto& layout = marks.AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = 24;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  // The marks keep the size given to them below; the layout only places them.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  panel._buyedImprovementsObject = &marks;
  for (int id = 0; id < Items::Improvements::kCount; ++id) {
    ui::Image& mark = MakeDecoration(marks, "Mark" + std::to_string(id), {{0.5f, 0.5f}, {0, 0}, {110, 110}},
                                     palette::Green, kImprovementIcons[id]);
    // Uses the same id as the buttons, so slot n of both containers refers to one improvement.
    panel._improvementImages[static_cast<size_t>(id)] = &mark;
  }
}

// Follows the same pattern as the offers screen: the component stays on the canvas root, and its
// child panel is what appears and disappears. The two helpers fill the improvement slots of the
// component made here, and the caller hands the result to the installer.
Items::BuildingProperties& BuildBuildingPanel(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "BuildingProperties", kBuildingPanelSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  auto& properties = root.AddComponent<Items::BuildingProperties>();
  engine::GameObject& panel = MakeFill(root, "Panel");
  // The shade covers the whole screen, so nothing behind the panel can be tapped.
  panel.AddComponent<ui::Image>().SetColor(palette::Shade);
  properties._panel = &panel;
  // The window's 1560 height is shared by rows at fixed offsets. The grid ends 1315 down and the
  // sell button starts 1380 down, so 65 is left between them. Nothing reflows: a taller row means
  // moving every row below it.
  ui::Image& window = MakeImage(panel, "Window", {{0.5f, 0.5f}, {0, 0}, {980, 1560}}, palette::Panel);
  engine::GameObject& w = window.gameObject();
  properties._propertiesGroup = w.rectTransform();
  ui::Button& close = MakeIconButton(w, "CloseButton", {{1, 1}, {-24, -24}, {110, 110}, {1, 1}}, "Icons/Close");
  // Closing goes through the component's Hide, unlike the offers screen, whose back button
  // switches its panel off directly.
  close.onClick.AddListener([target = engine::Ref<Items::BuildingProperties>(&properties)] {
    if (target) target->Hide();
  });
  properties._buildingImage = &MakeDecoration(w, "BuildingImage", Top(-50, {260, 260}), engine::Color::White());
  ui::Text& location = MakeText(w, "LocationText", Top(-330, {900, 80}), "", 50);
  location.bold = true;
  location.wrap = false;
  properties._locationText = &location;
  MakeCaption(w, "IncomeCaption", Top(-420, {900, 50}), Key("IncomePerHour"), 36, palette::TextDim);
  ui::Text& income = MakeText(w, "IncomeText", Top(-470, {900, 90}), "", 72, palette::Gold);
  income.bold = true;
  properties._incomeText = &income;
  properties._marketValueText = &MakeText(w, "MarketValueText", Top(-565, {900, 60}), "", 40);
  MakeCaption(w, "ImprovementsCaption", Top(-640, {900, 60}), Key("Improvements"), 40, palette::TextDim);
  BuildImprovementMarks(w, properties);
  BuildImprovementGrid(w, properties);
  ui::Button& sell = MakeButton(w, "SellButton", {{0.5f, 0}, {0, 50}, {600, 130}, {0.5f, 0}}, "", palette::SellRed, 48);
  // The button was made with an empty label; its wording comes from the key.
  LocalizeLabel(sell, Key("Sell"));
  sell.onClick.AddListener([target = engine::Ref<Items::BuildingProperties>(&properties)] {
    if (target) target->SellBuilding();
  });
  panel.SetActive(false);
  return properties;
}

}  // namespace

// Works in two stages. The catalog, the offers screen and the building panel are built in any
// case, and the catalog and panel go to the installer. The section in the Investments tab follows
// only if the installer already has its holdings component and the tab has its content, so both
// must be set up before this runs.
void BuildRealEstate(MainSceneParts& parts) {
  DIInstallers::BindInstaller& installer = parts.installer;
  installer._buildingsCatalog = engine::Resources::Load<Items::BuildingsCatalog>(Items::BuildingsCatalog::kResourcePath);
  Items::RealEstateMarket& market = BuildOffersScreen(parts);
  installer._buildingProperties = &BuildBuildingPanel(parts);
  // The holdings, made with the wallet that totals them.
  if (!installer._myProperty || !parts.investments.content) return;
  Items::MyProperty& property = *installer._myProperty;

  // Has to come before the search for "RealEstateButton" in the section bar below. If the bar has
  // no button of that name, the list is simply not opened from there.
  engine::GameObject& section = AddInvestmentsSection(parts, "RealEstate", "Investments.Section.RealEstate");
  BuildHeader(section, property);
  // The section is laid out by hand from the top: the header ends at 310, this button covers 330
  // to 440, and the list's caption starts at 460.
  ui::Button& offers = MakeButton(section, "OffersButton", Top(-330, {1000, 110}), "", palette::Green, 44);
  LocalizeLabel(offers, Key("Offers"));
  // This button lives in the section but is handed to the market component on the other canvas. No
  // listener is added here.
  market._realEstateMarketButton = &offers;
  BuildMyPropertyList(section, property);
  // Opening the section opens the list.
  if (engine::GameObject* button = parts.investments.sectionBar->Find("RealEstateButton"))
    if (auto* open = button->GetComponent<ui::Button>())
      open->onClick.AddListener([target = engine::Ref<Items::MyProperty>(&property)] {
        if (target) target->MyPropertyButton_Clicked();
      });
}

}  // namespace scenes
