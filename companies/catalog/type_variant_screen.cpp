/*
 * Runs a purchase from the choice of a variant and a name to the payment and the new business.
 * Initialize sets the kind; in the base class SelectVariant records the price, ValidateInput
 * records the name, and both end in CheckCanBuy, which sets the buy button from CanBuy.
 * BuyBusiness asks CanBuy again, pays through the wallet, hands the name and variant to the
 * portfolio and hides the screens. Disabling the screen clears the choices for its next use.
 * TypeSimpleScreen keeps this flow but takes the base price and needs no variant.
 */
#include "companies/catalog/type_variant_screen.h"

#include <optional>

#include "companies/catalog/business_name_randomizer.h"
#include "companies/portfolio/my_companies.h"
#include "companies/store_fabric_salon/store_fabric_salon_config.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/format/format_utility.h"
#include "core/money/money_movement.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "economy/income/income.h"
#include "economy/passive_income/passive_income.h"
#include "economy/wallet/player_wallet.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/text/filters.h"

namespace Screens {

using AnalyticEvents::AnalyticEventNames;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

namespace {
// "business_opened" shares this parameter with the tap-income events.
constexpr const char* kParamTapLevel = "tap_level";
}  // namespace

// "Joe's Bar!" becomes "Joes Bar". If the pattern does not compile the result is empty, which
// counts as a blank name and keeps the purchase blocked.
std::string CleanBusinessName(std::string_view typed) {
  static const std::optional<text::Regex> kNotLetterDigitOrSpace = text::Regex::Compile(R"([^\p{L}\p{N}\s])");
  return kNotLetterDigitOrSpace ? kNotLetterDigitOrSpace->Replace(typed, "") : std::string();
}

// A pattern that does not compile makes every name blank, so the failure blocks buying instead of
// letting a nameless business through.
bool IsBlankName(std::string_view name) {
  static const std::optional<text::Regex> kNonSpace = text::Regex::Compile(R"(\S)");
  return !kNonSpace || !kNonSpace->IsMatch(name);
}

float VariantPrice(const Companies::BusinessConfig* config, int variant) {
  // Casting a null configuration gives null, so it falls through to the price of 0 below.
  if (const auto* stars = dynamic_cast<const Companies::StoreFabricSalonSO*>(config))
    return stars->PriceForStars(variant);
  return config ? config->Price : 0.0f;
}

TypeVariantScreen::~TypeVariantScreen() = default;

void TypeVariantScreen::Construct(di::Container& container) {
  _wallet = container.TryResolve<PlayerWallet>();
  _myCompanies = container.TryResolve<Companies::MyCompanies>();
  _analyticEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<Services::SessionService>();
  _saveDataService = container.TryResolve<Services::SaveDataService>();
  _income = container.TryResolve<Income>();
  _passiveIncome = container.TryResolve<PassiveIncome>();
}

void TypeVariantScreen::Start() {
  // From here on Initialize refills the star buttons itself. When Initialize ran before this,
  // InitializeStarButton at the end of Start fills them.
  _isStarted = true;
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateLocalization(); });
  if (_inputField) {
    _inputField->SetCharacterLimit(kBusinessNameCharacterLimit);
    _inputField->onValueChanged.AddListener([this](const std::string& text) { ValidateInput(text); });
  }
  if (_buyButton) _buyButton->onClick.AddListener([this] { BuyBusiness(); });
  if (_randomNameButton)
    _randomNameListener = _randomNameButton->onClick.AddListener([this] { FillRandomName(); });
  InitializeStarButton();
}

void TypeVariantScreen::OnDisable() {
  HideOutline();
  // Quietly: the screen may be going away with its scene, and the next Initialize starts afresh.
  if (_inputField) _inputField->SetTextWithoutNotify("");
  _inputValue.clear();
  _isNameGiven = false;
  // _id and _currentPrice keep their old values; with this flag false the base CanBuy does not
  // accept them until a variant is chosen again.
  _isTypeSelected = false;
}

void TypeVariantScreen::OnDestroy() {
  // The listener captures this screen, so it must not outlive it. An id of 0 means there is no
  // subscription, as when the screen is destroyed before Start ran.
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
  if (_randomNameButton && _randomNameListener != 0)
    _randomNameButton->onClick.RemoveListener(_randomNameListener);
  _randomNameListener = 0;
}

void TypeVariantScreen::Initialize(const Companies::BusinessConfig* config) {
  _currentConfig = config;
  if (_priceText) {
    _priceText->SetText("");
    _priceText->gameObject().SetActive(false);
  }
  // Stays off until CheckCanBuy has judged the new kind.
  if (_buyButton) _buyButton->SetInteractable(false);
  // A screen reused for another kind shows that kind's variants.
  if (_isStarted) FillStarButtons();
}

