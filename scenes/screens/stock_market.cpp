// The Investments tab's stock section: the portfolio's summary and holdings, the market list with
// its sort buttons, and the two detail panels with their price charts.
#include "assets/markets/market_configs.h"
#include "assets/stocks/my_shares.h"
#include "assets/stocks/my_stock.h"
#include "assets/stocks/stock.h"
#include "assets/stocks/stock_market.h"
#include "assets/stocks/stock_properties.h"
#include "platform/engine/resources.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"
#include "scenes/screens/market_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

// Builds the stock section in one pass and connects two components: MyShares, which the installer
// already holds, and StockMarket, created here. Each gets a row template, a list to put rows in
// and a detail panel, and the market also gets a pointer to the portfolio. The helpers only create
// objects and return pointers to them; BuildStockMarket does the wiring. Its order matters: the
// portfolio's views come before the market, and the detail panels come last so that they are drawn
// over the lists.
constexpr float kRowWidth = 1000;
// Both kinds of row use this height. Two rows take 264 of the 300 high holdings view, so a longer
// portfolio has to scroll.
constexpr float kRowHeight = 132;
const engine::Color kChartLine = engine::Color::FromRgba8(240, 190, 60);

// What a market row and a holding row share: the card, the logo, the name, the availability
// and the price on the right.
struct RowParts {
  // Pointers to components under the row's root, used only to carry them from MakeRowCard to the
  // row's own component. They are valid as long as that root is.
  ui::Button* button = nullptr;
  ui::Image* icon = nullptr;
  ui::Text* name = nullptr;
  ui::Text* available = nullptr;
  ui::Text* price = nullptr;
};
// Turns an empty root into a card and returns its parts without adding a row component, so that
// each template can attach its own type to the same look.
RowParts MakeRowCard(engine::GameObject& root) {
  root.rectTransform()->sizeDelta = {kRowWidth, kRowHeight};
  ui::Image& background = root.AddComponent<ui::Image>();
  background.SetColor(palette::Panel);
  RowParts row;
  row.button = &root.AddComponent<ui::Button>();
  // Button and background both sit on the root, which makes the whole card the button rather than
  // a part of it.
  row.button->targetGraphic = &background;
  row.icon = &MakeIcon(root, "Icon", {{0, 0.5f}, {24, 0}, {kMarketIconSize, kMarketIconSize}, {0, 0.5f}},
                       palette::Gold, "");
  row.name = &MakeText(root, "Name", {{0, 1}, {kMarketIconSize + 40, -14}, {520, 60}, {0, 1}}, "", 42,
                       palette::TextLight, ui::TextAnchor::MiddleLeft);
  // The name ends at the icon size plus 560 and the price starts at 1000 - 24 - 330 = 646. The two
  // stay apart while the icon size is at most 86; a wrapped name would also run down into the
  // availability line.
  row.name->wrap = false;
  row.available = &MakeText(root, "Available", {{0, 0}, {kMarketIconSize + 90, 18}, {380, 48}, {0, 0}}, "", 34,
                            palette::TextDim, ui::TextAnchor::MiddleLeft);
  row.price = &MakeText(root, "Price", {{1, 1}, {-24, -14}, {330, 60}, {1, 1}}, "", 44, palette::Gold,
                        ui::TextAnchor::MiddleRight);
  row.price->bold = true;
  return row;
}

// The building sits in a lambda that captures nothing and works on the root it is handed, so rows
// share no objects with each other.
engine::Prefab StockTemplate() {
  return engine::Prefab{"Stock", [](engine::GameObject& root) {
                          const RowParts parts = MakeRowCard(root);
                          auto& stock = root.AddComponent<Items::Stock>();
                          stock._stockButton = parts.button;
                          stock._iconImage = parts.icon;
                          stock._nameText = parts.name;
                          stock._availableText = parts.available;
                          stock._priceText = parts.price;
                          // The market row takes the change indicator as one view, whereas MyStock
                          // below keeps its three parts in separate fields.
                          stock._change = MakeChangeIndicator(root);
                        }};
}

