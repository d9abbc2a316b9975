// The luxury-vehicle showroom: one screen above the tabs with the showroom and my-vehicles
// lists of the category the items hub opens, the purchase dialog with its three trims and two
// engines, and the sale dialog.
#include <string>
#include <vector>

#include "assets/vehicles/vehicle_shop_screen.h"
#include "platform/engine/resources.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"
#include "scenes/screens/possession_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// Builds the prefab for one list card, shared by the showroom and owned lists. Card can be any
// component with _viewButton, _image, _nameText and _priceText fields, since the builder fills
// those by name.
template <class Card>
engine::Prefab CardTemplate(const std::string& name, engine::Color priceColor) {
  // The colour is captured by value so the builder can run after this call has returned; the
  // pointer passed on below refers to that captured copy.
  return engine::Prefab{name, [priceColor](engine::GameObject& root) {
                          const CardParts parts = MakePossessionCard(root, &priceColor);
                          auto& card = root.AddComponent<Card>();
                          card._viewButton = parts.button;
                          card._image = parts.image;
                          card._nameText = parts.name;
                          card._priceText = parts.price;
                        }};
}

// A row of choice buttons (trims or engines) with the outline that marks the chosen one.
void BuildChoices(engine::GameObject& panel, const std::string& name, float y, const std::vector<std::string>& keys,
                  std::vector<engine::Ref<ui::Button>>& buttons, engine::Ref<engine::GameObject>& outline) {
  engine::GameObject& row = MakeRect(panel, name, Top(y, {900, 120}));
  // Splits the 900-wide row into equal slots with a gap of 20 between buttons. Three keys give a
  // width of 280 and centres at -300, 0 and 300; two give 430 and centres at -225 and 225.
  const float width = 900.0f / static_cast<float>(keys.size()) - 20;
  for (size_t i = 0; i < keys.size(); ++i) {
    const float x = -450.0f + (width + 20) * (static_cast<float>(i) + 0.5f);
    ui::Button& button = MakeCaptionButton(row, name + std::to_string(i), {{0.5f, 0.5f}, {x, 0}, {width, 110}},
                                           keys[i], palette::PanelLight, 34);
    // Appended in key order, so a button's index in the list is also the index of its choice, as
    // long as the list comes in empty.
    buttons.emplace_back(&button);
  }
  // The frame is 12 larger than a button each way, 6 per side, so it stays inside the gap of 20
  // and doesn't touch a neighbour.
  ui::Image& frame = MakeImage(row, "Outline", {{0.5f, 0.5f}, {0, 0}, {width + 12, 122}}, palette::Gold,
                               "Sprites/UI/Selection");
  // The outline lies over the chosen button, so it must not catch the taps meant for it.
  frame.raycastTarget = false;
  // It is built at the row's centre, which with two buttons is the gap between them, so it stays
  // hidden until it is placed on a choice.
  frame.gameObject().SetActive(false);
  outline = &frame.gameObject();
}

// Adds the price, the two choice rows and the summary to the shared possession dialog. The
// component sits on the dialog's root, while the extra controls go under its panel. Every y is a
// fixed number, so making one row taller means moving those below it.
Items::VehiclePurchaseScreen& BuildPurchaseDialog(engine::GameObject& screen) {
  const DialogParts parts = MakePossessionDialog(screen, "PurchaseDialog", {980, 1500});
  engine::GameObject& panel = *parts.panel;
  auto& dialog = parts.root->AddComponent<Items::VehiclePurchaseScreen>();
  dialog._panel = parts.visual;
  dialog._closeButton = parts.close;
  dialog._image = parts.image;
  dialog._nameText = parts.name;
  dialog._priceText = &MakeText(panel, "PriceText", Top(-490, {900, 60}), "", 38, palette::TextDim);
  MakeCaption(panel, "TrimCaption", Top(-580, {900, 56}), "Luxe.Shop.Vehicle.Caption", 36, palette::TextDim);
  BuildChoices(panel, "Trim", -640, {"Luxe.Shop.Vehicle.Basic", "Luxe.Shop.Vehicle.Average", "Luxe.Shop.Vehicle.Maximum"},
               dialog._trimButtons, dialog._trimOutline);
  MakeCaption(panel, "EngineCaption", Top(-790, {900, 56}), "Luxe.Shop.Engine.Caption", 36, palette::TextDim);
  BuildChoices(panel, "Engine", -850, {"Luxe.Shop.Engine.Standart", "Luxe.Shop.Engine.Premium"},
               dialog._engineButtons, dialog._engineOutline);
  ui::Text& summary = MakeText(panel, "SummaryText", Top(-1010, {900, 90}), "", 56, palette::Gold);
  summary.bold = true;
  dialog._summaryText = &summary;
  ui::Button& buy = MakeCaptionButton(panel, "BuyButton", Bottom(60, {640, 150}), "Luxe.Shop.Buy", palette::Green, 48);
  // Starts disabled, so nothing can be bought until the button is switched on.
  buy.SetInteractable(false);
  dialog._buyButton = &buy;
  return dialog;
}

