/*
 * Stands between the game and the mediation service: it turns the service's events into readiness
 * flags, shows ads on request, passes reward outcomes on and keeps the layout clear of the banner.
 * Start obtains the manager and wires the events, storing a remover for each so that OnDestroy can
 * undo them. The full-screen formats share one flag, _isFullscreenAdShowing, which holds back
 * app-open and app-return ads while another ad is up. Owning no-ads closes off all but rewarded
 * ads, and a polling coroutine ties the banner to the connection.
 */
#include "monetisation/ads/ads_controller.h"

#include <exception>

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/analytic_events_service.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/save/save_data_service.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/ads/reward_ads.h"
#include "monetisation/ads/tickets_screen.h"
#include "monetisation/iap/purchase_states.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"

namespace Services {

namespace {
constexpr const char* kPopUpDataFile = "PopUpData";
}

// The position in the list is the format: Awake reads index 0 as the no-ads popup's time and index
// 1 as the ticket popup's, so the caller must keep that order.
bool SavePopUpsData(SaveDataService& service, const std::vector<int64_t>& showTimes) {
  return service.SaveData(Ads::PopUpsData{showTimes}, kPopUpDataFile);
}

std::optional<Ads::PopUpsData> LoadPopUpData(SaveDataService& service) {
  return service.LoadData<Ads::PopUpsData>(kPopUpDataFile);
}

}  // namespace Services

