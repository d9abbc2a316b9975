// The collectables screen on a canvas of its own above the tabs: the balance, the back button,
// the collection's title, the market and owned tabs and their two lists of cards, and the
// empty-collection hint. The items hub opens it on one collection (OpenMarket, OpenOwned).
#include <string>

#include "assets/collectables/collectable_config.h"
#include "assets/collectables/collectable_item.h"
#include "assets/collectables/collection_screen.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/resources.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// Builds the collection screen in code and hands its pieces to the component that runs it.
// BuildCollectables loads the catalogue into the installer, creates the canvas and panel, then
// stores the widgets in fields of the CollectionScreen. MakeTab and MakeList deliver several
// results at once: the return value goes to one field and the engine::Ref parameters set others.
// CardTemplate supplies a prefab whose function lays out one card on the root object it receives.
// Captions take their localisation keys from the shared prefix below.
constexpr const char* kKeys = "Luxe.Collections.";

// The function inside the prefab captures nothing, so it can run long after this call has
// returned; all it needs is the root it is given and the file's constants.
engine::Prefab CardTemplate() {
  return engine::Prefab{"CollectableItem", [](engine::GameObject& root) {
                          root.rectTransform()->sizeDelta = {1000, 300};
                          root.AddComponent<ui::Image>().SetColor(palette::Panel);
                          auto& card = root.AddComponent<Items::CollectableItem>();
                          // The icon spans 30 to 250 from the left edge, and the texts start at
                          // 280. Their 690 units end at 970, which leaves the same margin of 30 on
                          // the right of the 1000 wide card.
                          card._image = &MakeIcon(root, "Image", {{0, 0.5f}, {30, 0}, {220, 220}, {0, 0.5f}},
                                                  engine::Color::White(), "");
                          ui::Text& name = MakeText(root, "NameText", {{0, 1}, {280, -22}, {690, 64}, {0, 1}}, "", 42,
                                                    palette::TextLight, ui::TextAnchor::MiddleLeft);
                          name.bold = true;
                          name.wrap = false;
                          card._nameText = &name;
                          ui::Text& description = MakeWrapped(root, "DescriptionText",
                                                              {{0, 1}, {280, -90}, {690, 90}, {0, 1}}, 30, palette::TextDim);
                          description.alignment = ui::TextAnchor::UpperLeft;
                          card._descriptionText = &description;
                          ui::Text& price = MakeText(root, "PriceText", {{0, 0}, {280, 30}, {470, 60}, {0, 0}}, "", 30,
                                                     palette::Gold, ui::TextAnchor::MiddleLeft);
                          price.wrap = false;
                          card._priceText = &price;
                          // Buy and sell share this rectangle, so with both active one would cover
                          // the other. The card gets both buttons in order to switch between them.
                          const Place button{{1, 0}, {-30, 24}, {210, 96}, {1, 0}};
                          ui::Button& buy = MakeCaptionButton(root, "BuyButton", button, std::string(kKeys) + "Buy",
                                                              palette::Green, 36);
                          card._buyButton = &buy;
                          ui::Button& sell = MakeCaptionButton(root, "SellButton", button, std::string(kKeys) + "Sell",
                                                               palette::SellRed, 36);
                          card._sellButton = &sell;
                        }};
}

// One tab button and its label, for the screen to colour.
ui::Button& MakeTab(engine::GameObject& panel, const std::string& name, float x, const std::string& key,
                    engine::Ref<ui::Text>& label) {
  // With x at -250 and 250 and a width of 480, the tabs span -490 to -10 and 10 to 490, leaving a
  // gap of 20 in the middle.
  ui::Button& tab = MakeCaptionButton(panel, name, {{0.5f, 1}, {x, -250}, {480, 110}, {0.5f, 1}}, key,
                                      palette::PanelLight, 42);
  // The lookup depends on MakeCaptionButton naming its text child "Label"; the result is used
  // without a null check.
  label = tab.gameObject().Find("Label")->GetComponent<ui::Text>();
  return tab;
}

// A list filling the panel under the tabs; returns the list's content.
engine::GameObject& MakeList(engine::GameObject& panel, const std::string& name, engine::Ref<engine::GameObject>& area,
                             engine::Ref<ui::ScrollRect>& scroll) {
  // The top inset of 400 clears the tabs, which end 360 below the panel's top edge (250 plus a
  // height of 110).
  engine::GameObject& view = MakeFill(panel, name, 40, 40, 40, 400);
  engine::GameObject& content = MakeScrollList(view, 24).gameObject();
  area = &view;
  // Read after MakeScrollList has run, since the view starts as a plain filled rectangle and gets
  // its scroll rect there.
  scroll = view.GetComponent<ui::ScrollRect>();
  return content;
}

}  // namespace

void BuildCollectables(MainSceneParts& parts) {
  DIInstallers::BindInstaller& installer = parts.installer;
  installer._collectableCatalog =
      engine::Resources::Load<GameConfigs::CollectableCatalog>(GameConfigs::CollectableCatalog::kResourcePath);
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "CollectionScreen", kCollectablesSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  // The component sits on the canvas root while its screen object is the child panel, so the panel
  // can be switched off without deactivating the object that carries the component.
  auto& screen = root.AddComponent<Screens::CollectionScreen>();
  installer._collectionScreen = &screen;

  engine::GameObject& panel = MakeFill(root, "Panel");
  panel.AddComponent<ui::Image>().SetColor(palette::Background);
  screen._screenObject = &panel;
  ui::Text& balance = MakeText(panel, "BalanceText", Top(-24, {640, 84}), "", 60, palette::Gold);
  // Without a wallet the label is still built but stays empty, as nothing here writes to it.
  if (PlayerWallet* wallet = installer._wallet) wallet->_balanceTexts.emplace_back(&balance);
  ui::Button& back = MakeIconButton(panel, "BackButton", {{0, 1}, {40, -30}, {110, 110}, {0, 1}}, "Icons/Back");
  // The listener keeps a reference that is tested at click time, so it does nothing once the
  // screen is gone.
  back.onClick.AddListener([target = engine::Ref<Screens::CollectionScreen>(&screen)] {
    if (target) target->Hide();
  });
  ui::Text& title = MakeText(panel, "Title", Top(-130, {1000, 90}), "", 60, palette::Gold);
  title.bold = true;
  title.wrap = false;
  screen._titleText = &title;

  screen._activeTabColor = palette::Gold;
  screen._inactiveTabColor = palette::Background;
  screen._storeButton = &MakeTab(panel, "MarketTab", -250, std::string(kKeys) + "Market", screen._storeButtonText);
  screen._collectionButton = &MakeTab(panel, "OwnedTab", 250, std::string(kKeys) + "Owned", screen._collectionButtonText);

  // Both lists use the same insets and so cover the same area; the screen gets both area objects
  // to show one or the other.
  screen._shopParent = &MakeList(panel, "Market", screen._storeScreen, screen._shopScroll);
  screen._collectionParent = &MakeList(panel, "Owned", screen._collectionScreen, screen._collectionScroll);
  // Has to follow the second MakeList call, which sets _collectionScreen. As a child of that area,
  // the hint disappears together with the owned list.
  ui::Text& empty = MakeCaption(*screen._collectionScreen, "EmptyText", Top(-200, {900, 200}),
                                std::string(kKeys) + "Empty", 42, palette::TextDim);
  screen._textInCollections = &empty.gameObject();
  screen._itemTemplate = CardTemplate();
}

}  // namespace scenes