// Uses the same shared frame as the purchase dialog, but trim and engine are plain labels here
// because an owned vehicle's choices are already made. The sell button, unlike the buy button, is
// left enabled.
Items::VehicleSellingScreen& BuildSaleDialog(engine::GameObject& screen) {
  const DialogParts parts = MakePossessionDialog(screen, "SaleDialog", {980, 1260});
  engine::GameObject& panel = *parts.panel;
  auto& dialog = parts.root->AddComponent<Items::VehicleSellingScreen>();
  dialog._panel = parts.visual;
  dialog._closeButton = parts.close;
  dialog._image = parts.image;
  dialog._nameText = parts.name;
  dialog._trimText = &MakeText(panel, "TrimText", Top(-500, {900, 60}), "", 38, palette::TextDim);
  dialog._engineText = &MakeText(panel, "EngineText", Top(-570, {900, 60}), "", 38, palette::TextDim);
  dialog._purchasePriceText = &MakeText(panel, "PurchasePriceText", Top(-680, {900, 64}), "", 42);
  ui::Text& sell = MakeText(panel, "SellPriceText", Top(-760, {900, 70}), "", 48, palette::Gold);
  sell.bold = true;
  dialog._sellPriceText = &sell;
  dialog._sellButton =
      &MakeCaptionButton(panel, "SellButton", Bottom(60, {640, 150}), "Luxe.MyTransport.Sell", palette::SellRed, 48);
  return dialog;
}

}  // namespace

void BuildVehicles(MainSceneParts& parts) {
  engine::GameObject& screen = MakePossessionScreen(parts, "VehicleShop");
  auto& shop = screen.AddComponent<Screens::VehicleShopScreen>();
  shop._catalog = engine::Resources::Load<GameConfigs::VehicleCatalog>(GameConfigs::VehicleCatalog::kResourcePath);
  parts.installer._vehicleShopScreen = &shop;

  ui::Text& title = MakeText(screen, "Title", Top(-150, {1000, 90}), "", 60, palette::Gold);
  title.bold = true;
  shop._titleText = &title;
  // Both lists are built with the same offset and fill the same place, so only one should be
  // active at a time; the showroom is the one shown first.
  shop._showroomPanel = &MakePossessionList(screen, "Showroom", 270, shop._shopParent, shop._shopScroll);
  shop._myVehiclesPanel = &MakePossessionList(screen, "MyVehicles", 270, shop._collectionParent, shop._collectionScroll);
  shop._myVehiclesPanel->SetActive(false);
  // The empty-list message is a child of the screen, not of the my-vehicles panel, so hiding that
  // panel doesn't hide it and it has to be switched separately.
  shop._textInCollections =
      &MakeCaption(screen, "TextInCollections", Top(-420, {900, 200}), "Luxe.MyTransport.Empty", 42, palette::TextDim)
           .gameObject();
  // The two templates differ in card component and price colour: gold for vehicles on sale, dim
  // for owned ones.
  shop._vehicleTemplate = CardTemplate<Items::Vehicle>("Vehicle", palette::Gold);
  shop._myVehicleTemplate = CardTemplate<Items::MyVehicle>("MyVehicle", palette::TextDim);
  shop._purchaseScreen = &BuildPurchaseDialog(screen);
  shop._sellingScreen = &BuildSaleDialog(screen);
}

}  // namespace scenes