namespace Ads {

using sdk::AdFormat;
using Log = engine::Log;

namespace {
// Seconds from the start of the year 1 to the Unix epoch: the popups' times count from the former.
constexpr int64_t kYearOneToUnixSeconds = 62135596800LL;

// A RectTransform's lower-left and upper-right offsets from its anchors.
engine::Vector2 OffsetMin(const engine::RectTransform& r) {
  // With position 10, size 100 and pivot 0.5 on the x axis, the lower offset is 10 - 50 = -40 and
  // the upper one, in OffsetMax, is 10 + 50 = 60.
  return {r.anchoredPosition.x - r.sizeDelta.x * r.pivot.x, r.anchoredPosition.y - r.sizeDelta.y * r.pivot.y};
}
engine::Vector2 OffsetMax(const engine::RectTransform& r) {
  return {r.anchoredPosition.x + r.sizeDelta.x * (1 - r.pivot.x),
          r.anchoredPosition.y + r.sizeDelta.y * (1 - r.pivot.y)};
}
// The inverse of the two above: offsets -40 and 60 give size 100, then position -40 + 100 * 0.5 =
// 10. The size has to be written first, since the position is computed from it.
void SetOffsets(engine::RectTransform& r, engine::Vector2 min, engine::Vector2 max) {
  r.sizeDelta = {max.x - min.x, max.y - min.y};
  r.anchoredPosition = {min.x + r.sizeDelta.x * r.pivot.x, min.y + r.sizeDelta.y * r.pivot.y};
}
}  // namespace

// ---- BannerContentResizer

void BannerContentResizer::Awake() {
  _rect = gameObject().rectTransform();
  _canvas = gameObject().GetComponentInParent<ui::Canvas>();
  if (!_rect || !_canvas) {
    Log::Error("[BannerContentResizer] RectTransform or Canvas is missing");
    SetEnabled(false);
    return;
  }
  // Kept once as the base for each later Resize, so repeated calls replace the previous inset
  // instead of adding to it.
  _initialOffsetMin = OffsetMin(*_rect);
  _initialOffsetMax = OffsetMax(*_rect);
  Resize(0);
}

// Moves just the bottom edge. Both heights are in screen pixels and the offsets in canvas units,
// hence the division: at scale 2, a safe area starting at 40 px and a 100 px banner raise the edge
// by 20 + 50 = 70 units. A height of 0 still keeps the safe-area inset.
void BannerContentResizer::Resize(float bannerHeightPx) {
  if (!_rect || !_canvas) return;
  const float scale = _canvas->CanvasScaleFactor();
  // Written as a negation so that a NaN scale is turned away along with 0 and negative ones.
  if (!(scale > 0)) return;
  const float safeBottom = engine::Screen::safeArea().y;
  SetOffsets(*_rect, {_initialOffsetMin.x, _initialOffsetMin.y + safeBottom / scale + bannerHeightPx / scale},
             _initialOffsetMax);
}

void BannerAd::Construct(di::Container& container) { _adsController = container.TryResolve<AdsController>(); }

// ---- AdsController: lifecycle

void AdsController::Construct(di::Container& container) {
  // Each of these may be null, and the code below has a fallback for it: no wallet counts as no
  // tickets, no no-ads state as not purchased, no analytics as nothing to send.
  _saveDataService = container.TryResolve<Services::SaveDataService>();
  _wallet = container.TryResolve<PlayerWallet>();
  _timeService = container.TryResolve<Services::TimeService>();
  _noAdsState = container.TryResolve<IAP::IAPNoAdsState>();
  _adsRemoteConfig = container.TryResolve<Services::AdsRemoteConfig>();
  _analytics = container.TryResolve<AnalyticEvents::AnalyticEventsService>();
}

void AdsController::Awake() {
  ABConfigs::RewardAvailabilityConfig::Init();
  ABConfigs::InterstitialAvailabilityConfig::Init();
  ABConfigs::BannerAvailabilityConfig::Init();
  // Listening from Awake records a tutorial that ends before Start; Start tries the banner again
  // once it holds the manager.
  _tutorialEnded = SignalBusLogic::SignalBus<SignalBusLogic::EventArgs>::SubscribeScoped(
      SignalBusLogic::SignalNames::TUTORIAL_ENDED, [this](const SignalBusLogic::EventArgs&) { SetTutorialEnded(); });
  if (!_saveDataService) return;
  if (auto data = Services::LoadPopUpData(*_saveDataService)) {
    const auto& times = data->ShowTimes;
    // A time absent from a short list becomes 0, which lies so far back that the popup's cooldown
    // counts as over.
    _lastNoAdsPopUpTime = times.size() > 0 ? times[0] : 0;
    _lastTicketPopUpTime = times.size() > 1 ? times[1] : 0;
  }
}

// Adds the handler and stores the matching removal in `into`. The remover holds the event by
// reference, so it may run only while the event's owner is alive; that is why events of the
// manager, of the banner and of other services go into separate lists.
template <class... A, class F>
void AdsController::Listen(std::vector<std::function<void()>>& into, base::Event<A...>& event, F handler) {
  const auto id = event.Add(std::move(handler));
  into.push_back([&event, id] { event.Remove(id); });
}

void AdsController::Start() {
  // Read before any banner work, because CanShowBanner depends on it and the poll's first check
  // comes one period later.
  _hasInternet = AdButtonsController::CheckInternetConnection();
  _manager = sdk::AdMediation::Manager();
  // Without a manager nothing below is wired: no ad events, no settings and no connectivity poll.
  if (!_manager) {
    Log::Error("[ADS] Mediation manager is null. Was the SDK initialized?");
    return;
  }
  if (_adsRemoteConfig && _isTutorialFinished && _adsRemoteConfig->IsBannerAvailable() && !NoAdsOwned())
    CreateBanner();

  if (_noAdsState) Listen(_unsubscribers, _noAdsState->Purchased, [this] { OnNoAdsPurchased(); });
  SubscribeRewarded();
  // An owner of no-ads gets no handlers for these three formats, while the rewarded ones above
  // stay wired.
  if (!NoAdsOwned()) {
    SubscribeInterstitial();
    SubscribeAppOpen();
    SubscribeAppReturn();
  }
  if (_bannerView) SubscribeBanner();
  Listen(_sdkUnsubscribers, _manager->OnApplicationForeground(), [this] { OnForeground(); });

  TryCreateAndShowBanner();

  if (!_adsRemoteConfig) {
    ApplyDefaultSettings();
  } else if (_adsRemoteConfig->IsInitialized()) {
    ApplyInterstitialSettings();
    ApplyResumeAdsSettings();
  } else {
    // Until the config has loaded its values are not applied; the same two steps then run from its
    // event.
    Listen(_unsubscribers, _adsRemoteConfig->OnConfigLoaded(), [this] {
      ApplyInterstitialSettings();
      ApplyResumeAdsSettings();
    });
  }
  _internetPoll = StartCoroutine(InternetPoll());
}

void AdsController::OnDestroy() {
  _tutorialEnded.Reset();
  // Tells a reward still waiting for an answer that nothing was watched, before the events that
  // could have answered it are removed.
  GiveReward(false);
  UnsubscribeAll();
  DisposeBanner();
}

void AdsController::UnsubscribeAll() {
  UnsubscribeBanner();
  for (auto& remove : _unsubscribers) remove();
  _unsubscribers.clear();
  // A manager that was replaced or dropped took its events with it.
  if (_manager && sdk::AdMediation::Manager() == _manager)
    for (auto& remove : _sdkUnsubscribers) remove();
  // Emptied even when the removers were not run, since they then refer to events of a manager that
  // is no longer current.
  _sdkUnsubscribers.clear();
}

void AdsController::OnApplicationPause(bool paused) {
  _hasEnteredBackground = paused;
  // Showing a popup changes its time in memory; pausing is what writes both times to the save.
  if (paused) SavePopUpData();
}

void AdsController::SavePopUpData() {
  if (_saveDataService)
    Services::SavePopUpsData(*_saveDataService, {_lastNoAdsPopUpTime, _lastTicketPopUpTime});
}

// ---- helpers

bool AdsController::NoAdsOwned() const { return _noAdsState && _noAdsState->IsPurchased(); }

// Unix second 1000 becomes 62135597800. Without a time service the result is fixed at 62135596800,
// so after a popup has stamped it the elapsed time stays 0.
int64_t AdsController::NowSeconds() const {
  const base::DateTime now = _timeService ? _timeService->CurrentTime() : base::DateTime::FromUnixSeconds(0);
  return now.UnixSeconds() + kYearOneToUnixSeconds;
}

// A fully watched ad leads here twice, with true from OnCompleted and with false from OnClosed, so
// the true has to arrive first.
void AdsController::GiveReward(bool watched) {
  if (_rewardAds) _rewardAds->GiveReward(watched);
}

// Announces changes only. The flag is stored before the event is raised, so a listener that reads
// it back sees the new state; if rewards are switched off, a loaded ad is still announced as
// false.
void AdsController::SetRewardedReady(bool ready) {
  if (_isRewardedReady == ready) return;
  _isRewardedReady = ready;
  _rewardedReadyStateChanged.Invoke(IsRewardAvailable() && ready);
}

void AdsController::SendAdShown(const char* adType, const std::string& placement) {
  if (!_analytics) return;
  using Names = AnalyticEvents::AnalyticEventNames;
  AnalyticEvents::AnalyticParams params{{Names::AD_SHOWN_PARAM_AD_TYPE, std::string(adType)}};
  // An empty placement is left out of the event rather than sent as an empty value.
  if (!placement.empty()) params.emplace_back(Names::AD_SHOWN_PARAM_PLACEMENT, placement);
  _analytics->LogEvent(Names::AD_SHOWN, params);
}

// ---- rewarded

void AdsController::ShowTicketsScreen(const std::string& placement) {
  // The tickets screen is offered just to a player who holds tickets; with none, or without a
  // screen or wallet, the request goes straight to the ad.
  if (!_ticketsScreen || !_wallet || _wallet->Tickets() <= 0) {
    ShowRewardedAd(placement);
    return;
  }
  _ticketsScreen->gameObject().SetActive(true);
  _ticketsScreen->OpenScreen(placement);
}

void AdsController::ShowRewardedAd(const std::string& placement) {
  if (IsRewardedAdInFlight()) {
    GiveReward(false);
    return;
  }
  // _isRewardedReady follows past events, while IsReadyAd asks the service at this moment; both
  // must agree before an ad is requested.
  if (_manager && IsRewardAvailable() && _isRewardedReady && _manager->IsReadyAd(AdFormat::Rewarded)) {
    Log::Info("[ADS] Showing reward ad");
    // Stored before ShowAd, because the OnShown handler takes the placement for analytics from
    // here.
    _pendingRewardedPlacement = placement;
    try {
      _manager->ShowAd(AdFormat::Rewarded, placement);
    } catch (const std::exception& e) {
      // No OnShown is expected after a throw, so the placement is dropped here and the request is
      // answered as not watched.
      _pendingRewardedPlacement.clear();
      GiveReward(false);
      Log::Error(std::string("[ADS] ") + e.what());
    }
  } else {
    Log::Info("[ADS] Reward ad not ready");
    GiveReward(false);
  }
  if (_ticketsScreen) _ticketsScreen->CloseScreen();
}

// A ticket pays the same reward as a watched ad but raises no ad events, so the quest report and
// the interval restart in OnCompleted and OnClosed do not follow.
void AdsController::OnRewardedVideoSkippedWithTicket() { GiveReward(true); }

void AdsController::SubscribeRewarded() {
  sdk::AdEvents& e = _manager->Events(AdFormat::Rewarded);
  Listen(_sdkUnsubscribers, e.OnLoaded, [this] {
    Log::Info("[ADS] Rewarded ad loaded");
    SetRewardedReady(true);
  });
  Listen(_sdkUnsubscribers, e.OnFailedToLoad, [this](const sdk::AdError& error) {
    Log::Info("[ADS] Rewarded failed to load an ad with error: " + error.message);
    SetRewardedReady(false);
  });
  // The placement is sent before it is cleared. Readiness drops here because the loaded ad is now
  // used up; the next OnLoaded raises it again.
  Listen(_sdkUnsubscribers, e.OnShown, [this] {
    SendAdShown("rewarded", _pendingRewardedPlacement);
    _pendingRewardedPlacement.clear();
    Log::Info("[ADS] Rewarded shown");
    _isFullscreenAdShowing = true;
    SetRewardedReady(false);
  });
  Listen(_sdkUnsubscribers, e.OnCompleted, [this] {
    GiveReward(true);
    Quests::QuestEvents::Report(Quests::QuestActionType::WatchRewardedAd, 1);
    // Only noted here. The interval is restarted in OnClosed, so the time spent on the ad's
    // remaining screen does not count against it.
    _shouldRestartInterstitialAfterRewarded = true;
    AfterRewardedCompleted();
  });
  Listen(_sdkUnsubscribers, e.OnFailedToShow, [this](const std::string& message) {
    GiveReward(false);
    Log::Info("[ADS] Rewarded failed to show an ad with error: " + message);
    _pendingRewardedPlacement.clear();
    _isFullscreenAdShowing = false;
    SetRewardedReady(false);
  });
  Listen(_sdkUnsubscribers, e.OnClicked, [] { Log::Info("Rewarded ad was clicked"); });
  Listen(_sdkUnsubscribers, e.OnClosed, [this] {
    Log::Info("Rewarded ad full screen content closed");
    _isFullscreenAdShowing = false;
    // Answers an ad closed before completion. After a completed one the true has already been
    // given.
    GiveReward(false);
    SetRewardedReady(false);
    if (_shouldRestartInterstitialAfterRewarded) {
      _shouldRestartInterstitialAfterRewarded = false;
      RestartAfterRewarded();
    }
  });
}

void AdsController::AfterRewardedCompleted() {
  if (!_buyTicketsPopUp || !ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isShopEnabled)) return;
  const int64_t now = NowSeconds();
  // Strictly more than the cooldown must have passed: with a cooldown of 100 and a last time of
  // 1000, 1100 shows nothing and 1101 does. The time is stamped only when the popup opens, so a
  // player with tickets does not use up the cooldown.
  if (now - _lastTicketPopUpTime > _noAdsPopUpCooldown && (!_wallet || _wallet->Tickets() <= 0)) {
    _lastTicketPopUpTime = now;
    _buyTicketsPopUp->SetActive(true);
  }
}

