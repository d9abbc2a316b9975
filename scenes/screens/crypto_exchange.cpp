// The Investments tab's crypto section: the value of the coins held and their rows, the exchange
// list with its sort buttons, and the two detail panels with their price charts.
#include "assets/crypto/crypto_exchange.h"
#include "assets/crypto/crypto_properties.h"
#include "assets/crypto/cryptocurrency.h"
#include "assets/crypto/my_coin.h"
#include "assets/crypto/my_coins.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/market_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// Fills in the exchange and holdings objects that the installer already carries, rather than
// creating them. BuildCryptoExchange lays out one section from top to bottom, then gives both
// objects their row templates, list parents and detail panels. MakeCoinRow and MakeCoinPanel hold
// the layout common to the two sides and return the widgets as plain structs, which the callers
// copy into component fields. The exchange is also given the holdings object, so the two work as a
// pair at run time.
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 132;
// Both detail panels draw their chart in this colour, because MakeCoinPanel passes it on for
// either of them.
const engine::Color kChartLine = engine::Color::FromRgba8(120, 170, 250);

// The labels and images of a coin's row, which the holding row shares.
struct CoinRowParts {
  // The pointers start as null and are all set by MakeCoinRow. They refer to components living on
  // the row's objects, so this struct owns nothing and can be dropped once its values are copied.
  ui::Button* button = nullptr;
  ui::Image* icon = nullptr;
  ui::Text* fullName = nullptr;
  ui::Text* shortName = nullptr;
  ui::Text* price = nullptr;
  // A small view of its own: the exchange row copies it whole, while the holding row takes its
  // state image, arrow and text separately.
  Items::ChangeIndicatorView change;
};
// Adds the shared widgets straight to the root and no item component, which lets each template add
// its own afterwards and pick the fields it needs.
CoinRowParts MakeCoinRow(engine::GameObject& root) {
  root.rectTransform()->sizeDelta = {kRowWidth, kRowHeight};
  ui::Image& background = root.AddComponent<ui::Image>();
  background.SetColor(palette::Panel);
  CoinRowParts row;
  row.button = &root.AddComponent<ui::Button>();
  // The button sits on the root with the background as its target graphic, so the whole row reacts
  // as one button.
  row.button->targetGraphic = &background;
  row.icon = &MakeIcon(root, "Icon", {{0, 0.5f}, {24, 0}, {kMarketIconSize, kMarketIconSize}, {0, 0.5f}},
                       palette::Gold, "");
  // The icon starts at 24, so an offset of the icon size plus 40 leaves a gap of 16 between the
  // icon and the name.
  row.fullName = &MakeText(root, "FullName", {{0, 1}, {kMarketIconSize + 40, -14}, {480, 60}, {0, 1}}, "", 42,
                           palette::TextLight, ui::TextAnchor::MiddleLeft);
  row.fullName->wrap = false;
  // The box is 110 wide from the icon size plus 90, so it ends at plus 200. The holding row places
  // its amount at plus 210, and widening this box would run into it.
  row.shortName = &MakeText(root, "ShortName", {{0, 0}, {kMarketIconSize + 90, 18}, {110, 48}, {0, 0}}, "", 34,
                            palette::TextDim, ui::TextAnchor::MiddleLeft);
  row.price = &MakeText(root, "Price", {{1, 1}, {-24, -14}, {380, 60}, {1, 1}}, "", 44, palette::Gold,
                        ui::TextAnchor::MiddleRight);
  row.price->bold = true;
  row.change = MakeChangeIndicator(root);
  return row;
}

// The row is built anew on the root of each instance, so the pointers copied below belong to that
// instance alone.
engine::Prefab CryptocurrencyTemplate() {
  return engine::Prefab{"Cryptocurrency", [](engine::GameObject& root) {
                          const CoinRowParts row = MakeCoinRow(root);
                          auto& coin = root.AddComponent<Items::Cryptocurrency>();
                          coin._cryptoButton = row.button;
                          coin._iconImage = row.icon;
                          coin._fullNameText = row.fullName;
                          coin._shortNameText = row.shortName;
                          coin._priceText = row.price;
                          coin._change = row.change;
                        }};
}

