// The markets' trade screens: over each market's section, a screen of one stock or coin with its
// price and change, the quantity field with its clear and Max buttons, the total and the buy or
// sell button. The detail panels open them.
#include "assets/crypto/coin_trade_screens.h"
#include "assets/crypto/crypto_properties.h"
#include "assets/crypto/cryptocurrency.h"
#include "assets/crypto/my_coin.h"
#include "assets/markets/trade_screen.h"
#include "assets/stocks/stock_properties.h"
#include "assets/stocks/stock_trade_screens.h"
#include "platform/ui/input_field.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/market_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// Anchor and pivot are both the parent's top centre, so x places the element's centre, y places
// its top edge, and a more negative y is lower. Top(-110, -520, {560, 130}) covers x from -390 to
// 170 and y from -520 to -650.
constexpr Place Top(float x, float y, engine::Vector2 size) { return {{0.5f, 1}, {x, y}, size, {0.5f, 1}}; }

ui::InputField& MakeQuantityField(engine::GameObject& screen) {
  return MakeInputField(screen, "QuantityField", Top(-110, -520, {560, 130}), "Investments.Trade.Placeholder", 40);
}

// A trade screen over the section, hidden until a panel opens it; `extraLine` is the text under
// the price (the shares available, or the coin's short name).
template <class Screen>
Screen& BuildTradeScreen(engine::GameObject& section, const std::string& name, const std::string& titleKey,
                         const std::string& actionKey, engine::Color actionColor, ui::Text*& extraLine) {
  // Screen can be any component that has the fields filled in below. The extra line is handed back
  // through `extraLine` because the stock and coin screens keep it under different field names.
  engine::GameObject& r = MakeMarketPanel(section, name);
  auto& screen = r.AddComponent<Screen>();
  MakeCaption(r, "Title", Top(0, -50, {760, 70}), titleKey, 48, palette::Gold).bold = true;
  ui::Button& close = MakeIconButton(r, "CloseButton", {{1, 1}, {-48, -48}, {96, 96}, {1, 1}}, "Icons/Close");
  // Closing only deactivates the panel, so the same instance can be shown again. This is the one
  // listener added here; the clear, Max and action buttons are just handed to the screen.
  close.onClick.AddListener([ref = engine::Ref<engine::GameObject>(&r)] {
    if (ref) ref->SetActive(false);
  });
  screen._iconImage = &MakeIcon(r, "Icon", {{0, 1}, {60, -150}, {140, 140}, {0, 1}}, palette::Gold, "");
  screen._nameText = &MakeText(r, "Name", {{0, 1}, {230, -150}, {600, 70}, {0, 1}}, "", 50, palette::TextLight,
                               ui::TextAnchor::MiddleLeft);
  screen._nameText->bold = true;
  // The name's box ends at y -220 (-150 less its height of 70), exactly where the Detail line
  // starts, so a long name must stay on one line.
  screen._nameText->wrap = false;
  extraLine = &MakeText(r, "Detail", {{0, 1}, {230, -220}, {600, 60}, {0, 1}}, "", 36, palette::TextDim,
                        ui::TextAnchor::MiddleLeft);
  screen._stateImage = &MakeIcon(r, "State", {{1, 1}, {-60, -160}, {56, 56}, {1, 1}}, palette::TextDim, "");
  MakeCaption(r, "PriceLabel", Top(-230, -330, {440, 60}), "Investments.Trade.Price", 38, palette::TextDim,
              ui::TextAnchor::MiddleLeft);
  // Right alignment pins the last digit to x 310, beside the arrow's left edge at 318, whatever
  // the price's length.
  screen._priceText =
      &MakeText(r, "Price", Top(150, -330, {320, 60}), "", 46, palette::Gold, ui::TextAnchor::MiddleRight);
  screen._priceText->bold = true;
  screen._arrowImage = &MakeIcon(r, "Arrow", Top(340, -330, {44, 44}), palette::TextLight, "");
  screen._differenceText = &MakeText(r, "Difference", Top(260, -400, {360, 56}), "", 38, palette::TextLight,
                                     ui::TextAnchor::MiddleRight);
  screen._differenceText->bold = true;
  MakeCaption(r, "QuantityLabel", Top(-110, -450, {560, 56}), "Investments.Trade.Quantity", 36, palette::TextDim,
              ui::TextAnchor::MiddleLeft);
  screen._inputField = &MakeQuantityField(r);
  // Placed by hand to follow the quantity field, which ends at x 170: this button covers 202 to
  // 298 and Max 310 to 470. Its centre, -537 - 48 = -585, is the field's too, so move or resize
  // the three together.
  screen._clearInputButton = &MakeIconButton(r, "ClearButton", Top(250, -537, {96, 96}), "Icons/Close");
  screen._maxButton = &MakeCaptionButton(r, "MaxButton", Top(390, -527, {160, 110}), "Investments.Trade.Max",
                                         palette::PanelLight, 40);
  MakeCaption(r, "TotalLabel", Top(-230, -720, {440, 60}), "Investments.Trade.Total", 40, palette::TextDim,
              ui::TextAnchor::MiddleLeft);
  // This box and the label's share x from -130 to -10; their opposite alignments keep the two
  // texts apart.
  screen._summaryText = &MakeText(r, "Summary", Top(150, -720, {560, 70}), "", 52, palette::Gold,
                                  ui::TextAnchor::MiddleRight);
  screen._summaryText->bold = true;
  screen._actionButton = &MakeCaptionButton(r, "ActionButton", Top(0, -1100, {700, 140}), actionKey, actionColor, 48);
  return screen;
}

}  // namespace