// ---- interstitials

bool AdsController::IsInterstitialReady() const {
  return IsInterstitialAvailable() && _isInterstitialReady && !NoAdsOwned();
}

bool AdsController::IsInterstitialSdkReady() const { return _manager && _manager->IsReadyAd(AdFormat::Interstitial); }

void AdsController::TryShowButtonInterstitial(const std::string& placement) {
  // A missing config counts as classic mode here, whereas the navigation and timed variants refuse
  // without one. With a config, classic mode allows button and navigation ads and the other mode
  // allows timed ones.
  if (_adsRemoteConfig && !_adsRemoteConfig->IsClassicInterstitialMode()) {
    Log::Info("[ADS] Button interstitial disabled by mode");
    return;
  }
  if (!IsInterstitialReady() || !IsInterstitialSdkReady() || !_isTutorialFinished) return;
  Log::Info("[ADS] Showing interstitial");
  _pendingInterstitialPlacement = placement;
  _manager->ShowAd(AdFormat::Interstitial, placement);
}

void AdsController::TryShowInterstitialForNavigation() {
  if (!_adsRemoteConfig || !_adsRemoteConfig->IsNavigationInterstitialEnabled() ||
      !_adsRemoteConfig->IsClassicInterstitialMode() || !IsInterstitialReady() || !_isTutorialFinished ||
      !IsInterstitialSdkReady())
    return;
  Log::Info("[ADS] Showing interstitial for navigation");
  _pendingInterstitialPlacement = NavigationPlacement;
  // Keeps the timed events from being raised for this ad, as the shared handlers decide by this
  // flag.
  _isTimedInterstitialShowing = false;
  _manager->ShowAd(AdFormat::Interstitial, NavigationPlacement);
}

