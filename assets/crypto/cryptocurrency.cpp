/*
 * Holds one coin's market figures and shows them on its row. Initialize starts a coin from its
 * catalog entry, while InitFromData restores it from a record and regenerates the history when the
 * saved figures cannot be used; UpdatePriceInGame then moves the price step by step. Generating
 * and stepping both recompute the capitalization as price times the coins left on the market.
 * Coins held at a restore and changed earnings are announced by signals, so the row knows neither
 * the holdings nor the exchange.
 */
#include "assets/crypto/cryptocurrency.h"

#include <cmath>

#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/text/number_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Items {

namespace {
// The text getters return references, so a missing widget needs a string that outlives the call.
const std::string kNoText;

// A coin with short name "ABC" is looked up as "Investments.Crypto.Coin.ABC"; without such a key
// its catalog name is shown.
std::string TextOrDefault(const std::string& key, const std::string& fallback) {
  return loc::Localization::Current().HasText(key) ? loc::GetText(key) : fallback;
}
}  // namespace

std::string Cryptocurrency::DisplayName() const {
  return TextOrDefault("Investments.Crypto.Coin." + _shortName, _fullName);
}
std::string Cryptocurrency::DisplayTicker() const {
  return TextOrDefault("Investments.Crypto.Ticker." + _shortName, _shortName);
}

void Cryptocurrency::ShowNames() {
  // The listener calls this same method, so the check keeps each language change from adding
  // another one.
  if (!_languageListener)
    _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { ShowNames(); });
  if (_fullNameText) _fullNameText->SetText(DisplayName());
  if (_shortNameText) _shortNameText->SetText(DisplayTicker());
}

Cryptocurrency::~Cryptocurrency() {
  // The listener captures this and would otherwise be called on a destroyed coin.
  if (_languageListener) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
}

void Cryptocurrency::Initialize(const CryptoConfig& config) {
  // Only a pointer is kept, so the catalog entry must outlive the coin.
  _config = &config;
  _fullName = config.FullName;
  _shortName = config.ShortName;
  _icon = config.Icon;
  _capitalization = config.Capitalization;
  _amount = config.Amount;
  // A capitalization of 1,000,000 over 200,000 coins gives a starting price of 5, which seeds the
  // generated history.
  _price = RoundPrice(_capitalization / static_cast<float>(_amount));
  ShowNames();
  if (_iconImage) _iconImage->SetSprite(_icon);
  FirstGeneratePriceList();
  TextUpdate();
}

void Cryptocurrency::InitFromData(const CryptocurrencyData& data, const CryptoConfig& config) {
  _config = &config;
  _fullName = config.FullName;
  _shortName = config.ShortName;
  // The saved resource path is kept in the file for older readers but never loaded.
  _icon = config.Icon;
  // Set before the branch below, because regenerating the history multiplies the price by this
  // amount.
  _amount = data.Amount;
  // One figure that is not finite would spoil the exchange's sum over all coins, so it restarts at
  // 0.
  TotalEarning = std::isfinite(data.TotalEarning) ? data.TotalEarning : 0;
  if (HasUsableMarketData(data)) {
    _capitalization = data.Capitalization;
    _prices.Assign(data.PricesForTwoHour);
    _minPrice = data.MinPrice;
    _maxPrice = data.MaxPrice;
    _price = RoundPrice(data.Price);
  } else {
    // A history that cannot step or show its change: the market data start again from the entry,
    // the coins held stay held.
    engine::Log::WarningFormat("Coin market data for '{0}' is invalid and will be regenerated.", config.FullName);
    // Divides by the full supply, not the coins left. With a capitalization of 1000, a supply of
    // 100 and 40 left, the price is 10, not 25, so held coins do not raise it.
    _price = RoundPrice(config.Capitalization / static_cast<float>(config.Amount));
    FirstGeneratePriceList();
  }
  ShowNames();
  if (_iconImage) _iconImage->SetSprite(_icon);
  TextUpdate();
  // Comes last because it may fire a signal carrying this coin, whose figures and texts must be
  // complete by then.
  CheckInitializedData(data.Amount, config.Amount);
}