// Uses the same card as the market row, but attaches MyStock and spreads the indicator over its
// fields. A part added to RowParts has to be assigned in both templates.
engine::Prefab MyStockTemplate() {
  return engine::Prefab{"MyStock", [](engine::GameObject& root) {
                          const RowParts parts = MakeRowCard(root);
                          const Items::ChangeIndicatorView change = MakeChangeIndicator(root);
                          auto& holding = root.AddComponent<Items::MyStock>();
                          holding._stockButton = parts.button;
                          holding._iconImage = parts.icon;
                          holding._nameText = parts.name;
                          holding._availableText = parts.available;
                          holding._priceText = parts.price;
                          holding._stateImage = change.stateImage;
                          holding._arrowImage = change.arrowImage;
                          holding._differenceText = change.differenceText;
                        }};
}

// What both detail panels share: the backdrop over the section, the header, the chart and the
// dividend.
struct PanelParts {
  // The root is returned beside the view because the callers still need it, to add their own
  // component and the rows below the dividend.
  engine::GameObject* root = nullptr;
  Items::StockPanelView view;
};
// Creates the parts common to both panels and no component. The callers copy the view into their
// component's _view; the copy holds the same pointers, so both refer to the same objects.
PanelParts MakePanel(engine::GameObject& section, const std::string& name) {
  engine::GameObject& r = MakeMarketPanel(section, name);
  PanelParts parts{&r, {}};
  // A reference into parts, not a copy: what is assigned through it is what gets returned.
  Items::StockPanelView& panel = parts.view;
  panel.iconImage = &MakeIcon(r, "Icon", {{0, 1}, {60, -60}, {120, 120}, {0, 1}}, palette::Gold, "");
  panel.nameText = &MakeText(r, "Name", {{0, 1}, {200, -56}, {640, 70}, {0, 1}}, "", 50, palette::TextLight,
                             ui::TextAnchor::MiddleLeft);
  panel.nameText->bold = true;
  panel.nameText->wrap = false;
  panel.priceText = &MakeText(r, "Price", {{0, 1}, {200, -126}, {400, 60}, {0, 1}}, "", 46, palette::Gold,
                              ui::TextAnchor::MiddleLeft);
  panel.differenceText = &MakeText(r, "Difference", {{1, 1}, {-60, -126}, {360, 60}, {1, 1}}, "", 40,
                                   palette::TextLight, ui::TextAnchor::MiddleRight);
  panel.differenceText->bold = true;
  panel.closeButton = &MakeIconButton(r, "CloseButton", {{1, 1}, {-48, -48}, {96, 96}, {1, 1}}, "Icons/Close");
  panel.chart = &MakePriceChart<Items::MarketLineChart>(r, kChartLine);
  // The last shared row. The callers continue below it in steps of 80, at -900 and -980, so moving
  // this one means moving theirs.
  panel.dividendText = &MakeMarketStat(r, "Dividend", -820, "Investments.Stocks.Dividend");
  return parts;
}

// The panel for a stock on the market: the shared parts, two more figures and a single buy button.
// The returned reference is what the market keeps to reach the panel.
Items::StockProperties& BuildStockProperties(engine::GameObject& section) {
  const PanelParts panel = MakePanel(section, "StockProperties");
  engine::GameObject* root = panel.root;
  auto& properties = root->AddComponent<Items::StockProperties>();
  properties._view = panel.view;
  properties._capitalizationText =
      &MakeMarketStat(*root, "Capitalization", -900, "Investments.Stocks.Capitalization");
  properties._availableText =
      &MakeMarketStat(*root, "AvailableShares", -980, "Investments.Stocks.AvailableShares");
  properties._buyButton = &MakeCaptionButton(*root, "BuyButton", {{0.5f, 1}, {0, -1120}, {700, 130}, {0.5f, 1}},
                                             "Investments.Trade.Buy", palette::Gold, 46);
  return properties;
}