// True means that the ad was requested, not that it appeared. A failure comes later through
// OnFailedToShow, which raises the timed closed event.
bool AdsController::ShowTimedInterstitial() {
  if (!_adsRemoteConfig || _adsRemoteConfig->IsClassicInterstitialMode()) return false;
  if (!IsInterstitialReady() || !IsInterstitialSdkReady() || !_isTutorialFinished) return false;
  Log::Info("[ADS] Showing Timed interstitial");
  _pendingInterstitialPlacement = TimedPlacement;
  // Set before ShowAd so that the OnShown handler already recognises the ad as a timed one.
  _isTimedInterstitialShowing = true;
  _manager->ShowAd(AdFormat::Interstitial, TimedPlacement);
  return true;
}

void AdsController::SubscribeInterstitial() {
  sdk::AdEvents& e = _manager->Events(AdFormat::Interstitial);
  Listen(_sdkUnsubscribers, e.OnLoaded, [this] {
    Log::Info("[ADS] Interstitial ad loaded");
    _isInterstitialReady = true;
  });
  Listen(_sdkUnsubscribers, e.OnFailedToLoad, [this](const sdk::AdError& error) {
    Log::Info("[ADS] Interstitial failed to load an ad with error: " + error.message);
    _isInterstitialReady = false;
  });
  Listen(_sdkUnsubscribers, e.OnShown, [this] {
    // The first interstitial shown ends the opening interval; from here on the regular one
    // applies.
    ApplyRegularInterval();
    SendAdShown("interstitial", _pendingInterstitialPlacement);
    _pendingInterstitialPlacement.clear();
    _isFullscreenAdShowing = true;
    if (_isTimedInterstitialShowing) _timedInterstitialShown.Invoke();
  });
  Listen(_sdkUnsubscribers, e.OnFailedToShow, [this](const std::string& message) {
    Log::Error("Interstitial ad failed to open full screen content: " + message);
    _isInterstitialReady = false;
    _isFullscreenAdShowing = false;
    // Raised although no shown event came before it, so a listener waiting for the end of a timed
    // ad is released on failure too.
    if (_isTimedInterstitialShowing) _timedInterstitialClosed.Invoke();
    _pendingInterstitialPlacement.clear();
    _isTimedInterstitialShowing = false;
  });
  Listen(_sdkUnsubscribers, e.OnClicked, [] { Log::Info("Interstitial ad was clicked"); });
  Listen(_sdkUnsubscribers, e.OnClosed, [this] {
    Log::Info("Interstitial ad full screen closed");
    _isInterstitialReady = false;
    // Must come before the flag is cleared on the next step, or the closed event would be lost.
    // The popup check runs last, when no ad counts as showing.
    if (_isTimedInterstitialShowing) _timedInterstitialClosed.Invoke();
    _isTimedInterstitialShowing = false;
    _isFullscreenAdShowing = false;
    AfterInterstitialClosed();
  });
}

