/*
 * Builds the shared pieces of the possession screens and hands back references or plain structs of
 * pointers, which a caller uses to fill its own component's fields. The screen comes first, since
 * the list, tabs and dialogs are made as its children; a card is built on whatever root object the
 * caller passes. Texts and pictures start empty here, apart from the tabs' captions. The screen
 * connects itself to the wallet and to its back button, while the other buttons are returned
 * without listeners.
 */
#include "scenes/screens/possession_screen_parts.h"

#include "economy/wallet/player_wallet.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;

engine::GameObject& MakePossessionScreen(MainSceneParts& parts, const std::string& canvasName) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, canvasName, kPossessionScreensSortingOrder);
  engine::GameObject& screen = MakeFill(canvas.gameObject(), "Screen");
  screen.AddComponent<ui::Image>().SetColor(palette::Background);
  ui::Text& balance = MakeText(screen, "BalanceText", Top(-24, {640, 84}), "", 60, palette::Gold);
  // Appended to the wallet's list, so texts registered by other screens stay in it. Without a
  // wallet the screen is still built and its balance stays blank.
  if (PlayerWallet* wallet = parts.installer._wallet) wallet->_balanceTexts.emplace_back(&balance);
  ui::Button& back = MakeIconButton(screen, "BackButton", {{0, 1}, {40, -30}, {110, 110}, {0, 1}}, "Icons/Back");
  back.onClick.AddListener([target = engine::Ref<engine::GameObject>(&screen)] {
    // Hiding keeps the screen and its contents, so showing it again needs no rebuilding.
    if (target) target->SetActive(false);
  });
  return screen;
}

engine::GameObject& MakePossessionList(engine::GameObject& screen, const std::string& name, float top,
                                       engine::Ref<engine::GameObject>& parent, engine::Ref<ui::ScrollRect>& scroll) {
  engine::GameObject& panel = MakeFill(screen, name, 0, 0, 0, top);
  // Insets of 40 at the left, right and bottom; the top needs none because the panel already
  // starts below the header.
  engine::GameObject& view = MakeFill(panel, "List", 40, 40, 40, 0);
  // MakeScrollList returns the content's layout group, whose object becomes the parent for cards;
  // the ScrollRect sits on the view itself and is read after that call.
  parent = &MakeScrollList(view, 24).gameObject();
  scroll = view.GetComponent<ui::ScrollRect>();
  return panel;
}

ui::Button& MakePossessionTab(engine::GameObject& screen, const std::string& name, float x, float y,
                              const std::string& key, engine::Ref<ui::Text>& text) {
  ui::Button& button =
      MakeCaptionButton(screen, name, {{0.5f, 1}, {x, y}, {480, 110}, {0.5f, 1}}, key, palette::PanelLight, 40);
  text = button.gameObject().Find("Label")->GetComponent<ui::Text>();
  return button;
}

// A null priceColor means a card without a price: card.price stays null, so callers must not use
// it. The name then drops to the middle: 78 from the top plus half its height of 64 is 110, half
// of the card's 220. With a price the name covers 30 to 94 and the price 126 to 186.
CardParts MakePossessionCard(engine::GameObject& root, const engine::Color* priceColor) {
  CardParts card;
  root.rectTransform()->sizeDelta = {1000, 220};
  ui::Image& background = root.AddComponent<ui::Image>();
  background.SetColor(palette::Panel);
  card.button = &root.AddComponent<ui::Button>();
  // The background covers the root, so the button's state colours tint the card as a whole.
  card.button->targetGraphic = &background;
  card.image = &MakeIcon(root, "Image", {{0, 0.5f}, {30, 0}, {170, 170}, {0, 0.5f}}, engine::Color::White(), "");
  card.name = &MakeText(root, "NameText", {{0, 1}, {230, priceColor ? -30.0f : -78.0f}, {740, 64}, {0, 1}}, "", 44,
                        palette::TextLight, ui::TextAnchor::MiddleLeft);
  card.name->bold = true;
  card.name->wrap = false;
  if (priceColor) {
    card.price = &MakeText(root, "PriceText", {{0, 0}, {230, 34}, {740, 60}, {0, 0}}, "", 38, *priceColor,
                           ui::TextAnchor::MiddleLeft);
    card.price->wrap = false;
  }
  return card;
}

DialogParts MakePossessionDialog(engine::GameObject& screen, const std::string& name, engine::Vector2 size) {
  DialogParts dialog;
  dialog.root = &MakeFill(screen, name);
  dialog.visual = &MakeFill(*dialog.root, "Visual");
  dialog.panel = &MakePopupPanel(*dialog.visual, size);
  dialog.close = &MakePopupCloseButton(*dialog.panel);
  dialog.image = &MakeIcon(*dialog.panel, "Image", Top(-60, {320, 320}), engine::Color::White(), "");
  dialog.name = &MakeText(*dialog.panel, "NameText", Top(-400, {900, 80}), "", 52);
  dialog.name->bold = true;
  dialog.name->wrap = false;
  // Hidden through the visual while the root stays active, so opening the dialog means activating
  // the visual.
  dialog.visual->SetActive(false);
  return dialog;
}

}  // namespace scenes
