/*
 * Drives a catalog tile for one kind of business, from its price and badge to the click that opens
 * the purchase screen. Initialize hands the tile its configuration and subscribes it to language
 * and balance changes; each balance signal then passes through CheckAvailability to
 * SetNotification, which updates the icon and tells the badge's listeners. A click passes the
 * configuration to the type screen and logs the choice, and the Store tile also reports to the
 * tutorial.
 */
#include "companies/catalog/business_creator.h"

#include "companies/catalog/business_name_randomizer.h"
#include "companies/catalog/type_variant_screen.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/format/format_utility.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "economy/wallet/player_wallet.h"
#include "platform/localization/localization.h"

namespace Companies {

using AnalyticEvents::AnalyticEventNames;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

// ---- BusinessCreatorUI

void BusinessCreatorUI::ShowConfig(const BusinessConfig& config) {
  if (_priceText)
    _priceText->SetText(Extensions::FormatUtility::FormatWithMetricSuffix(config.Price, "N2", "$"));
  if (_businessTypeText) _businessTypeText->SetText(loc::GetText(config.CompanyType));
  if (_businessIcon) _businessIcon->SetSprite(config.BusinessIcon);
}

void BusinessCreatorUI::SetNotificationVisible(bool visible) {
  if (_notificationIcon) _notificationIcon->gameObject().SetActive(visible);
}

// ---- BusinessCreator

void BusinessCreator::Construct(di::Container& container) {
  // Each service may be missing: the later uses test the pointers, so a tile without them still
  // shows and opens its screen.
  _playerWallet = container.TryResolve<PlayerWallet>();
  _analyticEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<Services::SessionService>();
}

void BusinessCreator::Initialize(const BusinessConfig* config, Screens::TypeVariantScreen* typeVariantScreen,
                                 bool isAlreadyPurchased, double currentBalance) {
  // The id doubles as a flag, so initializing the tile again does not add a second listener.
  if (_languageListener == 0)
    _languageListener = loc::Localization::Current().LanguageChanged().Add([this] { UpdateView(); });
  // Here rather than at Start: the tiles are made inside the hidden catalog, whose Start waits for
  // its first opening, and the badges must follow the balance before that.
  if (!_balanceSubscription.IsActive())
    _balanceSubscription = SignalBus<SignalArgs<double>>::SubscribeScoped(
        SignalNames::CHANGE_BALANCE_VALUE,
        [this](const SignalArgs<double>& args) { CheckAvailability(args.Value); });
  _config = config;
  // Named after its kind, so that scripts and tests reach the tile by path.
  if (config) gameObject().SetName(std::string(BusinessNameRandomizer::KindKey(config->BusinessType)));
  _typeVariantScreen = typeVariantScreen;
  _isAlreadyPurchased = isAlreadyPurchased;
  // Silently: the portfolio counts the badges once all tiles are made.
  _isNotificationActive = false;
  if (_ui) _ui->SetNotificationVisible(false);
  // Needs _config and _isAlreadyPurchased, so it runs after both are set.
  CheckAvailability(currentBalance);
  UpdateView();
}

void BusinessCreator::Awake() {
  if (_button) _button->onClick.AddListener([this] { OnClicked(); });
}

void BusinessCreator::Start() {
  if (_config && _config->BusinessType == BusinessType::Store)
    SignalBus<ButtonCreatedForTutorialArgs>::Fire(SignalNames::BUTTON_CREATED_FOR_TUTORIAL,
                                                  ButtonCreatedForTutorialArgs(&transform()));
}

void BusinessCreator::OnDestroy() {
  // Both callbacks capture this tile, so they are detached before it goes.
  _balanceSubscription.Reset();
  if (_languageListener != 0) loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _languageListener = 0;
}

void BusinessCreator::MarkAsPurchased() {
  // Set before the badge is turned off, so that later balance signals cannot light it again.
  _isAlreadyPurchased = true;
  SetNotification(false);
}

void BusinessCreator::CheckAvailability(double balance) {
  // The exact price is enough: at a price of 50,000, a balance of 50,000 lights the badge and
  // 49,999 does not. A tile without a configuration stays unlit.
  SetNotification(!_isAlreadyPurchased && _config && balance >= _config->Price);
}

void BusinessCreator::SetNotification(bool isActive) {
  // Listeners hear of real changes only; a balance that moves without crossing the price ends
  // here.
  if (isActive == _isNotificationActive) return;
  _isNotificationActive = isActive;
  if (_ui) _ui->SetNotificationVisible(isActive);
  _notificationChanged.Invoke();
}

void BusinessCreator::UpdateView() {
  if (_ui && _config) _ui->ShowConfig(*_config);
}

void BusinessCreator::OnClicked() {
  // The screen is held by reference and may be gone by the time of the click, which then does
  // nothing.
  Screens::TypeVariantScreen* screen = _typeVariantScreen.get();
  if (!_config || !screen) return;
  screen->gameObject().SetActive(true);
  screen->Initialize(_config);
  // Without a wallet the balance is logged as 0, so the kind counts as affordable only if its
  // price is not above 0.
  const double balance = _playerWallet ? _playerWallet->BalanceValue() : 0.0;
  if (_analyticEventsService)
    _analyticEventsService->LogEvent(
        AnalyticEventNames::BUSINESS_TYPE_SELECTED,
        {{AnalyticEventNames::BUSINESS_TYPE_SELECTED_PARAM_TYPE,
          std::string(_config->GetBusinessNameForEvent())},
         {AnalyticEventNames::BUSINESS_TYPE_SELECTED_PARAM_MIN_PRICE, _config->Price},
         {AnalyticEventNames::BUSINESS_TYPE_SELECTED_PARAM_BALANCE, balance},
         {AnalyticEventNames::BUSINESS_TYPE_SELECTED_PARAM_CAN_AFFORD, balance >= _config->Price},
         {AnalyticEventNames::BUSINESS_TYPE_SELECTED_PARAM_SESSION_NUMBER,
          _sessionService ? _sessionService->SessionNumber() : 0}});
  // Sent after the screen has been opened and given its configuration, so the tutorial's next step
  // finds it filled in.
  if (_config->BusinessType == BusinessType::Store)
    SignalBus<SignalBusLogic::EventArgs>::Fire(SignalNames::PRELAST_STEP_TUTORIAL);
}

}  // namespace Companies
