/*
 * Checks a typed quantity against what the trade allows, shows its total and starts the trade. A
 * change of the field runs ValidateInput and then ValidateButtonInteractable; the first may write
 * the largest allowed quantity back, so the button is judged by the text as it stands afterwards.
 * Derived screens give the item, price and limits through virtual calls. The services found in
 * Construct may be null, so they are tested before use.
 */
#include "assets/markets/trade_screen.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/analytics/analytic_event_names.h"
#include "core/format/format_utility.h"
#include "core/save/save_data_service.h"
#include "core/time/session_service.h"
#include "economy/income/income.h"
#include "economy/passive_income/asset_income.h"
#include "economy/portfolio_income.h"
#include "economy/specialist_popups.h"
#include "economy/wallet/player_wallet.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Items {

using AnalyticEvents::AnalyticEventNames;

// Divides, rounds down, then caps by the supply: a balance of 100 at price 30 gives 3, or 2 when
// the supply is 2.
int64_t AffordableCount(double balance, float price, int64_t supply) {
  // Written as !(price > 0) so that NaN, which fails every comparison, is turned away too.
  if (!(price > 0) || !std::isfinite(price) || supply <= 0) return 0;
  const double quotient = std::floor(balance / static_cast<double>(price));
  if (!(quotient >= 1)) return 0;  // NaN included
  // 2^63 is exact as a double; anything at or above it is beyond every supply anyway.
  if (quotient >= 9223372036854775808.0) return supply;
  // The tests above leave a quotient from 1 to below 2^63, so the cast cannot overflow.
  return std::min(static_cast<int64_t>(quotient), supply);
}

