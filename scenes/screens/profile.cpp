// The Profile tab: the achievements and wealth leagues buttons, the language menu and the restore
// button stay above a list that scrolls: the net worth inside its ring chart, the seven parts
// with their colour keys, the counts of what is owned, the lifetime earnings and the links.
#include <array>
#include <iterator>
#include <string>

#include "core/shell/menu_screen.h"
#include "core/shell/navigation_panel.h"
#include "progression/profile/profile.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// The rows of the list: a label on the left, its figure on the right.
constexpr float kRowWidth = 1000, kRowHeight = 64;
// Where the scrolling list starts, below the buttons above it, and ends, above the tab bar.
constexpr float kListTop = 380;
constexpr float kListBottom = -Game::UI::Components::NavigationPanelOffset::androidOffsetY;

// One colour per part of net worth, in the chart's sector order.
constexpr std::array<engine::Color, Charts::ProfilePieChart::kSectorCount> kSectorColors = {
    palette::Gold,                           // balance
    engine::Color::FromRgba8(74, 144, 226),  // businesses
    palette::Green,                          // shares
    engine::Color::FromRgba8(236, 120, 60),  // real estate
    engine::Color::FromRgba8(156, 108, 226), // vehicles
    engine::Color::FromRgba8(56, 196, 206),  // collections and islands
    engine::Color::FromRgba8(226, 84, 150),  // crypto coins
};

// A row of the list; `key` is drawn as a square of that colour before the label when given.
ui::Text& MakeFigureRow(engine::GameObject& list, const std::string& name, const std::string& labelKey,
                        const engine::Color* key = nullptr) {
  engine::GameObject& row = MakeRect(list, name, Top(0, {kRowWidth, kRowHeight}));
  float labelLeft = 20;
  if (key) {
    MakeImage(row, "Key", {{0, 0.5f}, {20, 0}, {40, 40}, {0, 0.5f}}, *key);
    labelLeft = 84;
  }
  MakeCaption(row, "Label", {{0, 0.5f}, {labelLeft, 0}, {620 - labelLeft, kRowHeight}, {0, 0.5f}}, labelKey, 38,
              palette::TextLight, ui::TextAnchor::MiddleLeft)
      .wrap = false;
  ui::Text& value = MakeText(row, "Value", {{1, 0.5f}, {-20, 0}, {360, kRowHeight}, {1, 0.5f}}, "", 40, palette::Gold,
                             ui::TextAnchor::MiddleRight);
  value.wrap = false;
  return value;
}

void MakeSectionTitle(engine::GameObject& list, const std::string& name, const std::string& key) {
  MakeCaption(list, name, Top(0, {kRowWidth, 90}), key, 44, palette::TextDim, ui::TextAnchor::LowerLeft);
}

struct FigureRow {
  const char* name;
  const char* labelKey;
  engine::Ref<ui::Text> Items::Profile::*text;
};

}  // namespace