void TypeVariantScreen::InitializeStarButton() {
  for (size_t i = 0; i < _starButtons.size(); ++i) {
    StarButton* star = _starButtons[i].get();
    if (!star || !star->_button) continue;
    // A separate copy for each pass, so every listener keeps the index of its own button.
    const int variant = static_cast<int>(i);
    star->_button->onClick.AddListener([this, variant] { SelectVariant(variant); });
  }
  FillStarButtons();
}

void TypeVariantScreen::FillStarButtons() {
  for (size_t i = 0; i < _starButtons.size(); ++i)
    if (StarButton* star = _starButtons[i].get()) star->Fill(_currentConfig, static_cast<int>(i));
}

void TypeVariantScreen::SelectVariant(int id) {
  _id = id;
  _isTypeSelected = true;
  // Stored before CheckCanBuy runs, because CanBuy compares this price with the wallet.
  _currentPrice = VariantPrice(_currentConfig, id);
  ShowPrice(_currentPrice);
  ShowOutline(id);
  CheckCanBuy();
}

void TypeVariantScreen::ShowOutline(int id) {
  if (!_outline || id < 0 || static_cast<size_t>(id) >= _starButtons.size()) return;
  StarButton* star = _starButtons[static_cast<size_t>(id)].get();
  if (!star) return;
  // Behind the button's texts, a little larger than the button.
  _outline->SetParent(&star->transform(), false);
  _outline->SetAsFirstSibling();
  _outline->StretchToParent(-8, -8, -8, -8);
  _outline->gameObject().SetActive(true);
}

void TypeVariantScreen::HideOutline() {
  if (_outline) _outline->gameObject().SetActive(false);
}

void TypeVariantScreen::ValidateInput(const std::string& text) {
  const std::string cleaned = CleanBusinessName(text);
  // Writing the cleaned text back without notifying keeps this handler from being triggered by its
  // own correction.
  if (_inputField && _inputField->text() != cleaned) _inputField->SetTextWithoutNotify(cleaned);
  _isNameGiven = !IsBlankName(cleaned);
  _inputValue = cleaned;
  CheckCanBuy();
}

// WalletCanPay is false without a wallet, so a true result also guarantees that the wallet and the
// configuration are there.
bool TypeVariantScreen::CanBuy() const {
  return _currentConfig && _isTypeSelected && _isNameGiven && WalletCanPay(_currentPrice);
}

void TypeVariantScreen::CheckCanBuy() {
  if (_buyButton) _buyButton->SetInteractable(CanBuy());
  if (_reasonText) _reasonText->SetText(Reason());
  // Each variant is coloured by its own price, whether it is the chosen one or not.
  for (size_t i = 0; i < _starButtons.size(); ++i)
    if (StarButton* star = _starButtons[i].get(); star && star->_price)
      star->_price->SetColor(WalletCanPay(VariantPrice(_currentConfig, static_cast<int>(i))) ? _priceColor
                                                                                            : _priceShortColor);
}

std::string TypeVariantScreen::Reason() const {
  if (!_currentConfig || CanBuy()) return {};
  // The price is known once a variant is chosen, or from the outset on a screen without star
  // buttons. With a price of 500 and a balance of 380 the text names 120 as missing.
  const bool priced = _isTypeSelected || _starButtons.empty();
  if (priced && !WalletCanPay(_currentPrice)) {
    const double missing = static_cast<double>(_currentPrice) - (_wallet ? _wallet->BalanceValue() : 0.0);
    return loc::GetText("Businesses.Purchase.NeedMoney",
                        Extensions::FormatUtility::FormatWithMetricSuffix(missing, "N2", "$"));
  }
  if (!priced) return loc::GetText("Businesses.Purchase.NeedVariant");
  // The variant is settled and the price is covered by now, so only the name can be lacking.
  return loc::GetText("Businesses.Purchase.NeedName");
}

void TypeVariantScreen::FillRandomName() {
  if (!_currentConfig) return;
  const std::string name = BusinessNameRandomizer::GetRandomName(_currentConfig->BusinessType);
  // The field's change event validates it; without a field the name is validated here.
  if (_inputField)
    _inputField->SetText(name);
  else
    ValidateInput(name);
}

void TypeVariantScreen::BuyBusiness() {
  // Asked again at the click, because the balance may have changed since the button was last
  // updated. The steps below rely on it for a non-null wallet and configuration.
  if (!CanBuy()) return;
  // Must come before SendBusinessOpened, which reads the portfolio's income without a test.
  if (!_myCompanies) {
    engine::Log::Warning("[TypeVariantScreen] No portfolio in the scene: the business can't be bought.");
    return;
  }
  // Sent before the portfolio creates the business, so the business income it reports leaves out
  // the new one.
  SendBusinessOpened();
  // The payment and the business reach their files together: a crash keeps both or neither.
  std::optional<Services::SaveDataService::TogetherScope> together;
  if (_saveDataService) together.emplace(*_saveDataService);
  // A refused payment returns here, before any business is created.
  if (!PayPrice()) return;
  _myCompanies->Initialize(_currentConfig, _inputValue, _id);
  _wallet->Save();
  SignalBus<SignalBusLogic::EventArgs>::Fire(SignalNames::UPDATE_CAPITALIZATION);
  // Comes last because hiding the screen leads to OnDisable, which clears the name used above.
  HideScreens();
}