engine::Prefab MyCoinTemplate() {
  return engine::Prefab{"MyCoin", [](engine::GameObject& root) {
                          // Starts from the same row as the exchange list, then adds the amount
                          // held, the one widget that list lacks.
                          const CoinRowParts row = MakeCoinRow(root);
                          auto& holding = root.AddComponent<Items::MyCoin>();
                          holding._coinButton = row.button;
                          holding._iconImage = row.icon;
                          holding._fullNameText = row.fullName;
                          holding._shortNameText = row.shortName;
                          holding._amountText = &MakeText(root, "Amount",
                                                          {{0, 0}, {kMarketIconSize + 210, 18}, {300, 48}, {0, 0}}, "",
                                                          34, palette::TextLight, ui::TextAnchor::MiddleLeft);
                          holding._priceText = row.price;
                          // MyCoin has three separate fields here instead of one view, so a widget
                          // added to the change indicator must also be passed on by hand.
                          holding._stateImage = row.change.stateImage;
                          holding._arrowImage = row.change.arrowImage;
                          holding._differenceText = row.change.differenceText;
                        }};
}

// What both coin panels show: the header, the chart and the buy button.
Items::CoinPanelView MakeCoinPanel(engine::GameObject& r) {
  // Returned by value to be stored as the _view of either panel component. Texts start empty and
  // icons without a sprite, to be filled when a coin is shown.
  Items::CoinPanelView panel;
  panel.iconImage = &MakeIcon(r, "Icon", {{0, 1}, {60, -60}, {120, 120}, {0, 1}}, palette::Gold, "");
  panel.nameText = &MakeText(r, "Name", {{0, 1}, {200, -56}, {640, 70}, {0, 1}}, "", 50, palette::TextLight,
                             ui::TextAnchor::MiddleLeft);
  panel.nameText->bold = true;
  panel.nameText->wrap = false;
  panel.priceText = &MakeText(r, "Price", {{0, 1}, {200, -126}, {400, 60}, {0, 1}}, "", 46, palette::Gold,
                              ui::TextAnchor::MiddleLeft);
  // The arrow's right edge is 440 from the panel's right side, exactly where the 380 wide
  // difference text begins (60 plus 380). Both are centred 156 below the top: 134 plus half of 44,
  // and 126 plus half of 60. Move the two together.
  panel.arrowImage = &MakeIcon(r, "Arrow", {{1, 1}, {-440, -134}, {44, 44}, {1, 1}}, palette::TextLight, "");
  panel.differenceText = &MakeText(r, "Difference", {{1, 1}, {-60, -126}, {380, 60}, {1, 1}}, "", 36,
                                   palette::TextLight, ui::TextAnchor::MiddleRight);
  panel.differenceText->bold = true;
  panel.closeButton = &MakeIconButton(r, "CloseButton", {{1, 1}, {-48, -48}, {96, 96}, {1, 1}}, "Icons/Close");
  panel.chart = &MakePriceChart<Items::CryptoLineChart>(r, kChartLine);
  // Stands left of the middle to leave room for the sell button that the holdings panel adds at x
  // 250. At a width of 440 the two span -470 to -30 and 30 to 470.
  panel.buyButton = &MakeCaptionButton(r, "BuyButton", {{0.5f, 0}, {-250, 60}, {440, 110}, {0.5f, 0}},
                                       "Investments.Crypto.Buy", palette::Green, 44);
  return panel;
}

// Uses the common panel as it is, with a single statistic below the chart and no way to sell.
Items::CryptoProperties& BuildCryptoProperties(engine::GameObject& section) {
  engine::GameObject& root = MakeMarketPanel(section, "CryptoProperties");
  auto& properties = root.AddComponent<Items::CryptoProperties>();
  properties._view = MakeCoinPanel(root);
  properties._capitalizationText = &MakeMarketStat(root, "Capitalization", -840, "Investments.Stocks.Capitalization");
  return properties;
}

// Extends the common panel for a coin that is held. The second statistic lies 80 below the first,
// and the sell button mirrors the buy button.
Items::MyCoinsProperties& BuildMyCoinsProperties(engine::GameObject& section) {
  engine::GameObject& root = MakeMarketPanel(section, "MyCoinsProperties");
  auto& properties = root.AddComponent<Items::MyCoinsProperties>();
  properties._view = MakeCoinPanel(root);
  properties._totalValueText = &MakeMarketStat(root, "TotalValue", -840, "Investments.Crypto.TotalValue");
  properties._heldText = &MakeMarketStat(root, "Held", -920, "Investments.Crypto.Held");
  properties._sellButton = &MakeCaptionButton(root, "SellButton", {{0.5f, 0}, {250, 60}, {440, 110}, {0.5f, 0}},
                                              "Investments.Crypto.Sell", palette::SellRed, 44);
  return properties;
}

}  // namespace