// The detail panels must already be in the scene, since they are looked up here. Each market is
// handled on its own: if one of its two panels is missing, that market gets no trade screens and
// the other is still built.
void BuildTradeScreens(MainSceneParts& parts) {
  Items::StockProperties* market = parts.scene->FindObjectOfType<Items::StockProperties>(true);
  Items::MyStockProperties* holding = parts.scene->FindObjectOfType<Items::MyStockProperties>(true);
  if (market && holding && market->gameObject().parent()) {
    engine::GameObject& section = *market->gameObject().parent();
    ui::Text* available = nullptr;
    auto& buy = BuildTradeScreen<Items::StockBuyScreen>(section, "StockBuyScreen", "Investments.Trade.BuyShares",
                                                        "Investments.Trade.Buy", palette::Gold, available);
    // Must come before the sell screen is built, because that call overwrites `available` with its
    // own text.
    buy._availableText = available;
    buy._properties = market;
    auto& sell = BuildTradeScreen<Items::StockSellScreen>(section, "StockSellScreen", "Investments.Trade.SellShares",
                                                          "Investments.Trade.Sell", palette::SellRed, available);
    sell._availableText = available;
    // Both panels share one buy screen, while only the holding's panel can reach the sell screen.
    market->_stockBuyScreen = &buy;
    holding->_stockBuyScreen = &buy;
    holding->_stockSellScreen = &sell;
  }

  Items::CryptoProperties* exchange = parts.scene->FindObjectOfType<Items::CryptoProperties>(true);
  Items::MyCoinsProperties* coins = parts.scene->FindObjectOfType<Items::MyCoinsProperties>(true);
  if (exchange && coins && exchange->gameObject().parent()) {
    engine::GameObject& section = *exchange->gameObject().parent();
    ui::Text* ticker = nullptr;
    auto& buy = BuildTradeScreen<Items::CryptoBuyScreen>(section, "CryptoBuyScreen", "Investments.Trade.BuyCoins",
                                                         "Investments.Trade.Buy", palette::Gold, ticker);
    // Stored before the next call reuses `ticker`, as with the stocks above.
    buy._shortNameText = ticker;
    auto& sell = BuildTradeScreen<Items::SellCoinScreen>(section, "SellCoinScreen", "Investments.Trade.SellCoins",
                                                         "Investments.Trade.Sell", palette::SellRed, ticker);
    sell._shortNameText = ticker;
    // The coin panels get callbacks where the stock panels get pointers. Both receive a copy of
    // this one, so they open the same buy screen, and `openedFromMyCoins` passes through
    // unchanged. If the Ref no longer holds a screen, the call does nothing.
    const Items::OpenCoinBuyScreen openBuy = [ref = engine::Ref<Items::CryptoBuyScreen>(&buy)](
                                                 Items::Cryptocurrency& coin, bool openedFromMyCoins) {
      if (ref) ref->Open(coin, openedFromMyCoins);
    };
    exchange->_openBuyScreen = openBuy;
    coins->_openBuyScreen = openBuy;
    // Selling starts from the player's holding, a MyCoin, where buying takes the Cryptocurrency
    // itself.
    coins->_openSellScreen = [ref = engine::Ref<Items::SellCoinScreen>(&sell)](Items::MyCoin& holding) {
      if (ref) ref->Open(holding);
    };
  }
}

}  // namespace scenes