void BuildProfile(MainSceneParts& parts) {
  ui::Canvas* canvas = parts.menuCanvases[static_cast<size_t>(Screens::MenuScreen::Profile)];
  if (!canvas) return;
  engine::GameObject& root = MakeFill(canvas->gameObject(), "Profile");
  // Right after the background, so that the language menu built before it opens over the list.
  root.SetSiblingIndex(1);
  auto& profile = root.AddComponent<Items::Profile>();
  profile._restorePurchasesButton = &MakeCaptionButton(root, "RestorePurchasesButton",
                                                       {{0.5f, 1}, {255, -260}, {490, 100}, {0.5f, 1}},
                                                       "Profile.RestorePurchases", palette::PanelLight, 36);

  engine::GameObject& view = MakeFill(root, "View", 0, 0, kListBottom, kListTop);
  ui::VerticalLayoutGroup& layout = MakeScrollList(view, 6);
  layout.padding.top = 10;
  layout.padding.bottom = 60;
  engine::GameObject& list = layout.gameObject();

  // The ring with the net worth in its hole.
  engine::GameObject& worth = MakeRect(list, "NetWorth", Top(0, {kRowWidth, 600}));
  engine::GameObject& chartObject = MakeRect(worth, "Chart", {{0.5f, 0.5f}, {0, 0}, {600, 600}});
  auto& chart = chartObject.AddComponent<Charts::ProfilePieChart>();
  chart.chart = &chartObject.AddComponent<charts::ChartView>();
  chart._sectorColors = kSectorColors;
  chart._profile = &profile;
  profile._profilePieChart = &chart;
  MakeCaption(worth, "Title", {{0.5f, 0.5f}, {0, 48}, {360, 56}}, "Profile.NetWorth", 36, palette::TextDim).wrap = false;
  profile._totalValue = &MakeText(worth, "TotalValue", {{0.5f, 0.5f}, {0, -18}, {360, 80}}, "", 56, palette::Gold);
  profile._totalValue->bold = true;
  profile._totalValue->wrap = false;

  const FigureRow parts7[] = {
      {"Balance", "Profile.Part.Balance", &Items::Profile::_balanceValue},
      {"Businesses", "Profile.Part.Businesses", &Items::Profile::_businessValue},
      {"Shares", "Profile.Part.Shares", &Items::Profile::_shareValue},
      {"RealEstate", "Profile.Part.RealEstate", &Items::Profile::_realEstateValue},
      {"Vehicles", "Profile.Part.Vehicles", &Items::Profile::_vehicleValue},
      {"Collections", "Profile.Part.Collections", &Items::Profile::_collectionsValue},
      {"Cryptocurrencies", "Profile.Part.Cryptocurrencies", &Items::Profile::_cryptocurrenciesValue}};
  for (size_t i = 0; i < std::size(parts7); ++i)
    profile.*parts7[i].text = &MakeFigureRow(list, parts7[i].name, parts7[i].labelKey, &kSectorColors[i]);

  MakeSectionTitle(list, "OwnedTitle", "Profile.Section.Owned");
  const FigureRow counts[] = {
      {"NumberOfBusiness", "Profile.Count.Businesses", &Items::Profile::_numberOfBusinessValue},
      {"BoughtRealEstate", "Profile.Count.Buildings", &Items::Profile::_boughtRealEstateValue},
      {"BoughtOutCompanies", "Profile.Count.BoughtOut", &Items::Profile::_boughtOutCompaniesValue},
      {"Cars", "Items.Cars", &Items::Profile::_carsValue},
      {"Aircrafts", "Items.Aircraft", &Items::Profile::_aircraftsValue},
      {"Yachts", "Items.Yachts", &Items::Profile::_yachtsValue},
      {"CollectionsItems", "Profile.Count.CollectionItems", &Items::Profile::_collectionsItemsValue},
      {"Islands", "Items.Islands", &Items::Profile::_islandsValue}};
  for (const FigureRow& row : counts) profile.*row.text = &MakeFigureRow(list, row.name, row.labelKey);

  MakeSectionTitle(list, "EarnedTitle", "Profile.Section.Earned");
  const FigureRow earnings[] = {
      {"EarnedInClicker", "Profile.Earned.Tapping", &Items::Profile::_earnedInClickerValue},
      {"EarnedInBusiness", "Profile.Earned.Businesses", &Items::Profile::_earnedInBusinessValue},
      {"EarnedRent", "Profile.Earned.Rent", &Items::Profile::_earnedRentValue},
      {"EarnedFromDividends", "Profile.Earned.Dividends", &Items::Profile::_earnedFromDividendsValue},
      {"EarnedOnTrading", "Profile.Earned.Trading", &Items::Profile::_earnedOnTradingValue},
      {"EarnedOnCryptoTrading", "Profile.Earned.CryptoTrading", &Items::Profile::_earnedOnCryptoTradingValue}};
  for (const FigureRow& row : earnings) profile.*row.text = &MakeFigureRow(list, row.name, row.labelKey);

  MakeSectionTitle(list, "LinksTitle", "Profile.Section.Links");
  engine::GameObject& links = MakeRect(list, "Links", Top(0, {kRowWidth, 120}));
  const struct {
    const char* name;
    const char* key;
    engine::Ref<ui::Button> Items::Profile::*button;
  } linkButtons[] = {{"SupportEmailButton", "Profile.Link.Support", &Items::Profile::_supportEmailButton},
                     {"DiscordButton", "Profile.Link.Discord", &Items::Profile::_discordButton},
                     {"PrivacyPolicyButton", "Profile.Link.PrivacyPolicy", &Items::Profile::_privacyPolicyButton}};
  for (size_t i = 0; i < std::size(linkButtons); ++i) {
    const float x = -335 + 335 * static_cast<float>(i);
    profile.*linkButtons[i].button = &MakeCaptionButton(links, linkButtons[i].name, {{0.5f, 0.5f}, {x, 0}, {320, 110}},
                                                        linkButtons[i].key, palette::PanelLight, 34);
  }
}

}  // namespace scenes