// "12" and "-5" parse; "12a", " 12", "+12", an empty text and a number beyond 64 bits do not.
// Negative values pass through here, so the callers' limits have to deal with them.
std::optional<int64_t> ParseQuantity(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // Reaching the end matters because from_chars stops without an error at the first character that
  // is not a digit.
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

void TradeScreen::Construct(di::Container& c) {
  _wallet = c.TryResolve<PlayerWallet>();
  _analyticEventsService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = c.TryResolve<Services::SessionService>();
  _saveDataService = c.TryResolve<Services::SaveDataService>();
  _shares = c.TryResolve<IDividendIncome>();
  _property = c.TryResolve<IRentalIncome>();
  _companies = c.TryResolve<IPortfolioIncome>();
  _income = c.TryResolve<::Income>();
  _specialistOfferPopup = c.TryResolve<IAP::ISpecialistPopups>();
}

void TradeScreen::Awake() {
  if (_inputField) {
    _inputField->SetContentType(ui::ContentType::IntegerNumber);
    _inputField->SetCharacterLimit(kQuantityCharacters);
    _inputField->onValueChanged.AddListener([this](const std::string& text) {
      ValidateInput(text);
      ValidateButtonInteractable();
    });
  }
  if (_actionButton) _actionButton->onClick.AddListener([this] { ActionButton_Clicked(); });
  if (_maxButton) _maxButton->onClick.AddListener([this] { AutoInputMaxCoinCount(); });
  if (_clearInputButton) _clearInputButton->onClick.AddListener([this] { ClearInputButton_Clicked(); });
}

void TradeScreen::OnDisable() {
  if (_inputField) _inputField->SetText("");
  // An empty text holds no quantity, so the button is switched off to match the cleared field.
  if (_actionButton) _actionButton->SetInteractable(false);
}

// The item is shown first, then the quantity is checked against the current limits, and the
// button's state comes last because the check may have changed the field.
void TradeScreen::Refresh() {
  if (!HasItem()) return;
  ShowItem();
  ValidateInput(_inputField ? _inputField->text() : std::string());
  ValidateButtonInteractable();
}

// Text that does not parse counts as 0 and shows a zero total; it is left in the field, not
// corrected.
void TradeScreen::ValidateInput(const std::string& text) {
  int64_t count = 0;
  if (const std::optional<int64_t> parsed = ParseQuantity(text)) {
    count = *parsed;
    if (HasItem() && NeedsCorrection(count)) {
      AutoInputMaxCoinCount();
      // AutoInputMaxCoinCount has already updated the total, so going on would overwrite it with
      // that of the rejected count.
      return;
    }
  }
  UpdateSummary(count);
}

void TradeScreen::AutoInputMaxCoinCount() {
  if (!HasItem()) return;
  const int64_t max = MaxCount();
  if (_inputField) _inputField->SetText(std::to_string(max));
  UpdateSummary(max);
  ValidateButtonInteractable();
}

void TradeScreen::UpdateSummary(int64_t count) {
  // The same single-precision product that BuyScreen compares with the balance, so the total shown
  // is the cost checked.
  const float total = HasItem() ? Price() * static_cast<float>(count) : 0.0f;
  if (_summaryText) _summaryText->SetText(Extensions::FormatUtility::FormatWithThousandsSeparator(total, "$"));
}

void TradeScreen::ValidateButtonInteractable() {
  if (!_actionButton) return;
  const std::optional<int64_t> count = ParseQuantity(_inputField ? _inputField->text() : std::string());
  // The order of the tests matters: CanTrade may ask for a price, so it runs only with an item and
  // a parsed count.
  _actionButton->SetInteractable(HasItem() && count && CanTrade(*count));
}

void TradeScreen::ClearInputButton_Clicked() {
  EmptyField();
  ValidateButtonInteractable();
}

void TradeScreen::ActionButton_Clicked() {
  if (!_inputField || _inputField->text().empty() || !HasItem()) return;
  // A lone minus sign is not empty yet does not parse, so Trade gets 0 and has to cope with it.
  Trade(ParseQuantity(_inputField->text()).value_or(0));
}

void TradeScreen::ShowMarketItem(const std::string& name, const std::string& icon, const std::string& state,
                                 const std::string& arrow, const std::string& priceText,
                                 const std::string& difference, engine::Color differenceColor) {
  if (_nameText) _nameText->SetText(name);
  if (_iconImage) _iconImage->SetSprite(icon);
  if (_stateImage) _stateImage->SetSprite(state);
  if (_arrowImage) _arrowImage->SetSprite(arrow);
  if (_priceText) _priceText->SetText(priceText);
  if (_differenceText) {
    _differenceText->SetText(difference);
    _differenceText->SetColor(differenceColor);
  }
}

void TradeScreen::EmptyField() {
  if (_inputField) _inputField->SetText("");
}

// A missing service reports 0 for its value, so the four parameters are present in every case.
AnalyticEvents::AnalyticParams TradeScreen::IncomeParams() const {
  return {{AnalyticEventNames::TAP_SESSION_SUMMARY_PARAM_TAP_LEVEL, _income ? _income->CurrentLevel() : 0},
          {AnalyticEventNames::PARAM_REAL_ESTATE_PASSIVE_INCOME_PER_HOUR, _property ? _property->IncomeValue() : 0.0f},
          {AnalyticEventNames::PARAM_STOKS_PASSIVE_INCOME_PER_HOUR, _shares ? _shares->DividendPeriod() : 0.0f},
          {AnalyticEventNames::PARAM_BUSINESS_PASSIVE_INCOME_PER_HOUR,
           _companies ? _companies->GetTotalIncomePerHour() : 0.0f}};
}

int32_t TradeScreen::SessionNumber() const { return _sessionService ? _sessionService->SessionNumber() : 0; }
int32_t TradeScreen::DaysSinceInstall() const { return _sessionService ? _sessionService->DaysSinceInstall() : 0; }

// The event's own parameters keep their order and the incomes follow them; params is a copy, so
// the caller's list stays as it was.
void TradeScreen::LogEvent(const char* name, AnalyticEvents::AnalyticParams params) const {
  if (!_analyticEventsService) return;
  AnalyticEvents::AnalyticParams incomes = IncomeParams();
  params.insert(params.end(), incomes.begin(), incomes.end());
  _analyticEventsService->LogEvent(name, params);
}

void TradeScreen::TryShowSpecialistOffer(const char* businessId, const char* triggerId) const {
  if (_specialistOfferPopup)
    _specialistOfferPopup->TryShowOffer(IAP::Configs::SpecialistType::BusinessAnalyst, businessId, triggerId, true);
}

void TradeScreen::SaveTogether(const std::function<void()>& steps) const {
  // The scope is declared outside the if so that it lives until steps has returned. Without the
  // save service the steps still run, just not grouped.
  std::optional<Services::SaveDataService::TogetherScope> together;
  if (_saveDataService) together.emplace(*_saveDataService);
  steps();
}

// With a balance of 100 and a price of 30, a count of 4 costs 120 and is corrected to MaxCount, 3.
// A missing wallet counts as a balance of 0.
bool BuyScreen::NeedsCorrection(int64_t count) const {
  const float cost = Price() * static_cast<float>(count);
  return (_wallet ? _wallet->BalanceValue() : 0.0) < static_cast<double>(cost) || Supply() < count;
}

int64_t BuyScreen::MaxCount() const {
  return AffordableCount(_wallet ? _wallet->BalanceValue() : 0.0, Price(), Supply());
}

// The count is tested first, so zero and negative quantities never reach the wallet; without a
// wallet nothing can be bought.
bool BuyScreen::CanTrade(int64_t count) const {
  return count >= 1 && _wallet && _wallet->CheckCanBuy(Price() * static_cast<float>(count)) && Supply() >= count;
}

}  // namespace Items