void AdsController::AfterInterstitialClosed() {
  if (!_buyNoAdsPopUp || !ABConfigs::IsFlagOn(&ABConfigs::IAPAvailabilityConfig::isShopEnabled)) return;
  // Mode 1 never opens the popup, mode 2 opens it after each closed interstitial, and other values
  // wait for the cooldown: with 100 and a last time of 1000, closing at 1099 shows nothing and at
  // 1100 shows it. A missing config acts as 0.
  const int mode = _adsRemoteConfig ? _adsRemoteConfig->NoAdsPopupMode() : 0;
  if (mode == 1) return;
  const int64_t now = NowSeconds();
  if (mode == 2 || now - _lastNoAdsPopUpTime >= _noAdsPopUpCooldown) {
    _lastNoAdsPopUpTime = now;
    _buyNoAdsPopUp->SetActive(true);
  }
}

// ---- service settings

void AdsController::ApplyInterstitialSettings() {
  // Reads the config without a check, so it may be called only when there is one, as both paths in
  // Start ensure. Both values are set before the restart.
  sdk::AdMediation::SetTrialAdFreeInterval(_adsRemoteConfig->TrialAdFreeInterval());
  sdk::AdMediation::SetInterstitialInterval(_adsRemoteConfig->FirstTimedInterstitialInterval());
  if (sdk::MediationManager* m = sdk::AdMediation::Manager()) m->RestartInterstitialInterval();
}