bool TypeVariantScreen::PayPrice() {
  Services::MoneyMovementPart part;
  part.Source = std::string(Services::MoneyMovementCatalog::SourceBusiness);
  part.SourceDetail1 = std::string(_currentConfig->GetBusinessNameForEvent());
  part.SourceDetail2 = std::string(Services::MoneyMovementCatalog::TypePurchase);
  // Spending is a negative amount: a price of 500 is booked as -500.
  part.SignedAmount = -static_cast<double>(_currentPrice);
  return _wallet->Spend(Services::MoneyMovementArgs(part, false));
}

void TypeVariantScreen::UpdateLocalization() {
  if (!_currentConfig) return;
  // Also forgets the last name drawn for each kind, so the first draw in the new language excludes
  // none.
  BusinessNameRandomizer::ClearCache();
  FillStarButtons();
}

void TypeVariantScreen::ShowPrice(float price) {
  if (!_priceText) return;
  _priceText->gameObject().SetActive(true);
  _priceText->SetText(Extensions::FormatUtility::FormatWithMetricSuffix(price, "N2", "$"));
}

bool TypeVariantScreen::WalletCanPay(float price) const { return _wallet && _wallet->CheckCanBuy(price); }

void TypeVariantScreen::SendBusinessOpened() const {
  if (!_analyticEventsService) return;
  _analyticEventsService->LogEvent(
      AnalyticEventNames::BUSINESS_OPENED,
      {{AnalyticEventNames::BUSINESS_OPENED_PARAM_TYPE,
        std::string(_currentConfig->GetBusinessNameForEvent())},
       {AnalyticEventNames::BUSINESS_OPENED_PARAM_BUSINESS_NAME, _inputValue},
       {AnalyticEventNames::BUSINESS_OPENED_PARAM_TIER, _id},
       {AnalyticEventNames::BUSINESS_OPENED_PARAM_PRICE, _currentPrice},
       {AnalyticEventNames::BUSINESS_OPENED_PARAM_SESSION_NUMBER,
        _sessionService ? _sessionService->SessionNumber() : 0},
       {AnalyticEventNames::BUSINESS_OPENED_PARAM_DAYS_SINCE_INSTALL,
        _sessionService ? _sessionService->DaysSinceInstall() : 0},
       {kParamTapLevel, _income ? _income->CurrentLevel() : 0},
       {AnalyticEventNames::PARAM_REAL_ESTATE_PASSIVE_INCOME_PER_HOUR,
        _passiveIncome ? _passiveIncome->RentPerHour() : 0.0f},
       {AnalyticEventNames::PARAM_STOKS_PASSIVE_INCOME_PER_HOUR,
        _passiveIncome ? _passiveIncome->DividendsPerHour() : 0.0f},
       {AnalyticEventNames::PARAM_BUSINESS_PASSIVE_INCOME_PER_HOUR, _myCompanies->TotalIncomePerHour}});
}

void TypeVariantScreen::HideScreens() {
  gameObject().SetActive(false);
  if (_startNewBusinessScreen) _startNewBusinessScreen->SetActive(false);
}

// ---- TypeSimpleScreen

void TypeSimpleScreen::Initialize(const Companies::BusinessConfig* config) {
  TypeVariantScreen::Initialize(config);
  // Set here, as no variant choice will supply it; Reason can then name the missing money before
  // anything is typed.
  _currentPrice = config ? config->Price : 0.0f;
  // Initialize runs again when the screen is reused, and the flag keeps a second listener from
  // being added.
  if (_inputField && !_inputListenerAdded) {
    _inputField->onValueChanged.AddListener([this](const std::string& text) { OnInputChanged(text); });
    _inputListenerAdded = true;
  }
}

void TypeSimpleScreen::SelectVariant(int /*id*/) {
  _currentPrice = _currentConfig ? _currentConfig->Price : 0.0f;
  ShowPrice(_currentPrice);
}

// Leaves out _isTypeSelected, which SelectVariant of this class does not set; testing it would
// keep the button off for good.
bool TypeSimpleScreen::CanBuy() const {
  return _currentConfig && _isNameGiven && WalletCanPay(_currentPrice);
}

void TypeSimpleScreen::OnInputChanged(const std::string& text) {
  // Goes first so that the price is current when ValidateInput reaches CheckCanBuy.
  SelectVariant(0);
  ValidateInput(text);
}

}  // namespace Screens
