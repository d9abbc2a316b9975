/*
 * Keeps how many coins of one kind the player holds and paints that holding's row from the
 * Cryptocurrency it was given. Initialize binds the coin and must come first, since without it
 * selling and painting do nothing. BuySomeCoins and SellSomeCoins change the count and announce it
 * over the signal bus, while UpdateDifference repaints after a price change without firing a
 * signal. The coin is read through a plain pointer that the row does not delete.
 */
#include "assets/crypto/my_coin.h"

#include "core/format/format_utility.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "platform/localization/localization.h"
#include "platform/text/number_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Items {

using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {
// Lives as long as the program, because the two icon getters return a reference even when the row
// has no image.
const std::string kNoSprite;
}  // namespace

void MyCoin::Initialize(Cryptocurrency* coin) {
  _currentCoin = coin;
  if (!coin) return;
  if (coin->Config()) _currency = coin->Config()->Currency;
  if (_iconImage) _iconImage->SetSprite(coin->Icon());
  ShowNames();
  UpdateDifference();
}

void MyCoin::ShowNames() {
  // ShowNames is its own listener, so the stored id keeps a language change from adding a second
  // one. The destructor has to remove it, because the lambda holds this.
  if (!_languageListener)
    _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { ShowNames(); });
  if (!_currentCoin) return;
  if (_fullNameText) _fullNameText->SetText(_currentCoin->DisplayName());
  if (_shortNameText) _shortNameText->SetText(_currentCoin->DisplayTicker());
}

MyCoin::~MyCoin() {
  if (_languageListener) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
}

float MyCoin::Value() const {
  return _currentCoin ? _currentCoin->Price() * static_cast<float>(_buyedCoinsAmount) : 0.0f;
}

void MyCoin::BuySomeCoins(int64_t count) {
  _buyedCoinsAmount += count;
  SignalBus<SignalBusLogic::EventArgs>::Fire(SignalNames::UPDATE_COINS_PORTFOLIO);
  UpdateMyCoinInfo();
}

bool MyCoin::SellSomeCoins(int64_t coinCount) {
  if (!_currentCoin || coinCount <= 0 || coinCount > _buyedCoinsAmount) return false;
  // The count drops before any signal goes out, so a listener that adds up Value() meets the
  // reduced holding: selling 3 of 10 coins at 2.00 leaves 14.00.
  _buyedCoinsAmount -= coinCount;
  _currentCoin->ReturnSomeCoins(coinCount);
  SignalBus<SignalBusLogic::EventArgs>::Fire(SignalNames::UPDATE_COINS_PORTFOLIO);
  if (_buyedCoinsAmount <= 0)
    SignalBus<SignalBusLogic::SignalArgs<int>>::Fire(SignalNames::REMOVE_COIN,
                                                     SignalBusLogic::SignalArgs<int>(_currentCoin->Id()));
  UpdateMyCoinInfo();
  return true;
}

void MyCoin::UpdateMyCoinInfo() {
  if (!_currentCoin) return;
  if (_amountText) _amountText->SetText(text::Format(static_cast<double>(_buyedCoinsAmount), "N2"));
  if (_priceText) _priceText->SetText(Extensions::FormatUtility::FormatWithMetricSuffix(Value(), "N2", "$"));
}

void MyCoin::UpdateDifference() {
  if (!_currentCoin) return;
  // The label keeps showing the holding's value, now at the new price: a unit price in its place
  // would read as the holding's worth.
  UpdateMyCoinInfo();
  if (_differenceText) {
    _differenceText->SetText(_currentCoin->Difference());
    _differenceText->SetColor(_currentCoin->DifferenceColor());
  }
  if (_stateImage) _stateImage->SetSprite(_currentCoin->CoinState());
  if (_arrowImage) _arrowImage->SetSprite(_currentCoin->ArrowStateCoin());
}

const std::string& MyCoin::ArrowIcon() const { return _arrowImage ? _arrowImage->sprite() : kNoSprite; }
const std::string& MyCoin::Icon() const { return _iconImage ? _iconImage->sprite() : kNoSprite; }

}  // namespace Items