void AdsController::ApplyDefaultSettings() {
  sdk::AdMediation::SetTrialAdFreeInterval(180);
  sdk::AdMediation::SetInterstitialInterval(_firstTimedInterstitialInterval);
  if (sdk::MediationManager* m = sdk::AdMediation::Manager()) m->RestartInterstitialInterval();
}

void AdsController::ApplyRegularInterval() {
  // The local field stands in when there is no config.
  const int interval = _adsRemoteConfig ? _adsRemoteConfig->InterstitialInterval() : _interstitialInterval;
  sdk::AdMediation::SetInterstitialInterval(interval);
  Log::Info("[ADS] Regular interstitial interval set to " + std::to_string(interval) + " sec");
}

void AdsController::RestartAfterRewarded() {
  // Asks for the manager afresh; if there is none, the restart event is not raised either.
  sdk::MediationManager* m = sdk::AdMediation::Manager();
  if (!m) return;
  ApplyRegularInterval();
  m->RestartInterstitialInterval();
  _interstitialIntervalRestarted.Invoke();
  Log::Info("[ADS] Regular interstitial interval restarted");
}

// ---- app-open and app-return

void AdsController::ApplyResumeAdsSettings() {
  if (!_manager) return;
  // Both kinds are switched off first, so each early return below leaves them off.
  _isAppOpenAdsEnabled = false;
  _manager->SetAppReturnAdsEnabled(false);
  if (NoAdsOwned()) {
    Log::Info("[ADS] Resume ads disabled - No Ads purchased");
    return;
  }
  if (!_adsRemoteConfig) return;
  if (!_adsRemoteConfig->IsAppResumeAdsEnabled()) {
    Log::Info("[ADS] Resume ads disabled");
    return;
  }
  _isAppOpenAdsEnabled = true;
  // Loading comes first because it clears _isAppOpenReady, which UpdateFallback reads; app-return
  // ads can then fill in until the load finishes.
  LoadAppOpen();
  UpdateFallback();
}

void AdsController::LoadAppOpen() {
  // A load refused because an ad is on screen is made up for by the app-open and app-return
  // OnClosed handlers, which call this again.
  if (!_manager || !_isAppOpenAdsEnabled || NoAdsOwned() || _isFullscreenAdShowing) return;
  _isAppOpenReady = false;
  _manager->LoadAd(AdFormat::AppOpen);
}

// App-return ads cover for app-open ones: on while resume ads are enabled and no app-open ad is
// loaded, off as soon as one is. An ad on screen, owned no-ads or a lost connection also turns
// them off. Call it after changing a flag it reads.
void AdsController::UpdateFallback() {
  if (!_manager) return;
  _manager->SetAppReturnAdsEnabled(_isAppOpenAdsEnabled && !_isAppOpenReady && !_isFullscreenAdShowing &&
                                   !NoAdsOwned() && _hasInternet);
}

