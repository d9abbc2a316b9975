/*
 * Shows one held stock and keeps the count of shares bought and sold through this row. Initialize
 * binds the row to a Stock and fills the view. From then on its texts and sprites are copies of
 * what the stock row shows, so they have to be taken again after the stock changes. BuySomeShares
 * raises only the local count, while SellSomeStocks lowers it together with the stock's own.
 * IsFullBuyed remembers that a +1 was sent for a complete buy-out, so that a single -1 can take it
 * back.
 */
#include "assets/stocks/my_stock.h"

#include "core/format/format_utility.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Items {

using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {
// Static storage lets ArrowIcon return a reference even when the row has no arrow image.
const std::string kNoSprite;
}  // namespace

void MyStock::Initialize(Stock* stock) {
  // A later Initialize with another stock keeps the same listener, which reads _currentStock when
  // it runs and so follows the new binding.
  if (!_languageListener)
    _languageListener = loc::Localization::Current().LanguageChanged().Add([this] {
      if (_nameText && _currentStock) _nameText->SetText(_currentStock->DisplayName());
      CopyAvailability();
    });
  _currentStock = stock;
  if (!stock) return;
  if (_iconImage) _iconImage->SetSprite(stock->Icon());
  if (_stateImage) _stateImage->SetSprite(stock->StateStock());
  if (_arrowImage) _arrowImage->SetSprite(stock->ArrowStateStock());
  if (_nameText) _nameText->SetText(stock->DisplayName());
  CopyAvailability();
  if (_priceText) _priceText->SetText(Extensions::FormatUtility::FormatWithMetricSuffix(stock->Price(), "N2", "$"));
  if (_differenceText)
    _differenceText->SetText(Extensions::FormatUtility::FormatWithMetricSuffix(stock->DifferencePrice(), "N2", ""));
}

void MyStock::OnEnable() { CopyAvailability(); }

void MyStock::OnDestroy() {
  // The listener captures this, so it has to be removed before the object goes.
  if (_languageListener) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

void MyStock::CopyAvailability() {
  if (_availableText && _currentStock) _availableText->SetText(_currentStock->AvailableText());
}

// Compares with the configured supply, not with Stock::Amount, which is what the market still has:
// of 1000 shares with 400 held, Amount is 600 and the target here stays 1000.
bool MyStock::HoldsWholeSupply() const {
  return _currentStock && _currentStock->Config() && _buyedStockAmount == _currentStock->Config()->Amount;
}

void MyStock::AddMissingShares(int64_t count) {
  // Judges count alone and leaves _buyedStockAmount as it is. The flag set below keeps a following
  // BuySomeShares from counting the same company twice.
  if (_currentStock && _currentStock->Config() && count == _currentStock->Config()->Amount) {
    SignalBus<SignalBusLogic::SignalArgs<int>>::Fire(SignalNames::UPDATE_BUYOUT_COMPANIES,
                                                     SignalBusLogic::SignalArgs<int>(1));
    IsFullBuyed = true;
  }
}

void MyStock::BuySomeShares(int64_t count) {
  _buyedStockAmount += count;
  SignalBus<SignalBusLogic::EventArgs>::Fire(SignalNames::UPDATE_SHARE_PORTFOLIO);
  if (HoldsWholeSupply() && !IsFullBuyed) {
    SignalBus<SignalBusLogic::SignalArgs<int>>::Fire(SignalNames::UPDATE_BUYOUT_COMPANIES,
                                                     SignalBusLogic::SignalArgs<int>(1));
    IsFullBuyed = true;
  }
}

bool MyStock::SellSomeStocks(int64_t stockCount) {
  // Both counts are checked before either changes, so ReturnShares below cannot refuse the sale
  // and the two stay in step.
  if (!_currentStock || stockCount <= 0 || _buyedStockAmount < stockCount || _currentStock->OwnedAmount() < stockCount)
    return false;
  _currentStock->ReturnShares(stockCount);
  _buyedStockAmount -= stockCount;
  using SellArgs = SignalBusLogic::SignalArgs<float, int64_t, int>;
  // Fired after both counts have dropped, so listeners read the new holdings. Selling 4 shares at
  // 2.5 sends 10.0, 4 and the stock's id.
  SignalBus<SellArgs>::Fire(SignalNames::UPDATE_PORTFOLIO_FROM_SELL,
                            SellArgs(_currentStock->Price() * static_cast<float>(stockCount), stockCount,
                                     _currentStock->Id()));
  CheckFullBuy();
  CheckBuyedCount();
  return true;
}

// Needs no look at the count: it runs after a successful sale, which takes at least one share, so
// a full holding is no longer full.
void MyStock::CheckFullBuy() {
  if (!IsFullBuyed) return;
  SignalBus<SignalBusLogic::SignalArgs<int>>::Fire(SignalNames::UPDATE_BUYOUT_COMPANIES,
                                                   SignalBusLogic::SignalArgs<int>(-1));
  IsFullBuyed = false;
}

void MyStock::CheckBuyedCount() {
  if (_buyedStockAmount <= 0 && _currentStock)
    SignalBus<SignalBusLogic::SignalArgs<int>>::Fire(SignalNames::REMOVE_STOCK,
                                                     SignalBusLogic::SignalArgs<int>(_currentStock->Id()));
}

void MyStock::UpdateDifference() {
  if (!_currentStock) return;
  if (_priceText)
    _priceText->SetText(Extensions::FormatUtility::FormatWithMetricSuffix(_currentStock->Price(), "N2", "$"));
  if (_differenceText) {
    _differenceText->SetText(_currentStock->Difference());
    _differenceText->SetColor(_currentStock->DifferenceColor());
  }
  if (_stateImage) _stateImage->SetSprite(_currentStock->StateStock());
  if (_arrowImage) _arrowImage->SetSprite(_currentStock->ArrowStateStock());
}

const std::string& MyStock::ArrowIcon() const { return _arrowImage ? _arrowImage->sprite() : kNoSprite; }

}  // namespace Items
