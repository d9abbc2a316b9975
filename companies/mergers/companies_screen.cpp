/*
 * Wires the companies tab's buttons and decides when the merger cards are evaluated. Start adds
 * the click handlers and the balance subscription; OnDestroy ends the subscription. Opening the
 * mergers screen evaluates the cards first, then logs the result, then shows the screen, so the
 * cards are current when they appear. Without the analytics service nothing is logged, and any
 * other absent service is reported as zero.
 */
#include "companies/mergers/companies_screen.h"

#include "companies/mergers/company_merger.h"
#include "companies/portfolio/my_companies.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/signals/signal_names.h"
#include "core/time/session_service.h"
#include "economy/wallet/player_wallet.h"

namespace Companies {

using AnalyticEvents::AnalyticEventNames;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

void CompaniesScreen::Construct(di::Container& container) {
  _analyticEventsService = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
  _sessionService = container.TryResolve<Services::SessionService>();
  _playerWallet = container.TryResolve<PlayerWallet>();
  _myCompanies = container.TryResolve<MyCompanies>();
}

void CompaniesScreen::Start() {
  if (_startBusinessButton) _startBusinessButton->onClick.AddListener([this] { OpenStartBusinessScreen(); });
  // Both sizes of the button lead to the same opening, and one not set in the scene is skipped.
  for (const engine::Ref<ui::Button>& button : {_businessMergersButtonSmall, _businessMergersButtonLarge})
    if (button) button->onClick.AddListener([this] { OpenMergersScreen(); });
  _balanceChanged = SignalBus<SignalArgs<double>>::SubscribeScoped(
      SignalNames::CHANGE_BALANCE_VALUE, [this](const SignalArgs<double>& args) {
        // The limit itself counts: 700000 starts a check, 699999 does not.
        if (args.Value >= kRecheckBalance) CheckMergers();
      });
}

// The handler holds a plain pointer to this screen, so the subscription must end before the screen
// is gone.
void CompaniesScreen::OnDestroy() { _balanceChanged.Reset(); }

void CompaniesScreen::OpenStartBusinessScreen() {
  if (_startBusinessScreen) _startBusinessScreen->SetActive(true);
  if (!_analyticEventsService) return;
  // With 3 businesses and 5 slots the event reports 2 free slots; without a portfolio both numbers
  // are 0, and so is the difference.
  const int count = _myCompanies ? _myCompanies->NumberOfBusinesses() : 0;
  const int slots = _myCompanies ? _myCompanies->MaxNumberOfBusinesses() : 0;
  _analyticEventsService->LogEvent(
      AnalyticEventNames::BUSINESS_CATALOG_OPENED,
      {{AnalyticEventNames::BUSINESS_CATALOG_OPENED_PARAM_BALANCE, _playerWallet ? _playerWallet->BalanceValue() : 0.0},
       {AnalyticEventNames::BUSINESS_CATALOG_OPENED_PARAM_BUSINESSES_COUNT, count},
       {AnalyticEventNames::BUSINESS_CATALOG_OPENED_PARAM_FREE_SLOTS, slots - count},
       {AnalyticEventNames::BUSINESS_CATALOG_OPENED_PARAM_SESSION_NUMBER,
        _sessionService ? _sessionService->SessionNumber() : 0}});
}

void CompaniesScreen::OpenMergersScreen() {
  // The evaluation of all four cards is the re-check of the opening.
  const bool available = _companyMerger && _companyMerger->HasAnyMerge();
  if (_analyticEventsService) {
    _analyticEventsService->LogEvent(
        AnalyticEventNames::MERGERS_SCREEN_OPENED,
        {{AnalyticEventNames::MERGERS_SCREEN_OPENED_PARAM_BALANCE, _playerWallet ? _playerWallet->BalanceValue() : 0.0},
         {AnalyticEventNames::MERGERS_SCREEN_OPENED_PARAM_BUSINESSES_COUNT,
          _myCompanies ? _myCompanies->NumberOfBusinesses() : 0},
         {AnalyticEventNames::MERGERS_SCREEN_OPENED_PARAM_MERGERS_AVAIBLE, available}});
  }
  if (_mergersScreen) _mergersScreen->SetActive(true);
}

void CompaniesScreen::CheckMergers() {
  // The answer is not needed here; the call matters for what it does to the cards: their buttons,
  // frames and badges.
  if (_companyMerger) _companyMerger->HasAnyMerge();
}

}  // namespace Companies
