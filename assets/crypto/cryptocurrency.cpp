#include "assets/crypto/cryptocurrency.h"

#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "platform/text/number_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Items {

namespace {
const std::string kNoText;
}  // namespace

void Cryptocurrency::Initialize(const CryptoConfig& config) {
  _config = &config;
  _fullName = config.FullName;
  _shortName = config.ShortName;
  _icon = config.Icon;
  _capitalization = config.Capitalization;
  _amount = config.Amount;
  _price = RoundPrice(_capitalization / static_cast<float>(_amount));
  if (_fullNameText) _fullNameText->SetText(_fullName);
  if (_shortNameText) _shortNameText->SetText(_shortName);
  if (_iconImage) _iconImage->SetSprite(_icon);
  FirstGeneratePriceList();
  TextUpdate();
}

void Cryptocurrency::InitFromData(const CryptocurrencyData& data, const CryptoConfig& config) {
  _config = &config;
  _fullName = config.FullName;
  _shortName = config.ShortName;
  _icon = data.Icon;
  _capitalization = data.Capitalization;
  _amount = data.Amount;
  TotalEarning = data.TotalEarning;
  _prices.Assign(data.PricesForTwoHour);
  _minPrice = data.MinPrice;
  _maxPrice = data.MaxPrice;
  _price = RoundPrice(data.Price);
  if (_fullNameText) _fullNameText->SetText(_fullName);
  if (_shortNameText) _shortNameText->SetText(_shortName);
  if (_iconImage) _iconImage->SetSprite(_icon);
  TextUpdate();
  CheckInitializedData(data.Amount, config.Amount);
}

void Cryptocurrency::CheckInitializedData(int64_t currentAmount, int64_t startAmount) {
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
  _capitalization = _price * static_cast<float>(_amount);
  TextUpdate();
}

void Cryptocurrency::ReturnSomeCoins(int64_t stockCount) {
  _amount += stockCount;
  TotalEarning += _price * static_cast<float>(stockCount);
  SignalBusLogic::SignalBus<SignalBusLogic::EventArgs>::Fire(SignalBusLogic::SignalNames::UPDATE_TOTAL_EARNING_CRYPTO_FROM);
}

void Cryptocurrency::TextUpdate() {
  if (_priceText) _priceText->SetText("$ " + text::Format(static_cast<double>(_price), "N2"));
  const PriceChange change = ChangeOf(_prices);
  _differencePrice = change.difference;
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