void AdsController::SubscribeAppOpen() {
  sdk::AdEvents& e = _manager->Events(AdFormat::AppOpen);
  Listen(_sdkUnsubscribers, e.OnLoaded, [this] {
    _isAppOpenReady = true;
    UpdateFallback();
  });
  Listen(_sdkUnsubscribers, e.OnFailedToLoad, [this](const sdk::AdError& error) {
    Log::Info("[ADS] App Open failed to load: " + error.message);
    _isAppOpenReady = false;
    UpdateFallback();
  });
  Listen(_sdkUnsubscribers, e.OnShown, [this] {
    Log::Info("[ADS] App Open shown");
    SendAdShown("app_open", "app_open");
    _isAppOpenReady = false;
    _isFullscreenAdShowing = true;
    UpdateFallback();
  });
  Listen(_sdkUnsubscribers, e.OnFailedToShow, [this](const std::string& message) {
    Log::Error("[ADS] App Open failed to show: " + message);
    _isAppOpenReady = false;
    // Must drop before LoadAppOpen, which returns without loading while an ad counts as showing.
    _isFullscreenAdShowing = false;
    LoadAppOpen();
    UpdateFallback();
  });
  Listen(_sdkUnsubscribers, e.OnClicked, [] { Log::Info("[ADS] App Open clicked"); });
  Listen(_sdkUnsubscribers, e.OnClosed, [this] {
    Log::Info("[ADS] App Open closed");
    _isAppOpenReady = false;
    _isFullscreenAdShowing = false;
    LoadAppOpen();
    UpdateFallback();
  });
}

// This class does not request these ads itself; it only enables or disables them, so the handlers
// keep the shared full-screen flag in step with what the service does.
void AdsController::SubscribeAppReturn() {
  sdk::AdEvents& e = _manager->Events(AdFormat::AppReturn);
  Listen(_sdkUnsubscribers, e.OnShown, [this] {
    SendAdShown("app_return", "app_return");
    Log::Info("[ADS] App Return shown");
    _isFullscreenAdShowing = true;
    UpdateFallback();
  });
  Listen(_sdkUnsubscribers, e.OnFailedToShow, [this](const std::string& message) {
    Log::Error("[ADS] App Return failed to show: " + message);
    _isFullscreenAdShowing = false;
    UpdateFallback();
  });
  Listen(_sdkUnsubscribers, e.OnClicked, [] { Log::Info("[ADS] App Return clicked"); });
  Listen(_sdkUnsubscribers, e.OnClosed, [this] {
    Log::Info("[ADS] App Return closed");
    _isFullscreenAdShowing = false;
    LoadAppOpen();
    UpdateFallback();
  });
}

void AdsController::OnForeground() {
  if (!_hasEnteredBackground) {
    Log::Info("[ADS] Foreground ignored - app was not backgrounded");
    return;
  }
  // Consumed here, so one trip to the background leads to at most one attempt.
  _hasEnteredBackground = false;
  if (!_isAppOpenAdsEnabled) return Log::Info("[ADS] AppOpen disabled");
  if (NoAdsOwned()) return Log::Info("[ADS] AppOpen skipped - NoAds purchased");
  if (_isFullscreenAdShowing) return Log::Info("[ADS] AppOpen skipped - fullscreen ad already showing");
  if (!_hasInternet) return Log::Info("[ADS] AppOpen skipped - no internet");
  if (_manager->IsReadyAd(AdFormat::AppOpen)) {
    Log::Info("[ADS] Showing AppOpen");
    // Raised before OnShown arrives, and app-return ads are turned off with it, so that one resume
    // does not bring up two ads. OnFailedToShow lowers it again.
    _isFullscreenAdShowing = true;
    _manager->SetAppReturnAdsEnabled(false);
    _manager->ShowAd(AdFormat::AppOpen);
  } else {
    Log::Info("[ADS] AppOpen not ready, loading new ad");
    _isAppOpenReady = false;
    LoadAppOpen();
    UpdateFallback();
  }
}

// The event handlers stay in place; later interstitial, app-open and banner requests are stopped
// by their own NoAdsOwned checks.
void AdsController::OnNoAdsPurchased() {
  _isAppOpenAdsEnabled = false;
  if (_manager) _manager->SetAppReturnAdsEnabled(false);
  HideBanner();
  DisposeBanner();
}