// Finiteness is tested before the order of min and max, since a comparison with NaN is false and
// would let it pass. One bad price rejects the whole history.
bool Cryptocurrency::HasUsableMarketData(const CryptocurrencyData& data) {
  const auto positive = [](float value) { return std::isfinite(value) && value > 0; };
  if (!positive(data.Price) || !positive(data.MinPrice) || !positive(data.MaxPrice) || data.MinPrice > data.MaxPrice ||
      !std::isfinite(data.Capitalization) || data.Capitalization < 0 || data.PricesForTwoHour.size() < 2)
    return false;
  for (float price : data.PricesForTwoHour)
    if (!positive(price)) return false;
  return true;
}

void Cryptocurrency::CheckInitializedData(int64_t currentAmount, int64_t startAmount) {
  // Coins missing from the market are the player's: a supply of 1000 with 940 left announces 60
  // held.
  if (currentAmount < startAmount) {
    using Args = SignalBusLogic::SignalArgs<Cryptocurrency*, int64_t>;
    SignalBusLogic::SignalBus<Args>::Fire(SignalBusLogic::SignalNames::BUY_COINS,
                                          Args(this, startAmount - currentAmount));
  }
  _differenceColor = ShowChange(_change, ChangeOf(_prices), "% ");
}

void Cryptocurrency::FirstGeneratePriceList() {
  _price = ListPrices(*_config, _price, _prices, _minPrice, _maxPrice);
  _capitalization = _price * static_cast<float>(_amount);
}

void Cryptocurrency::UpdatePriceInGame() {
  if (!_config) return;
  _price = StepPrices(*_config, _price, _prices, _minPrice, _maxPrice);
  // Uses the current market amount, so coins returned since the last step enter the capitalization
  // here.
  _capitalization = _price * static_cast<float>(_amount);
  TextUpdate();
}

void Cryptocurrency::ReturnSomeCoins(int64_t stockCount) {
  _amount += stockCount;
  // The total must grow before the signal, because the exchange's handler reads it to sum all
  // coins. Returning 40 coins at 2.5 adds 100.
  TotalEarning += _price * static_cast<float>(stockCount);
  SignalBusLogic::SignalBus<SignalBusLogic::EventArgs>::Fire(SignalBusLogic::SignalNames::UPDATE_TOTAL_EARNING_CRYPTO_FROM);
}

void Cryptocurrency::TextUpdate() {
  if (_priceText) _priceText->SetText("$ " + text::Format(static_cast<double>(_price), "N2"));
  const PriceChange change = ChangeOf(_prices);
  _differencePrice = change.difference;
  // ShowChange writes the row's widgets and returns the colour; the getters below read the texts
  // and sprites back from those widgets.
  _differenceColor = ShowChange(_change, change, "% ");
}

const std::string& Cryptocurrency::CoinState() const {
  return _change.stateImage ? _change.stateImage->sprite() : kNoText;
}
const std::string& Cryptocurrency::ArrowStateCoin() const {
  return _change.arrowImage ? _change.arrowImage->sprite() : kNoText;
}
const std::string& Cryptocurrency::PriceText() const { return _priceText ? _priceText->text() : kNoText; }
const std::string& Cryptocurrency::Difference() const {
  return _change.differenceText ? _change.differenceText->text() : kNoText;
}

// A restore takes names and icon from the catalog entry, so the Id must match it; Amount is what
// the holding is rebuilt from.
CryptocurrencyData Cryptocurrency::ToData() const {
  CryptocurrencyData data;
  data.Id = _id;
  data.Name = _fullName;
  data.Capitalization = _capitalization;
  data.Amount = _amount;
  data.Price = _price;
  data.PricesForTwoHour = _prices.ToVector();
  data.MinPrice = _minPrice;
  data.MaxPrice = _maxPrice;
  data.Icon = _icon;
  data.TotalEarning = TotalEarning;
  return data;
}

}  // namespace Items
