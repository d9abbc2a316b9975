// The Items tab: a row per vehicle category (its picture, name and owned count, the garage and the
// showroom buttons) with the vehicles' value under them, the islands' row with its count and
// value, and a grid of the collections' market buttons, each with its owned-of-total count, with
// the NFT store's button and its owned count under them. The tab's component holds the counts
// and values the profile reads.
#include <iterator>
#include <string>

#include "assets/items/items_main_screen.h"
#include "core/shell/menu_screen.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// What the caller still needs from a finished row: the object to hang buttons on and the label to
// hand to the hub. MakeRow fills both pointers.
struct Row {
  engine::GameObject* root = nullptr;
  ui::Text* count = nullptr;
};

// A row with the category's picture, its name and its owned count; the caller adds the buttons.
Row MakeRow(engine::GameObject& parent, const std::string& name, float y, const std::string& sprite,
            const std::string& titleKey) {
  ui::Image& panel = MakeImage(parent, name, Top(y, {1000, 180}), palette::Panel);
  // The panel is only a background, so it must not catch taps; the row's buttons take them.
  panel.raycastTarget = false;
  engine::GameObject& root = panel.gameObject();
  MakeIcon(root, "Icon", {{0, 0.5f}, {24, 0}, {150, 150}, {0, 0.5f}}, engine::Color::White(), sprite);
  // The picture ends at 24 + 150 = 174, the title runs from 200 to 560, and the buttons of
  // MakeRowButton start at 1000 - 24 - 380 = 596. A wider title would run under the buttons.
  MakeCaption(root, "Title", {{0, 1}, {200, -28}, {360, 64}, {0, 1}}, titleKey, 44, palette::TextLight,
              ui::TextAnchor::MiddleLeft)
      .bold = true;
  ui::Text& count = MakeText(root, "CountText", {{0, 0}, {200, 30}, {360, 60}, {0, 0}}, "", 38, palette::Gold,
                             ui::TextAnchor::MiddleLeft);
  count.wrap = false;
  return {&root, &count};
}

// y is measured from the row's middle. With 46 and -46 the two 80-high buttons span 6 to 86 and
// -86 to -6, which leaves 12 between them and 4 to each edge of the 180-high row.
ui::Button& MakeRowButton(engine::GameObject& row, const std::string& name, float y, const std::string& key,
                          engine::Color color) {
  return MakeCaptionButton(row, name, {{1, 0.5f}, {-24, y}, {380, 80}, {1, 0.5f}}, key, color, 34);
}

// A right-aligned amount kept on one line; it starts empty, and the caller stores it in the hub.
ui::Text& MakeValue(engine::GameObject& parent, const std::string& name, float y) {
  ui::Text& text = MakeText(parent, name, Top(y, {1000, 64}), "", 40, palette::Gold, ui::TextAnchor::MiddleRight);
  text.wrap = false;
  return text;
}

}  // namespace