// The panel for a holding: the shared parts plus the value held, the share of the company with its
// bar, and both buying and selling.
Items::MyStockProperties& BuildMyStockProperties(engine::GameObject& section) {
  const PanelParts panel = MakePanel(section, "MyStockProperties");
  engine::GameObject* root = panel.root;
  auto& properties = root->AddComponent<Items::MyStockProperties>();
  properties._view = panel.view;
  // Fits against the difference text: that text is 360 wide and ends 60 from the right edge, so it
  // begins at 420, where the arrow ends. Both are centred at -156.
  properties._arrowImage = &MakeIcon(*root, "Arrow", {{1, 1}, {-420, -134}, {44, 44}, {1, 1}}, palette::TextLight, "");
  properties._totalValueText = &MakeMarketStat(*root, "TotalValue", -900, "Investments.Stocks.TotalValue");
  properties._companyShareText = &MakeMarketStat(*root, "CompanyShare", -980, "Investments.Stocks.Held");
  MakeImage(*root, "ShareTrack", {{0.5f, 1}, {0, -1060}, {940, 28}, {0.5f, 1}}, palette::GoldTrack);
  // A sibling of the track with the same place and size, created after it so that it is drawn on
  // top. Swapping the two would hide the fill.
  ui::Image& fill = MakeImage(*root, "ShareFill", {{0.5f, 1}, {0, -1060}, {940, 28}, {0.5f, 1}}, palette::Gold);
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  properties._fillImage = &fill;
  // The two buttons are 440 wide and centred 240 to either side, so buy covers -460 to -20 and
  // sell 20 to 460, with a gap of 40 between them.
  properties._buyButton = &MakeCaptionButton(*root, "BuyButton", {{0.5f, 1}, {-240, -1140}, {440, 130}, {0.5f, 1}},
                                             "Investments.Trade.Buy", palette::Gold, 46);
  properties._sellButton = &MakeCaptionButton(*root, "SellButton", {{0.5f, 1}, {240, -1140}, {440, 130}, {0.5f, 1}},
                                              "Investments.Trade.Sell", palette::SellRed, 46);
  return properties;
}

}  // namespace