void AdsController::SetTutorialEnded() {
  _isTutorialFinished = true;
  TryCreateAndShowBanner();
}

// ---- banner

bool AdsController::CanShowBanner() const {
  // Asked again whenever a banner loads, since the purchase state or the connection may have
  // changed after the request.
  return _adsRemoteConfig && _isTutorialFinished && _adsRemoteConfig->IsBannerAvailable() && !NoAdsOwned() &&
         _hasInternet && _bannerView;
}

void AdsController::CreateBanner() {
  if (_bannerView) return;
  if (!_manager) {
    Log::Warning("[ADS] Cannot create banner: mediation manager is null");
    return;
  }
  _bannerView = _manager->GetAdView(sdk::AdSize::AdaptiveBanner);
  _bannerView->SetPosition(sdk::AdPosition::BottomCenter);
}

void AdsController::TryCreateAndShowBanner() {
  if (!_isTutorialFinished || NoAdsOwned()) return;
  if (_adsRemoteConfig && !_adsRemoteConfig->IsBannerAvailable()) return;
  if (!_manager) {
    Log::Info("[ADS] Banner skipped: mediation manager is not ready yet");
    return;
  }
  // Handlers are attached only on creation; an existing view is simply shown again.
  if (!_bannerView) {
    CreateBanner();
    SubscribeBanner();
  }
  ShowBanner();
}

void AdsController::ShowBanner() {
  if (!CanShowBanner()) return;
  Log::Info("[ADS] Banner activation requested");
  _bannerView->SetActive(true);
}

void AdsController::HideBanner() {
  if (!_bannerView) return;
  _bannerView->SetActive(false);
  ResizeContent(0);
  Log::Info("[ADS] Banner hidden");
}

void AdsController::SubscribeBanner() {
  // Clears earlier handlers first, so calling this again does not make each event run twice.
  UnsubscribeBanner();
  if (!_bannerView) return;
  sdk::AdEvents& e = _bannerView->Events();
  Listen(_bannerUnsubscribers, e.OnLoaded, [this] {
    if (_bannerView && CanShowBanner()) {
      _bannerView->SetActive(true);
      // Room is made once the ad has loaded and its real height is known; a failed load gives the
      // room back.
      ResizeContent(_bannerView->RectInPixels().height);
      Log::Info("[ADS] Banner loaded successfully");
    } else {
      ResizeContent(0);
    }
  });
  Listen(_bannerUnsubscribers, e.OnFailedToLoad, [this](const sdk::AdError& error) {
    Log::Info("[ADS] Banner failed to load: " + error.message);
    ResizeContent(0);
  });
  Listen(_bannerUnsubscribers, e.OnClicked, [] { Log::Info("[ADS] Banner clicked"); });
}

void AdsController::UnsubscribeBanner() {
  for (auto& remove : _bannerUnsubscribers) remove();
  _bannerUnsubscribers.clear();
}

void AdsController::DisposeBanner() {
  if (!_bannerView) return;
  // The removers refer to the view's own events, so they must run before it is disposed of and
  // released.
  UnsubscribeBanner();
  _bannerView->Dispose();
  _bannerView.reset();
  ResizeContent(0);
}

void AdsController::ResizeContent(float heightPx) {
  if (_bannerContentResizer) _bannerContentResizer->Resize(heightPx);
}

// ---- connectivity

engine::Routine AdsController::InternetPoll() {
  while (true) {
    co_await engine::WaitForSeconds{InternetPollSeconds};
    const bool online = AdButtonsController::CheckInternetConnection();
    // Fired on each round, changed or not, so listeners hear the current state regularly. The
    // banner below reacts only to a change.
    SignalBusLogic::SignalBus<SignalBusLogic::SignalArgs<bool>>::Fire(SignalBusLogic::SignalNames::INTERNET_CONNECTION_CHANGED,
                                                                 SignalBusLogic::SignalArgs<bool>(online));
    if (online == _hasInternet) continue;
    _hasInternet = online;
    if (online) {
      Log::Info("[ADS] Internet restored. Try to show banner, if available");
      ShowBanner();
    } else {
      Log::Info("[ADS] Internet lost, hide banner");
      HideBanner();
    }
  }
}

}  // namespace Ads
