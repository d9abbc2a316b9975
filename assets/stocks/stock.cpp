/*
 * Holds a company's price, price history and shares, and draws them in its own row. A stock is
 * filled either from its configuration or from a saved record; afterwards StepPrice moves the
 * price, and UIUpdate puts the result on screen. Shares only change sides between _amount, left on
 * the market, and _ownedAmount, held by the player, so their sum stays the configured supply.
 * Several getters read the row's labels and images directly, which is why the row must be
 * refreshed before anything copies it.
 */
#include "assets/stocks/stock.h"

#include "core/signals/signal_bus.h"
#include "platform/localization/localization.h"
#include "platform/text/number_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Items {

namespace {
const std::string kNoText;
// Returns the label's own string by reference, or the static one when the template has no such
// label.
const std::string& TextOf(const ui::Text* label) { return label ? label->text() : kNoText; }
const std::string& SpriteOf(const ui::Image* image) { return image ? image->sprite() : kNoText; }
}  // namespace

void Stock::FollowLanguage() {
  // Both ways of filling the stock call this, and the id check keeps it to one listener that
  // OnDestroy can remove.
  if (_languageListener) return;
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] {
    if (_nameText) _nameText->SetText(DisplayName());
    CheckStockAmount();
  });
}

void Stock::OnDestroy() {
  if (_languageListener) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

// Before the stock is filled _amount is 0 and the text says unavailable; Initialize and
// InitializeData set it again once the amount is known.
void Stock::OnEnable() { CheckStockAmount(); }

void Stock::Initialize(const StockConfig& config) {
  FollowLanguage();
  _config = &config;
  _name = config.Name;
  _icon = config.Icon;
  _capitalization = config.Capitalization;
  _amount = config.Amount;
  _ownedAmount = 0;
  _divestments = config.Divestments;
  // A capitalization of 1,000,000 over 10,000 shares gives 100 before rounding. This is the
  // starting price that FirstGeneratePriceList hands to ListPrices, whose result replaces it.
  _price = RoundPrice(_capitalization / static_cast<float>(_amount));
  FirstGeneratePriceList();
  UIUpdate();
  CheckStockAmount();
}

void Stock::InitializeData(const StockData& stockData, const StockConfig& config) {
  FollowLanguage();
  _config = &config;
  _name = config.Name;
  _icon = config.Icon;
  // A record without an explicit owned amount gives it by subtraction: a supply of 1000 with 700
  // left on the market means 300 owned. The market's part is then worked out again from the
  // current supply, so the two always add up to it.
  const int64_t owned = stockData.HasExplicitOwnedAmount ? stockData.OwnedAmount : config.Amount - stockData.Amount;
  _amount = config.Amount - owned;
  _ownedAmount = owned;
  if (stockData.ShouldRegenerateMarketData) {
    InitializeMarketDataFromConfig();
  } else {
    _capitalization = stockData.Capitalization;
    _divestments = stockData.Divestments;
    _price = stockData.Price;
    _prices.Assign(stockData.PricesForTwoHour);
    _minPrice = stockData.MinPrice;
    _maxPrice = stockData.MaxPrice;
  }
  UIUpdate();
  CheckStockAmount();
  // Has to come last, because listeners of the signal receive this stock and may copy its price,
  // texts and images at once.
  RestoreOwnedStocks();
}

void Stock::RestoreOwnedStocks() {
  if (_ownedAmount <= 0) return;
  using Args = SignalBusLogic::SignalArgs<Stock*, int64_t>;
  // The counts are already set, so the signal announces the held shares without moving any.
  SignalBusLogic::SignalBus<Args>::Fire(SignalBusLogic::SignalNames::BUY_STOCK, Args(this, _ownedAmount));
  CheckStockAmount();
}

void Stock::FirstGeneratePriceList() {
  _price = ListPrices(*_config, _price, _prices, _minPrice, _maxPrice);
  _capitalization = _price * static_cast<float>(_amount);
}

void Stock::InitializeMarketDataFromConfig() {
  _capitalization = _config->Capitalization;
  _divestments = _config->Divestments;
  // Divides by the whole supply rather than _amount, so shares the player already owns do not
  // raise the starting price.
  _price = RoundPrice(_config->Capitalization / static_cast<float>(_config->Amount));
  FirstGeneratePriceList();
}

void Stock::UpdatePriceInGame() {
  StepPrice();
  UIUpdate();
}

void Stock::StepPrice() {
  if (!_config) return;
  // A step needs at least two prices in the history; with none or one, the market data is built
  // anew from the configuration.
  if (_prices.size() > 1) {
    _price = StepPrices(*_config, _price, _prices, _minPrice, _maxPrice);
    _capitalization = _price * static_cast<float>(_amount);
  } else {
    InitializeMarketDataFromConfig();
  }
}

bool Stock::BuyStock(int64_t count) {
  // The check keeps both counts from going below zero, and a purchase of exactly _amount is
  // allowed and empties the market.
  if (count <= 0 || _amount < count) return false;
  _amount -= count;
  _ownedAmount += count;
  CheckStockAmount();
  return true;
}

bool Stock::ReturnShares(int64_t count) {
  if (count <= 0 || _ownedAmount < count) return false;
  _amount += count;
  _ownedAmount -= count;
  CheckStockAmount();
  return true;
}

void Stock::UIUpdate() {
  if (_iconImage) _iconImage->SetSprite(_icon);
  if (_nameText) _nameText->SetText(DisplayName());
  if (_priceText) _priceText->SetText("$ " + text::Format(static_cast<double>(_price), "N2"));
  UpdateDifference();
}

void Stock::UpdateDifference() {
  const PriceChange change = ChangeOf(_prices);
  _differencePrice = change.difference;
  // ShowChange fills the indicator and returns its colour, which is kept because the holding rows
  // ask for it through DifferenceColor.
  _differenceColor = ShowChange(_change, change, "%");
}

void Stock::CheckStockAmount() {
  if (!_availableText) return;
  _availableText->SetText(
      loc::GetText(_amount <= 0 ? "Investments.Stock.NonAvailable" : "Investments.Stock.Available"));
}

std::string Stock::DisplayName() const {
  // Falls back to _name when there is no configuration, no key or no text for the key.
  return _config && !_config->NameKey.empty() && loc::Localization::Current().HasText(_config->NameKey)
             ? loc::GetText(_config->NameKey)
             : _name;
}

const std::string& Stock::StateStock() const { return SpriteOf(_change.stateImage); }
const std::string& Stock::ArrowStateStock() const { return SpriteOf(_change.arrowImage); }
const std::string& Stock::AvailableText() const { return TextOf(_availableText); }
const std::string& Stock::Difference() const { return TextOf(_change.differenceText); }
const std::string& Stock::PriceText() const { return TextOf(_priceText); }

StockData Stock::ToData() const {
  StockData data;
  data.Id = _id;
  data.Name = _config ? _config->Name : _name;
  data.Capitalization = _capitalization;
  data.Amount = _amount;
  data.OwnedAmount = _ownedAmount;
  data.Divestments = _divestments;
  data.Price = _price;
  data.PricesForTwoHour = _prices.ToVector();
  data.MinPrice = _minPrice;
  data.MaxPrice = _maxPrice;
  // Tells InitializeData to take OwnedAmount as written instead of deriving it from the supply.
  data.HasExplicitOwnedAmount = true;
  return data;
}

// Strict comparisons make equal stocks come before neither each other, as std::sort requires;
// using >= or <= here would break the sort.
bool ComesBefore(StockOrder order, const Stock& a, const Stock& b) {
  switch (order) {
    case StockOrder::HighestDividend:
      return a.Divestments() > b.Divestments();
    case StockOrder::LowestDividend:
      return a.Divestments() < b.Divestments();
    case StockOrder::CheapFirst:
      return a.Price() < b.Price();
    case StockOrder::ExpensiveFirst:
      return a.Price() > b.Price();
    case StockOrder::HighestCapitalization:
      return a.Capitalization() > b.Capitalization();
    case StockOrder::LowestCapitalization:
      return a.Capitalization() < b.Capitalization();
  }
  return false;
}

}  // namespace Items