// Needs parts.installer._myShares to be set beforehand, as it is dereferenced below without a
// test.
void BuildStockMarket(MainSceneParts& parts) {
  // Without the investments tab nothing of this is made: no section, no market component, and
  // neither catalogue is loaded.
  if (!parts.investments.content) return;
  engine::GameObject& section = AddInvestmentsSection(parts, "Stocks", "Investments.Section.Stocks");
  DIInstallers::BindInstaller& installer = parts.installer;
  installer._stockCatalog = engine::Resources::Load<Items::StockCatalog>(Items::kStockCatalogPath);
  // The crypto catalogue is loaded here as well, although this section shows only stocks, so the
  // installer's field for it depends on this function running.
  installer._cryptoCatalog = engine::Resources::Load<Items::CryptoCatalog>(Items::kCryptoCatalogPath);

  // The portfolio's summary: its value, its dividends per hour and its change.
  ui::Image& summary = MakeImage(section, "Portfolio", {{0.5f, 1}, {0, -10}, {kRowWidth, 220}, {0.5f, 1}}, palette::Panel);
  engine::GameObject& s = summary.gameObject();
  MakeCaption(s, "ValueLabel", {{0, 1}, {200, -20}, {380, 50}, {0, 1}}, "Investments.Stocks.Portfolio", 34,
              palette::TextDim, ui::TextAnchor::MiddleLeft);
  // Both amounts show $0.00 until the portfolio component, which gets their pointers below, writes
  // to them.
  ui::Text& value = MakeText(s, "Value", {{0, 1}, {200, -72}, {380, 64}, {0, 1}}, "$0.00", 50, palette::Gold,
                             ui::TextAnchor::MiddleLeft);
  value.bold = true;
  MakeCaption(s, "DividendLabel", {{1, 1}, {-30, -20}, {380, 50}, {1, 1}}, "Investments.Stocks.DividendsPerHour", 34,
              palette::TextDim, ui::TextAnchor::MiddleRight);
  ui::Text& dividend = MakeText(s, "Dividend", {{1, 1}, {-30, -72}, {380, 64}, {1, 1}}, "$0.00", 50, palette::Green,
                                ui::TextAnchor::MiddleRight);
  dividend.bold = true;
  // Centred 90 to the right with a width of 780, it covers 200 to 980 of the card, so its left
  // edge lines up with the value above.
  ui::Text& change = MakeText(s, "Change", {{0.5f, 0}, {90, 24}, {780, 56}, {0.5f, 0}}, "", 38, palette::TextLight);
  change.bold = true;
  // Its parent is the summary card, not the section, so -35 counts from the card's top.
  const SpecialistButtonParts specialist = BuildScreenSpecialistButton(s, -35);

  // The holdings.
  MakeCaption(section, "MySharesTitle", {{0.5f, 1}, {0, -246}, {kRowWidth, 56}, {0.5f, 1}}, "Investments.Stocks.MyShares",
              42, palette::Gold, ui::TextAnchor::MiddleLeft);
  engine::GameObject& holdingsView = MakeRect(section, "MyShares", {{0.5f, 1}, {0, -310}, {kRowWidth, 300}, {0.5f, 1}});
  // The rows' parent is the object MakeScrollList returns, not the view around it; the view only
  // sets the visible area.
  engine::GameObject& holdingsList = MakeScrollList(holdingsView, 12).gameObject();
  // Lies over the top of the holdings view, from -330 to -450, so it would cover rows if both were
  // shown. Its object goes to the portfolio as _emptyListObject.
  ui::Text& empty = MakeCaption(section, "NoShares", {{0.5f, 1}, {0, -330}, {900, 120}, {0.5f, 1}},
                                "Investments.Stocks.NoShares", 36, palette::TextDim);

  // The market, with its sorts.
  MakeCaption(section, "MarketTitle", {{0, 1}, {40, -630}, {400, 60}, {0, 1}}, "Investments.Stocks.Market", 42,
              palette::Gold, ui::TextAnchor::MiddleLeft);
  // The inset of 710 starts the list below the title, which ends at -690, and below the sort
  // buttons beside it.
  engine::GameObject& marketView = MakeFill(section, "Market", 40, 40, 10, 710);
  engine::GameObject& marketList = MakeScrollList(marketView, 12).gameObject();

  // The portfolio gets its row template and list before the market object exists, so both are in
  // place whenever the market hands it a holding.
  Items::MyShares& shares = *parts.installer._myShares;
  shares._myStockTemplate = MyStockTemplate();
  shares._listParent = &holdingsList;
  shares._portfolioText = &value;
  shares._dividendText = &dividend;
  shares._changeText = &change;
  shares._emptyListObject = &empty.gameObject();
  shares._specialistButton = specialist.button;
  shares._specialistIcon = specialist.icon;

  // On an object of its own, created after the portfolio's, so that the portfolio is awake to
  // receive the holdings the market restores at its creation.
  auto& market = parts.scene->CreateGameObject("StockMarket").AddComponent<Items::StockMarket>();
  market._stockTemplate = StockTemplate();
  market._listParent = &marketList;
  // The link runs from the market to the portfolio; the portfolio gets no pointer back here.
  market._myShares = &shares;

  using Sort = MarketSort<Items::StockMarket>;
  // Each entry joins an object name, a text key and the StockMarket method to call on the market.
  // Another sort needs an entry here, a text for its key and a method of the same signature.
  const Sort sorts[] = {{"SortByDividend", "Investments.Stocks.SortDividend", &Items::StockMarket::SortByHighestDividend},
                        {"SortByPrice", "Investments.Stocks.SortPrice", &Items::StockMarket::SortByCheapFirst},
                        {"SortByValue", "Investments.Stocks.SortCapitalization",
                         &Items::StockMarket::SortByHighestCapitalization}};
  MakeSortButtons<Items::StockMarket>(section, market, sorts, -632);

  // The panels above everything of the section.
  market._stockProperties = &BuildStockProperties(section);
  // Each panel goes to the component whose rows it details: the market's stocks to the market, the
  // holdings to the portfolio.
  shares._myStockProperties = &BuildMyStockProperties(section);
  // Sits on the section while the market lives on an object of its own, so it has to be given the
  // pointer.
  section.AddComponent<Items::StockMarketOpenEvents>()._market = &market;
}

}  // namespace scenes