void BuildCryptoExchange(MainSceneParts& parts) {
  // Without the Investments tab there is nowhere to put the section, so both objects stay without
  // their widgets. The check comes before anything is created, which avoids leaving half a section
  // behind.
  if (!parts.investments.content) return;
  engine::GameObject& section = AddInvestmentsSection(parts, "Crypto", "Investments.Section.Crypto");
  DIInstallers::BindInstaller& installer = parts.installer;

  // The value of the coins held.
  ui::Image& summary =
      MakeImage(section, "Portfolio", {{0.5f, 1}, {0, -10}, {kRowWidth, 150}, {0.5f, 1}}, palette::Panel);
  MakeCaption(summary.gameObject(), "ValueLabel", {{0, 0.5f}, {40, 0}, {520, 60}, {0, 0.5f}},
              "Investments.Crypto.Portfolio", 38, palette::TextDim, ui::TextAnchor::MiddleLeft);
  ui::Text& value = MakeText(summary.gameObject(), "Value", {{1, 0.5f}, {-40, 0}, {420, 70}, {1, 0.5f}}, "", 54,
                             palette::Gold, ui::TextAnchor::MiddleRight);
  value.bold = true;

  // The holdings.
  MakeCaption(section, "MyCoinsTitle", {{0.5f, 1}, {0, -176}, {kRowWidth, 56}, {0.5f, 1}}, "Investments.Crypto.MyCoins",
              42, palette::Gold, ui::TextAnchor::MiddleLeft);
  // The blocks above are stacked by fixed offsets: the summary ends at -160, the title runs from
  // -176 to -232, and this view from -240 to -660, just above the market title at -680. Changing
  // one height means shifting all that follows.
  engine::GameObject& holdingsView = MakeRect(section, "MyCoins", {{0.5f, 1}, {0, -240}, {kRowWidth, 420}, {0.5f, 1}});
  engine::GameObject& holdingsList = MakeScrollList(holdingsView, 12).gameObject();
  // A child of the section and not of the scrolled list, so it stays in place over the list's area
  // and can be switched without touching the rows.
  ui::Text& empty = MakeCaption(section, "NoCoins", {{0.5f, 1}, {0, -260}, {900, 120}, {0.5f, 1}},
                                "Investments.Crypto.NoCoins", 36, palette::TextDim);

  // The exchange, with its sorts.
  MakeCaption(section, "MarketTitle", {{0, 1}, {40, -680}, {400, 60}, {0, 1}}, "Investments.Crypto.Market", 42,
              palette::Gold, ui::TextAnchor::MiddleLeft);
  // Unlike the holdings with their fixed height of 420, this list stretches from 760 below the top
  // to 10 above the bottom, so it takes up whatever extra height the section has.
  engine::GameObject& marketView = MakeFill(section, "Market", 40, 40, 10, 760);
  engine::GameObject& marketList = MakeScrollList(marketView, 12).gameObject();

  // Dereferenced without a check, as is the exchange further down: the installer must hold both
  // objects before this function runs.
  Items::MyCoins& coins = *installer._myCoins;
  coins._myCoinTemplate = MyCoinTemplate();
  coins._listParent = &holdingsList;
  coins._portfolioText = &value;
  coins._emptyListObject = &empty.gameObject();

  // The exchange's object was created after the holdings' (with the wallet), so that the holdings
  // are awake to receive the coins it restores at its creation.
  Items::CryptoExchange& exchange = *installer._cryptoExchange;
  exchange._cryptoTemplate = CryptocurrencyTemplate();
  exchange._listParent = &marketList;
  // Gives the exchange its way to the holdings, which it needs to hand over the coins it restores.
  exchange._myCoins = &coins;

  using Sort = MarketSort<Items::CryptoExchange>;
  // Each entry joins an object name, a caption key and the member function its button calls. A
  // further order needs one more entry here and a method of the same signature.
  const Sort sorts[] = {
      {"SortByPrice", "Investments.Stocks.SortPrice", &Items::CryptoExchange::SortByExpensiveFirst},
      {"SortByValue", "Investments.Stocks.SortCapitalization", &Items::CryptoExchange::SortByHighestCapitalization}};
  MakeSortButtons<Items::CryptoExchange>(section, exchange, sorts, -682);

  // The panels above everything of the section.
  exchange._cryptoProperties = &BuildCryptoProperties(section);
  coins._myCoinsProperties = &BuildMyCoinsProperties(section);
  // Placed on the section's own object, since the exchange lives on a different one that was
  // created earlier.
  section.AddComponent<Items::CryptoExchangeOpenEvents>()._exchange = &exchange;
}

}  // namespace scenes
