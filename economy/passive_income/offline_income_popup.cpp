/*
 * Shows a pending offline grant and turns button presses into claims on it. Show keeps a copy of
 * the record, which the texts, the analytics and the ad claim read until a claim succeeds. Taking
 * the grant or completing the ad asks PassiveIncome to pay, and only on success is the event sent,
 * the record cleared and the popup hidden. Closing hides the popup but keeps the record, and
 * pressing the ad button only reports the click; the bonus claim waits for OnAdComplete.
 */
#include "economy/passive_income/offline_income_popup.h"

#include <algorithm>
#include <cmath>

#include "core/ads/ad_hooks.h"
#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/format/format_utility.h"
#include "core/format/time_span_extensions.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/signals/signal_names.h"
#include "economy/passive_income/passive_income.h"
#include "platform/localization/localization.h"

using AnalyticEvents::AnalyticEventNames;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;

namespace {

// One minute, in hours. It keeps the remote cap above zero, because RefreshContent divides by the
// cap.
constexpr double kMinCapHours = 1.0 / 60;
constexpr double kSecondHours = 1.0 / 3600;

std::string Duration(double hours) {
  return Extensions::TimeSpanExtensions::ToTimeFormatShort(base::TimeSpan::FromHours(std::max(0.0, hours)));
}

}  // namespace

// Each service may be absent: without PassiveIncome nothing can be claimed, without the ad
// controller the ad button stays hidden, without the remote config the defaults apply, and without
// analytics no event is sent.
void OfflineIncomePopup::Construct(di::Container& c) {
  _passiveIncome = c.TryResolve<PassiveIncome>();
  _adsController = c.TryResolve<Ads::IRewardedAdReadiness>();
  _adsRemoteConfig = c.TryResolve<Services::AdsRemoteConfig>();
  _analyticEventsService = c.TryResolve<AnalyticEvents::AnalyticEventsService>();
}

void OfflineIncomePopup::Awake() {
  if (engine::GameObject* visual = _visual.get()) visual->SetActive(false);
  if (ui::Button* b = _takeButton.get()) _takeListener = b->onClick.AddListener([this] { OnTakeButtonClicked(); });
  if (ui::Button* b = _adsButton.get()) _adsListener = b->onClick.AddListener([this] { OnAdButtonClicked(); });
  if (ui::Button* b = _closeButton.get()) _closeListener = b->onClick.AddListener([this] { OnCloseButtonClicked(); });
  // The signalled flag is ignored because the button depends on the connection as well;
  // RefreshAdButton asks for both again.
  if (_adsController)
    _readyListener = _adsController->OnRewardedReadyStateChanged().Add([this](bool) { RefreshAdButton(); });
  _internetSubscription = SignalBus<SignalArgs<bool>>::SubscribeScoped(
      SignalBusLogic::SignalNames::INTERNET_CONNECTION_CHANGED, [this](const SignalArgs<bool>&) { RefreshAdButton(); });
  _languageListener = loc::Localization::Current().LanguageChanged().Add([this] {
    // The language can change while no record is held, and RefreshContent dereferences the record
    // unchecked.
    if (_currentPendingIncome) RefreshContent();
  });
}

// The handlers capture this component, so they must be gone before it is. Assigning an empty
// subscription drops the internet one.
void OfflineIncomePopup::OnDestroy() {
  if (ui::Button* b = _takeButton.get()) b->onClick.RemoveListener(_takeListener);
  if (ui::Button* b = _adsButton.get()) b->onClick.RemoveListener(_adsListener);
  if (ui::Button* b = _closeButton.get()) b->onClick.RemoveListener(_closeListener);
  if (_adsController) _adsController->OnRewardedReadyStateChanged().Remove(_readyListener);
  loc::Localization::Current().LanguageChanged().Remove(_languageListener);
  _internetSubscription = {};
}

bool OfflineIncomePopup::IsShown() const {
  engine::GameObject* visual = _visual.get();
  return visual && visual->activeSelf();
}

double OfflineIncomePopup::CapHours() const {
  // The limit stored with the grant wins over the remote one, so the popup shows the cap that
  // belongs to this record. A stored 3 hours beats a remote 8; with a stored 0 and a remote 0 the
  // result is one minute.
  if (_currentPendingIncome && _currentPendingIncome->OfflineLimitHours > 0) return _currentPendingIncome->OfflineLimitHours;
  const double remote = _adsRemoteConfig ? _adsRemoteConfig->MaxOfflineIncomeHours()
                                         : Services::AdsRemoteConfig::DefaultMaxOfflineIncomeHours;
  return std::max(kMinCapHours, remote);
}

