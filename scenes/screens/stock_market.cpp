// The Investments tab's stock section: the portfolio's summary and holdings, the market list with
// its sort buttons, and the two detail panels with their price charts.
#include "assets/markets/market_configs.h"
#include "assets/markets/price_chart.h"
#include "assets/stocks/my_shares.h"
#include "assets/stocks/my_stock.h"
#include "assets/stocks/stock.h"
#include "assets/stocks/stock_market.h"
#include "assets/stocks/stock_properties.h"
#include "platform/charts/chart_view.h"
#include "platform/engine/resources.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

using namespace build;

namespace {

constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 132;
constexpr float kIconSize = 96;
const engine::Color kChartLine = engine::Color::FromRgba8(240, 190, 60);
const engine::Color kChartFoot = engine::Color::FromRgba8(240, 190, 60, 0);
const engine::Color kChartGrid = engine::Color::FromRgba8(255, 255, 255, 40);

Items::ChangeIndicatorView ChangeIndicator(engine::GameObject& row) {
  Items::ChangeIndicatorView change;
  change.arrowImage = &MakeIcon(row, "Arrow", {{1, 0}, {-250, 22}, {44, 44}, {1, 0}}, palette::TextLight, "");
  change.stateImage = &MakeIcon(row, "State", {{0, 0.5f}, {kIconSize + 40, -30}, {40, 40}, {0, 0.5f}}, palette::TextDim, "");
  change.differenceText =
      &MakeText(row, "Difference", {{1, 0}, {-24, 18}, {220, 52}, {1, 0}}, "", 38, palette::TextLight,
                ui::TextAnchor::MiddleRight);
  // Bold, so that the market's red and green read on the panel as large text does.
  change.differenceText->bold = true;
  change.upArrow = "Icons/Markets/ArrowUp";
  change.downArrow = "Icons/Markets/ArrowDown";
  change.upState = "Icons/Markets/StateUp";
  change.downState = "Icons/Markets/StateDown";
  return change;
}

// What a market row and a holding row share: the card, the logo, the name, the availability
// and the price on the right.
struct RowParts {
  ui::Button* button = nullptr;
  ui::Image* icon = nullptr;
  ui::Text* name = nullptr;
  ui::Text* available = nullptr;
  ui::Text* price = nullptr;
};
RowParts MakeRowCard(engine::GameObject& root) {
  root.rectTransform()->sizeDelta = {kRowWidth, kRowHeight};
  ui::Image& background = root.AddComponent<ui::Image>();
  background.SetColor(palette::Panel);
  RowParts row;
  row.button = &root.AddComponent<ui::Button>();
  row.button->targetGraphic = &background;
  row.icon = &MakeIcon(root, "Icon", {{0, 0.5f}, {24, 0}, {kIconSize, kIconSize}, {0, 0.5f}}, palette::Gold, "");
  row.name = &MakeText(root, "Name", {{0, 1}, {kIconSize + 40, -14}, {520, 60}, {0, 1}}, "", 42, palette::TextLight,
                       ui::TextAnchor::MiddleLeft);
  row.name->wrap = false;
  row.available = &MakeText(root, "Available", {{0, 0}, {kIconSize + 90, 18}, {380, 48}, {0, 0}}, "", 34,
                            palette::TextDim, ui::TextAnchor::MiddleLeft);
  row.price = &MakeText(root, "Price", {{1, 1}, {-24, -14}, {330, 60}, {1, 1}}, "", 44, palette::Gold,
                        ui::TextAnchor::MiddleRight);
  row.price->bold = true;
  return row;
}

engine::Prefab StockTemplate() {
  return engine::Prefab{"Stock", [](engine::GameObject& root) {
                          const RowParts parts = MakeRowCard(root);
                          auto& stock = root.AddComponent<Items::Stock>();
                          stock._stockButton = parts.button;
                          stock._iconImage = parts.icon;
                          stock._nameText = parts.name;
                          stock._availableText = parts.available;
                          stock._priceText = parts.price;
                          stock._change = ChangeIndicator(root);
                        }};
}

engine::Prefab MyStockTemplate() {
  return engine::Prefab{"MyStock", [](engine::GameObject& root) {
                          const RowParts parts = MakeRowCard(root);
                          const Items::ChangeIndicatorView change = ChangeIndicator(root);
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

// A label and its value on one line of a panel.
ui::Text& MakeStat(engine::GameObject& parent, const std::string& name, float y, const std::string& key) {
  MakeCaption(parent, name + "Label", {{0.5f, 1}, {-230, y}, {520, 60}, {0.5f, 1}}, key, 38, palette::TextDim,
              ui::TextAnchor::MiddleLeft);
  return MakeText(parent, name, {{0.5f, 1}, {250, y}, {440, 60}, {0.5f, 1}}, "", 42, palette::TextLight,
                  ui::TextAnchor::MiddleRight);
}

// What both detail panels share: the backdrop over the section, the header, the chart and the
// dividend.
struct PanelParts {
  engine::GameObject* root = nullptr;
  Items::StockPanelView view;
};
PanelParts MakePanel(engine::GameObject& section, const std::string& name) {
  ui::Image& backdrop = MakeImage(section, name, {{0.5f, 0.5f}, {0, 0}, {1080, 1350}}, palette::Background);
  MakeFill(backdrop.gameObject(), "Frame", 24, 24, 24, 24).AddComponent<ui::Image>().SetColor(palette::Panel);
  engine::GameObject& r = backdrop.gameObject();
  PanelParts parts{&r, {}};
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
  MakeCaption(r, "ChartTitle", {{0.5f, 1}, {0, -210}, {960, 50}, {0.5f, 1}}, "Investments.Stocks.LastTwoHours", 34,
              palette::TextDim, ui::TextAnchor::MiddleLeft);
  // The plot, with the y steps at its left and five times under it.
  engine::GameObject& plot = MakeRect(r, "Chart", {{0.5f, 1}, {70, -270}, {820, 480}, {0.5f, 1}});
  auto& view = plot.AddComponent<charts::ChartView>();
  auto& chart = plot.AddComponent<Items::MarketLineChart>();
  chart._chart = &view;
  chart._lineColor = kChartLine;
  chart._bGColor = kChartFoot;
  chart._gridColor = kChartGrid;
  for (int i = 0; i < 4; ++i)
    chart._yAxisLabels.push_back(&MakeText(plot, "YLabel" + std::to_string(i),
                                           {{0, static_cast<float>(i) / 3}, {-14, 0}, {150, 40}, {1, 0.5f}}, "", 28,
                                           palette::TextDim, ui::TextAnchor::MiddleRight));
  for (int i = 0; i < 5; ++i)
    chart._xAxisLabels.push_back(&MakeText(plot, "XLabel" + std::to_string(i),
                                           {{static_cast<float>(i) / 4, 0}, {0, -14}, {120, 40}, {0.5f, 1}}, "", 28,
                                           palette::TextDim));
  panel.chart = &chart;
  panel.dividendText = &MakeStat(r, "Dividend", -820, "Investments.Stocks.Dividend");
  r.SetActive(false);
  return parts;
}

Items::StockProperties& BuildStockProperties(engine::GameObject& section) {
  const PanelParts panel = MakePanel(section, "StockProperties");
  engine::GameObject* root = panel.root;
  auto& properties = root->AddComponent<Items::StockProperties>();
  properties._view = panel.view;
  properties._capitalizationText = &MakeStat(*root, "Capitalization", -900, "Investments.Stocks.Capitalization");
  properties._availableText = &MakeStat(*root, "AvailableShares", -980, "Investments.Stocks.AvailableShares");
  properties._buyButton = &MakeCaptionButton(*root, "BuyButton", {{0.5f, 1}, {0, -1120}, {700, 130}, {0.5f, 1}},
                                             "Investments.Trade.Buy", palette::Gold, 46);
  return properties;
}

Items::MyStockProperties& BuildMyStockProperties(engine::GameObject& section) {
  const PanelParts panel = MakePanel(section, "MyStockProperties");
  engine::GameObject* root = panel.root;
  auto& properties = root->AddComponent<Items::MyStockProperties>();
  properties._view = panel.view;
  properties._arrowImage = &MakeIcon(*root, "Arrow", {{1, 1}, {-420, -134}, {44, 44}, {1, 1}}, palette::TextLight, "");
  properties._totalValueText = &MakeStat(*root, "TotalValue", -900, "Investments.Stocks.TotalValue");
  properties._companyShareText = &MakeStat(*root, "CompanyShare", -980, "Investments.Stocks.Held");
  MakeImage(*root, "ShareTrack", {{0.5f, 1}, {0, -1060}, {940, 28}, {0.5f, 1}}, palette::GoldTrack);
  ui::Image& fill = MakeImage(*root, "ShareFill", {{0.5f, 1}, {0, -1060}, {940, 28}, {0.5f, 1}}, palette::Gold);
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  properties._fillImage = &fill;
  properties._buyButton = &MakeCaptionButton(*root, "BuyButton", {{0.5f, 1}, {-240, -1140}, {440, 130}, {0.5f, 1}},
                                             "Investments.Trade.Buy", palette::Gold, 46);
  properties._sellButton = &MakeCaptionButton(*root, "SellButton", {{0.5f, 1}, {240, -1140}, {440, 130}, {0.5f, 1}},
                                              "Investments.Trade.Sell", palette::SellRed, 46);
  return properties;
}

}  // namespace

void BuildStockMarket(MainSceneParts& parts) {
  if (!parts.investments.content) return;
  engine::GameObject& section = AddInvestmentsSection(parts, "Stocks", "Investments.Section.Stocks");
  DIInstallers::BindInstaller& installer = parts.installer;
  installer._stockCatalog = engine::Resources::Load<Items::StockCatalog>(Items::kStockCatalogPath);
  installer._cryptoCatalog = engine::Resources::Load<Items::CryptoCatalog>(Items::kCryptoCatalogPath);

  // The portfolio's summary: its value, its dividends per hour and its change.
  ui::Image& summary = MakeImage(section, "Portfolio", {{0.5f, 1}, {0, -10}, {kRowWidth, 220}, {0.5f, 1}}, palette::Panel);
  engine::GameObject& s = summary.gameObject();
  MakeCaption(s, "ValueLabel", {{0, 1}, {200, -20}, {380, 50}, {0, 1}}, "Investments.Stocks.Portfolio", 34,
              palette::TextDim, ui::TextAnchor::MiddleLeft);
  ui::Text& value = MakeText(s, "Value", {{0, 1}, {200, -72}, {380, 64}, {0, 1}}, "$0.00", 50, palette::Gold,
                             ui::TextAnchor::MiddleLeft);
  value.bold = true;
  MakeCaption(s, "DividendLabel", {{1, 1}, {-30, -20}, {380, 50}, {1, 1}}, "Investments.Stocks.DividendsPerHour", 34,
              palette::TextDim, ui::TextAnchor::MiddleRight);
  ui::Text& dividend = MakeText(s, "Dividend", {{1, 1}, {-30, -72}, {380, 64}, {1, 1}}, "$0.00", 50, palette::Green,
                                ui::TextAnchor::MiddleRight);
  dividend.bold = true;
  ui::Text& change = MakeText(s, "Change", {{0.5f, 0}, {90, 24}, {780, 56}, {0.5f, 0}}, "", 38, palette::TextLight);
  change.bold = true;
  const SpecialistButtonParts specialist = BuildScreenSpecialistButton(s, -35);

  // The holdings.
  MakeCaption(section, "MySharesTitle", {{0.5f, 1}, {0, -246}, {kRowWidth, 56}, {0.5f, 1}}, "Investments.Stocks.MyShares",
              42, palette::Gold, ui::TextAnchor::MiddleLeft);
  engine::GameObject& holdingsView = MakeRect(section, "MyShares", {{0.5f, 1}, {0, -310}, {kRowWidth, 300}, {0.5f, 1}});
  engine::GameObject& holdingsList = MakeScrollList(holdingsView, 12).gameObject();
  ui::Text& empty = MakeCaption(section, "NoShares", {{0.5f, 1}, {0, -330}, {900, 120}, {0.5f, 1}},
                                "Investments.Stocks.NoShares", 36, palette::TextDim);

  // The market, with its sorts.
  MakeCaption(section, "MarketTitle", {{0, 1}, {40, -630}, {400, 60}, {0, 1}}, "Investments.Stocks.Market", 42,
              palette::Gold, ui::TextAnchor::MiddleLeft);
  engine::GameObject& marketView = MakeFill(section, "Market", 40, 40, 10, 710);
  engine::GameObject& marketList = MakeScrollList(marketView, 12).gameObject();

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
  market._myShares = &shares;

  struct Sort {
    const char* name;
    const char* key;
    void (Items::StockMarket::*sort)();
  };
  const Sort sorts[] = {{"SortByDividend", "Investments.Stocks.SortDividend", &Items::StockMarket::SortByHighestDividend},
                        {"SortByPrice", "Investments.Stocks.SortPrice", &Items::StockMarket::SortByCheapFirst},
                        {"SortByValue", "Investments.Stocks.SortCapitalization",
                         &Items::StockMarket::SortByHighestCapitalization}};
  float x = 0;
  for (const Sort& sort : sorts) {
    ui::Button& button = MakeCaptionButton(section, sort.name, {{1, 1}, {-40 - x, -632}, {190, 60}, {1, 1}}, sort.key,
                                           palette::PanelLight, 30);
    button.onClick.AddListener([ref = engine::Ref<Items::StockMarket>(&market), call = sort.sort] {
      if (ref) (ref.get()->*call)();
    });
    x += 206;
  }

  // The panels above everything of the section.
  market._stockProperties = &BuildStockProperties(section);
  shares._myStockProperties = &BuildMyStockProperties(section);
  section.AddComponent<Items::StockMarketOpenEvents>()._market = &market;
}

}  // namespace scenes
