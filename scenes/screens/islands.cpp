// The private islands: one screen above the tabs with the offers and my-islands tabs, the
// purchase dialog and the sale dialog.
#include <string>

#include "assets/islands/islands_screen.h"
#include "platform/engine/resources.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"
#include "scenes/screens/possession_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// Serves both kinds of card: Card must be a component with the _viewButton, _image, _nameText and
// _priceText fields set here. The prefab only holds the build function, so nothing is created
// until the prefab is run on a root object.
template <class Card>
engine::Prefab CardTemplate(const std::string& name, bool withPrice) {
  // withPrice is captured by value because the function runs after CardTemplate has returned.
  return engine::Prefab{name, [withPrice](engine::GameObject& root) {
                          const engine::Color gold = palette::Gold;
                          // The colour pointer doubles as the switch for the price: a card without
                          // one passes null. It points at a local, so it holds only for the
                          // duration of this call.
                          const CardParts parts = MakePossessionCard(root, withPrice ? &gold : nullptr);
                          auto& card = root.AddComponent<Card>();
                          card._viewButton = parts.button;
                          card._image = parts.image;
                          card._nameText = parts.name;
                          card._priceText = parts.price;
                        }};
}

// Builds the parts the purchase and the sale have in common, so both Dialog types must have the
// same field names. The callers differ only in the object name, the action's text key and its
// colour.
template <class Dialog>
Dialog& BuildDialog(engine::GameObject& screen, const std::string& name, const std::string& actionKey,
                    engine::Color actionColor) {
  const DialogParts parts = MakePossessionDialog(screen, name, {980, 1260});
  engine::GameObject& panel = *parts.panel;
  auto& dialog = parts.root->AddComponent<Dialog>();
  // The component sits on the dialog's root, while _panel gets the visual part and the texts below
  // are parented to the inner panel. These are three separate handles from DialogParts and are not
  // interchangeable.
  dialog._panel = parts.visual;
  dialog._closeButton = parts.close;
  dialog._image = parts.image;
  dialog._nameText = parts.name;
  dialog._descriptionText = &MakeWrapped(panel, "DescriptionText", Top(-500, {880, 260}), 38, palette::TextDim);
  ui::Text& price = MakeText(panel, "PriceText", Top(-790, {900, 90}), "", 60, palette::Gold);
  price.bold = true;
  dialog._priceText = &price;
  dialog._actionButton = &MakeCaptionButton(panel, "ActionButton", Bottom(60, {640, 150}), actionKey, actionColor, 48);
  return dialog;
}

}  // namespace

void BuildIslands(MainSceneParts& parts) {
  engine::GameObject& screen = MakePossessionScreen(parts, "Islands");
  auto& islands = screen.AddComponent<Screens::IslandsScreen>();
  islands._catalog = engine::Resources::Load<GameConfigs::IslandsCatalog>(GameConfigs::IslandsCatalog::kResourcePath);
  islands._activeButtonColor = palette::Gold;
  islands._inactiveButtonColor = palette::Background;
  parts.installer._islandsScreen = &islands;

  MakeCaption(screen, "Title", Top(-150, {1000, 90}), "Islands.Title", 60, palette::Gold).bold = true;
  // The last argument hands over the component's own text field, which the helper fills with the
  // tab's label.
  islands._offersButton =
      &MakePossessionTab(screen, "OffersButton", -250, -260, "Islands.Tab.Offers", islands._offersButtonText);
  islands._myIslandsButton = &MakePossessionTab(screen, "MyIslandsButton", 250, -260, "Islands.Tab.MyIslands",
                                                islands._myIslandsButtonText);
  islands._offersScreen = &MakePossessionList(screen, "Offers", 400, islands._shopParent, islands._shopScroll);
  islands._myIslandsScreen =
      &MakePossessionList(screen, "MyIslands", 400, islands._collectionParent, islands._collectionScroll);
  // Parented to the my-islands list, so it shows and hides with that tab. _myIslandsScreen must
  // therefore be set before this line dereferences it.
  islands._textInCollection =
      &MakeCaption(*islands._myIslandsScreen, "TextInCollection", Top(-40, {900, 200}), "Islands.Empty", 42,
                   palette::TextDim)
           .gameObject();
  islands._islandTemplate = CardTemplate<Items::Island>("Island", true);
  islands._myIslandTemplate = CardTemplate<Items::MyIsland>("MyIsland", false);
  // The dialogs are made after the tabs and lists, which makes them later children of the screen,
  // drawn over what came before.
  islands._purchaseScreen =
      &BuildDialog<Items::IslandPurchaseScreen>(screen, "PurchaseDialog", "Islands.Buy", palette::Green);
  islands._sellingScreen =
      &BuildDialog<Items::IslandSellingScreen>(screen, "SaleDialog", "Islands.Sell", palette::SellRed);
}

}  // namespace scenes