void OfflineIncomePopup::Show(const SaveWrappers::PendingOfflineIncomeData& record) {
  // Such a record changes nothing, neither the visibility nor a record held from before.
  if (!record.HasPendingIncome) return;
  _currentPendingIncome = record;
  const int remoteBonus = _adsRemoteConfig ? _adsRemoteConfig->OfflineIncomeAdBonusPercent()
                                           : Services::AdsRemoteConfig::DefaultOfflineIncomeAdBonusPercent;
  // The percentage is fixed here, so the button text, the claim and the events agree even if the
  // remote value changes while the popup is open. A negative value becomes 0.
  _currentAdBonusPercent = std::max(0, remoteBonus);
  RefreshContent();
  RefreshAdButton();
  if (engine::GameObject* visual = _visual.get()) visual->SetActive(true);
  SendAction(nullptr, false);
}

// Needs a held record; Show stores it before calling this.
void OfflineIncomePopup::RefreshContent() {
  const SaveWrappers::PendingOfflineIncomeData& record = *_currentPendingIncome;
  if (ui::Text* t = _offlineIncomeValueText.get()) t->SetText(Extensions::FormatUtility::FormatWithMetricSuffix(record.Income, "N2", "$"));
  const double cap = CapHours();
  const double paid = std::max(0.0, record.PaidOfflineHours);
  const double shown = std::min(paid, cap);
  // With 2.5 hours paid under a cap of 4 the bar fills to 0.625; 5 paid hours are shown as 4 and
  // fill it completely.
  if (ui::Image* fill = _offlineTimeFillImage.get()) fill->SetFillAmount(static_cast<float>(std::clamp(shown / cap, 0.0, 1.0)));
  if (ui::Text* t = _offlineTimeValueText.get())
    t->SetText(cap - paid <= kSecondHours ? loc::GetText("Popup.OfflineIncome.LimitReached", Duration(cap))
                                          : Duration(shown) + " / " + Duration(cap));
  if (ui::Text* t = _adsButtonText.get())
    t->SetText(loc::GetText("Popup.OfflineIncome.Button.AdBonus", _currentAdBonusPercent));
}

void OfflineIncomePopup::RefreshAdButton() {
  ui::Button* button = _adsButton.get();
  if (!button) return;
  // The button shows only with a connection, a controller and a ready ad, and is hidden otherwise.
  button->gameObject().SetActive(Ads::AdButtonsController::CheckInternetConnection() && _adsController &&
                                 _adsController->IsRewardReady());
}

// With `action` null: the "shown" event; else one "action" event, with the bonus when asked.
void OfflineIncomePopup::SendAction(const char* action, bool withBonus) const {
  if (!_analyticEventsService || !_currentPendingIncome) return;
  const SaveWrappers::PendingOfflineIncomeData& record = *_currentPendingIncome;
  // Whole minutes of the real absence, not of the paid time, so it can exceed the limit: 1.51
  // hours gives 91.
  const double absence = std::max(0.0, std::round(record.ActualOfflineHours * 60));
  // At least 1, even where a very short limit would round to 0.
  const double limit = std::max(1.0, std::round(CapHours() * 60));
  AnalyticEvents::AnalyticParams params;
  if (action) params.emplace_back(AnalyticEventNames::OFFLINE_INCOME_PARAM_ACTION, std::string(action));
  params.emplace_back(AnalyticEventNames::OFFLINE_INCOME_PARAM_ABSENCE_MINUTES, absence);
  params.emplace_back(AnalyticEventNames::OFFLINE_INCOME_PARAM_LIMIT_MINUTES, limit);
  params.emplace_back(AnalyticEventNames::OFFLINE_INCOME_PARAM_WAS_LIMITED, record.WasLimited);
  if (withBonus) params.emplace_back(AnalyticEventNames::OFFLINE_INCOME_PARAM_BONUS_PERCENT, _currentAdBonusPercent);
  _analyticEventsService->LogEvent(
      action ? AnalyticEventNames::OFFLINE_INCOME_POPUP_ACTION : AnalyticEventNames::OFFLINE_INCOME_POPUP_SHOWN, params);
}

void OfflineIncomePopup::Hide() {
  if (engine::GameObject* visual = _visual.get()) visual->SetActive(false);
}

void OfflineIncomePopup::OnTakeButtonClicked() {
  // When the claim is refused, the popup stays open with its record and the button can be pressed
  // again.
  if (!_passiveIncome || !_passiveIncome->ClaimPendingOfflineIncome()) return;
  // Must come before the reset, since SendAction sends nothing without a record.
  SendAction("take", false);
  _currentPendingIncome.reset();
  Hide();
}

// The record stays held, so an ad that completes after closing can still claim the bonus.
void OfflineIncomePopup::OnCloseButtonClicked() {
  SendAction("close", false);
  Hide();
}

void OfflineIncomePopup::OnAdButtonClicked() { SendAction("ad_click", true); }

void OfflineIncomePopup::OnAdComplete() {
  // After a successful claim no record is left, so a late or repeated completion pays nothing
  // more.
  if (!_currentPendingIncome || !_passiveIncome) return;
  if (!_passiveIncome->ClaimPendingOfflineIncomeWithBonus(_currentAdBonusPercent)) return;
  SendAction("ad_rewarded", true);
  _currentPendingIncome.reset();
  Hide();
}
