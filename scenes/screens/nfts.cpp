// The NFT store on a canvas of its own above the tabs: the balance, the back button, the title
// with the owned count, the button of the page that tells how tokens are paid, the store and
// collection tabs with their two lists of cards, and the empty-collection hint. The Items tab
// opens it.
#include <string>

#include "assets/nft/nft.h"
#include "assets/nft/nft_config.h"
#include "assets/nft/nft_screen.h"
#include "platform/engine/resources.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"
#include "scenes/screens/possession_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// Wraps a function that fills whatever root object it is given. It captures nothing, so a card's
// look depends on this code alone, and the store's data has to be put in afterwards through the
// fields set on the NFT component.
engine::Prefab CardTemplate() {
  return engine::Prefab{"NFT", [](engine::GameObject& root) {
                          // The positions below count on this size. The name runs from 240 to 970,
                          // which leaves a margin of 30. The price ends at 720 and the button
                          // begins at 740, so a wider price would run under the button.
                          root.rectTransform()->sizeDelta = {1000, 240};
                          root.AddComponent<ui::Image>().SetColor(palette::Panel);
                          auto& card = root.AddComponent<Items::NFT>();
                          card._itemImage = &MakeIcon(root, "Image", {{0, 0.5f}, {30, 0}, {180, 180}, {0, 0.5f}},
                                                      engine::Color::White(), "");
                          ui::Text& name = MakeText(root, "NameText", {{0, 1}, {240, -30}, {730, 64}, {0, 1}}, "", 44,
                                                    palette::TextLight, ui::TextAnchor::MiddleLeft);
                          name.bold = true;
                          name.wrap = false;
                          card._itemName = &name;
                          ui::Text& price = MakeText(root, "PriceText", {{0, 0}, {240, 36}, {480, 60}, {0, 0}}, "", 36,
                                                     palette::Gold, ui::TextAnchor::MiddleLeft);
                          price.wrap = false;
                          card._itemPrice = &price;
                          // Buying and selling share one place, as a card offers one or the other.
                          // Neither button is hidden here.
                          const Place button{{1, 0}, {-30, 26}, {230, 96}, {1, 0}};
                          card._buyButton = &MakeCaptionButton(root, "BuyButton", button, "NFT.Buy", palette::Green, 36);
                          card._sellButton =
                              &MakeCaptionButton(root, "SellButton", button, "NFT.Sell", palette::SellRed, 36);
                        }};
}

// The page the view button opens: how tokens are paid and sold back.
engine::GameObject& MakeAboutPage(engine::GameObject& screen) {
  // The page is the object that gets shown and hidden; the panel and its contents go along as its
  // descendants. It is returned so that the store can keep it.
  engine::GameObject& page = MakeFill(screen, "AboutPage");
  engine::GameObject& panel = MakePopupPanel(page, {960, 760});
  ui::Button& close = MakePopupCloseButton(panel);
  // Hides the page without destroying it, so the same one can be opened again.
  close.onClick.AddListener([target = engine::Ref<engine::GameObject>(&page)] {
    if (target) target->SetActive(false);
  });
  MakeIcon(panel, "Icon", Top(-60, {200, 200}), engine::Color::White(), "Sprites/NFT/About");
  MakeCaption(panel, "Title", Top(-290, {860, 80}), "NFT.About.Title", 52, palette::Gold).bold = true;
  ui::Text& text = MakeWrapped(panel, "Text", Top(-400, {840, 440}), 38, palette::TextLight);
  text.alignment = ui::TextAnchor::UpperCenter;
  Localize(text, "NFT.About.Text");
  return page;
}

}  // namespace

// The store component sits on the screen object itself and gathers references to everything built
// below. It is also handed to the installer, so other parts reach the store through that pointer.
void BuildNFTs(MainSceneParts& parts) {
  engine::GameObject& screen = MakePossessionScreen(parts, "NFTs");
  auto& store = screen.AddComponent<Screens::NFTScreen>();
  store._itemConfigs = engine::Resources::Load<GameConfigs::NFTCatalog>(GameConfigs::NFTCatalog::kResourcePath);
  // The same colours mark the open and the closed tab, so they are kept on the store, which can
  // recolour the tabs whenever the selection changes.
  store._activeButtonColor = palette::Gold;
  store._inactiveButtonColor = palette::Background;
  parts.installer._nftScreen = &store;

  MakeCaption(screen, "Title", Top(-140, {800, 90}), "NFT.Title", 60, palette::Gold).bold = true;
  ui::Text& count = MakeText(screen, "CountText", Top(-222, {800, 60}), "", 38, palette::TextDim);
  count.wrap = false;
  store._nftCountText = &count;
  store._viewButton = &MakeIconButton(screen, "ViewButton", {{1, 1}, {-40, -30}, {110, 110}, {1, 1}}, "Icons/Help");

  // The last argument is the store's own field, which the helper fills with the tab's label; the
  // button comes back as the result. The tabs sit 250 to either side of the centre.
  store._storeButton =
      &MakePossessionTab(screen, "StoreButton", -250, -300, "NFT.Tab.Store", store._storeButtonText);
  store._collectionButton =
      &MakePossessionTab(screen, "CollectionButton", 250, -300, "NFT.Tab.Collection", store._collectionButtonText);
  // Each call fills two more fields of the store, the parent for the cards and the scroll view,
  // and returns the list's root. Store and collection must each get their own pair, or cards would
  // land in the wrong list.
  store._shopScreen = &MakePossessionList(screen, "Store", 440, store._storeParentObject, store._storeScrollRect);
  store._mycollectionScreen = &MakePossessionList(screen, "Collection", 440, store._collectionParentObject,
                                                  store._myCollectionScrollRect);
  // A child of the collection list, so it must be made after that list and disappears with it when
  // the store tab is open.
  store._textInCollection = &MakeCaption(*store._mycollectionScreen, "TextInCollection", Top(-40, {900, 200}),
                                         "NFT.Empty", 42, palette::TextDim)
                                 .gameObject();
  store._nftTemplate = CardTemplate();
  // Despite the field's name, this is the page about paying with tokens, not a step of a purchase.
  store._nftPurchaseScreen = &MakeAboutPage(screen);
}

}  // namespace scenes