void BuildItemsTab(MainSceneParts& parts) {
  ui::Canvas* canvas = parts.menuCanvases[static_cast<size_t>(Screens::MenuScreen::Items)];
  if (!canvas) return;
  engine::GameObject& root = canvas->gameObject();
  // The hub is added first because the tables below take the addresses of its fields.
  auto& hub = root.AddComponent<Screens::ItemsMainScreen>();
  parts.installer._itemsMainScreen = &hub;

  MakeCaption(root, "VehiclesCaption", Top(-150, {1000, 64}), "Items.Section.Vehicles", 44, palette::TextDim,
              ui::TextAnchor::MiddleLeft);
  // One table entry per vehicle row. The last three members point at the hub's own reference
  // fields, so the loop can store each new widget straight into the hub without a case per
  // category.
  struct Category {
    const char* name;
    const char* sprite;
    const char* title;
    const char* garageName;
    const char* garageKey;
    const char* shopName;
    engine::Ref<ui::Button>* garage;
    engine::Ref<ui::Button>* shop;
    engine::Ref<ui::Text>* count;
  };
  const Category categories[] = {
      {"Cars", "Sprites/Vehicles/VantaGT", "Items.Cars", "GarageButton", "Items.Garage", "CarShowroomButton",
       &hub._garageButton, &hub._carShowroomButton, &hub._carsCountText},
      {"Aircraft", "Sprites/Vehicles/StratosJet", "Items.Aircraft", "HangarButton", "Items.Hangar",
       "AircraftShopButton", &hub._hangarButton, &hub._aircraftShopButton, &hub._aircraftCountText},
      {"Yachts", "Sprites/Vehicles/AzureDream", "Items.Yachts", "HarborButton", "Items.Harbor", "YachtShopButton",
       &hub._harborButton, &hub._yachtShopButton, &hub._yachtsCountText}};
  // Running offset for the whole tab. The rows land at -230, -420 and -610, and y leaves the loop
  // at -800; everything further down is placed relative to that, so adding a category shifts the
  // rest down by 190.
  float y = -230;
  for (const Category& category : categories) {
    Row row = MakeRow(root, category.name, y, category.sprite, category.title);
    *category.garage = &MakeRowButton(*row.root, category.garageName, 46, category.garageKey, palette::PanelLight);
    *category.shop = &MakeRowButton(*row.root, category.shopName, -46, "Items.Showroom", palette::Green);
    *category.count = row.count;
    // The row's height of 180 plus a gap of 10.
    y -= 190;
  }
  // Adding 10 takes back the gap of the last step: -800 + 10 = -790, which is also the last row's
  // offset less its height, -610 - 180.
  hub._vehiclesValueText = &MakeValue(root, "VehiclesValueText", y + 10);

  MakeCaption(root, "IslandsCaption", Top(y - 70, {1000, 64}), "Items.Section.Islands", 44, palette::TextDim,
              ui::TextAnchor::MiddleLeft);
  Row islands = MakeRow(root, "Islands", y - 150, "Sprites/Islands/CoralKey", "Items.Islands");
  // Only the lower button slot is used here; the value label takes the upper one, at 46.
  hub._islands = &MakeRowButton(*islands.root, "IslandsButton", -46, "Items.Open", palette::Green);
  hub._islandsCountText = islands.count;
  // The value in the row, above its button, leaves room for the NFT store under the collections.
  ui::Text& islandsValue = MakeText(*islands.root, "IslandsValueText", {{1, 0.5f}, {-24, 46}, {380, 64}, {1, 0.5f}}, "",
                                    38, palette::Gold, ui::TextAnchor::MiddleRight);
  islandsValue.wrap = false;
  hub._islandsValueText = &islandsValue;

  // The collections, three to a row, each button opening its market.
  MakeCaption(root, "CollectionsCaption", Top(y - 340, {1000, 56}), "Items.Section.Collections", 44,
              palette::TextDim, ui::TextAnchor::MiddleLeft);
  // The name does double duty: it forms the button's object name and the end of its text key, so
  // renaming an entry also changes which localized text is looked up. The two pointers lead to the
  // hub's fields, as in Category.
  struct Collection {
    const char* name;
    engine::Ref<ui::Button>* button;
    engine::Ref<ui::Text>* counter;
  };
  // The order here is the order on screen, left to right and then down. Nine entries fill exactly
  // three rows; a tenth would land in the row the NFT store takes.
  const Collection collections[] = {
      {"Coin", &hub._coinMarketButton, &hub._coinValueText},
      {"Painting", &hub._paintingMarketButton, &hub._paintingValueText},
      {"UniqueItems", &hub._uniqueItems, &hub._uniqueItemsValueText},
      {"Jewels", &hub._jewels, &hub._jewelsValueText},
      {"Stamps", &hub._stamps, &hub._stampsValueText},
      {"Motorbike", &hub._motorcyclesButton, &hub._motorcyclesValueText},
      {"Air", &hub._airButton, &hub._airValueText},
      {"ScientificArtifacts", &hub._scientificArtifactsButton, &hub._scientificArtifactsValueText},
      {"WeaponsAndArmor", &hub._weaponAndArmorButton, &hub._weaponAndArmorValueText}};
  // Three tiles and two gaps make 3 * 326 + 2 * 11 = 1000, the same width as the rows above.
  constexpr float kTileWidth = 326, kTileHeight = 90, kGap = 11;
  // With y at -800 the tile rows start at -1200, -1301 and -1402, and row 3, used by the NFT
  // store, at -1503.
  const auto rowTop = [y](size_t row) { return y - 400 - static_cast<float>(row) * (kTileHeight + kGap); };
  for (size_t i = 0; i < std::size(collections); ++i) {
    // The middle of the tile, measured from the middle of the screen: -500 + 163 = -337 for the
    // first column, then 0 and 337.
    const float x = -500 + kTileWidth / 2 + static_cast<float>(i % 3) * (kTileWidth + kGap);
    const float top = rowTop(i / 3);
    const std::string name = collections[i].name;
    ui::Button& button = MakeButton(root, name + "MarketButton", {{0.5f, 1}, {x, top}, {kTileWidth, kTileHeight}, {0.5f, 1}},
                                    "", palette::PanelLight, 30);
    engine::GameObject& label = *button.gameObject().Find("Label");
    // The button is made with an empty caption, and the localized text is bound to its label
    // afterwards. This relies on MakeButton naming the label child "Label".
    Localize(*label.GetComponent<ui::Text>(), "Luxe.Collections." + name);
    // Insets of left, right, bottom and top: the 40 at the bottom moves the name up, since the
    // counter takes the lower part of the 90-high tile.
    label.rectTransform()->StretchToParent(14, 14, 40, 6);
    label.GetComponent<ui::Text>()->wrap = false;
    ui::Text& counter = MakeText(button.gameObject(), "CountText", {{0.5f, 0}, {0, 8}, {kTileWidth - 28, 36}, {0.5f, 0}},
                                 "", 28, palette::Gold);
    counter.wrap = false;
    *collections[i].button = &button;
    *collections[i].counter = &counter;
  }

  // The NFT store, a row of its own under the collections, with the tokens owned.
  ui::Button& nfts = MakeButton(root, "NFTButton", {{0.5f, 1}, {0, rowTop(3)}, {1000, kTileHeight}, {0.5f, 1}}, "",
                                palette::PanelLight, 30);
  MakeIcon(nfts.gameObject(), "Icon", {{0, 0.5f}, {16, 0}, {70, 70}, {0, 0.5f}}, engine::Color::White(),
           "Sprites/NFT/About");
  ui::Text& nftLabel = *nfts.gameObject().Find("Label")->GetComponent<ui::Text>();
  Localize(nftLabel, "Items.NFTs");
  nftLabel.alignment = ui::TextAnchor::MiddleLeft;
  nftLabel.wrap = false;
  nftLabel.bold = true;
  // The icon ends at 16 + 70 = 86, so the label starts clear of it at 110; the 380 on the right is
  // left to the count, giving the label 1000 - 110 - 380 = 510.
  nftLabel.gameObject().rectTransform()->StretchToParent(110, 380, 6, 6);
  ui::Text& nftCount = MakeText(nfts.gameObject(), "CountText", {{1, 0.5f}, {-24, 0}, {360, 60}, {1, 0.5f}}, "", 34,
                                palette::Gold, ui::TextAnchor::MiddleRight);
  nftCount.wrap = false;
  hub._nftButton = &nfts;
  hub._nftCountText = &nftCount;
}

}  // namespace scenes
