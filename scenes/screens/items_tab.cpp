// The Items tab: a row per vehicle category (its picture, name and owned count, the garage and the
// showroom buttons) with the vehicles' value under them, and the islands' row with its count and
// value. The tab's component holds the counts and values the profile reads.
#include <string>

#include "assets/items/items_main_screen.h"
#include "core/shell/menu_screen.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

struct Row {
  engine::GameObject* root = nullptr;
  ui::Text* count = nullptr;
};

// A row with the category's picture, its name and its owned count; the caller adds the buttons.
Row MakeRow(engine::GameObject& parent, const std::string& name, float y, const std::string& sprite,
            const std::string& titleKey) {
  ui::Image& panel = MakeImage(parent, name, Top(y, {1000, 200}), palette::Panel);
  panel.raycastTarget = false;
  engine::GameObject& root = panel.gameObject();
  MakeIcon(root, "Icon", {{0, 0.5f}, {24, 0}, {150, 150}, {0, 0.5f}}, engine::Color::White(), sprite);
  MakeCaption(root, "Title", {{0, 1}, {200, -28}, {360, 64}, {0, 1}}, titleKey, 44, palette::TextLight,
              ui::TextAnchor::MiddleLeft)
      .bold = true;
  ui::Text& count = MakeText(root, "CountText", {{0, 0}, {200, 30}, {360, 60}, {0, 0}}, "", 38, palette::Gold,
                             ui::TextAnchor::MiddleLeft);
  count.wrap = false;
  return {&root, &count};
}

ui::Button& MakeRowButton(engine::GameObject& row, const std::string& name, float y, const std::string& key,
                          engine::Color color) {
  return MakeCaptionButton(row, name, {{1, 0.5f}, {-24, y}, {380, 80}, {1, 0.5f}}, key, color, 34);
}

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
  auto& hub = root.AddComponent<Screens::ItemsMainScreen>();
  parts.installer._itemsMainScreen = &hub;

  MakeCaption(root, "VehiclesCaption", Top(-150, {1000, 64}), "Items.Section.Vehicles", 44, palette::TextDim,
              ui::TextAnchor::MiddleLeft);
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
  float y = -230;
  for (const Category& category : categories) {
    Row row = MakeRow(root, category.name, y, category.sprite, category.title);
    *category.garage = &MakeRowButton(*row.root, category.garageName, 46, category.garageKey, palette::PanelLight);
    *category.shop = &MakeRowButton(*row.root, category.shopName, -46, "Items.Showroom", palette::Green);
    *category.count = row.count;
    y -= 220;
  }
  hub._vehiclesValueText = &MakeValue(root, "VehiclesValueText", y + 10);

  MakeCaption(root, "IslandsCaption", Top(y - 80, {1000, 64}), "Items.Section.Islands", 44, palette::TextDim,
              ui::TextAnchor::MiddleLeft);
  Row islands = MakeRow(root, "Islands", y - 160, "Sprites/Islands/CoralKey", "Items.Islands");
  hub._islands = &MakeRowButton(*islands.root, "IslandsButton", 0, "Items.Open", palette::Green);
  hub._islandsCountText = islands.count;
  hub._islandsValueText = &MakeValue(root, "IslandsValueText", y - 370);
}

}  // namespace scenes
