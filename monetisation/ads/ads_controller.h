#pragma once
// The game's one gateway to the ad-mediation service: rewarded ads (paid through RewardAds),
// interstitials (buttons, tab changes and the timed scheduler), the bottom banner with its
// content resizer, app-open ads on return from the background with the service's app-return ads
// as fallback, the service's interval settings, the offer popups' cooldowns, the connectivity
// poll behind "InternetConnectionChanged" and the availability flags. No banner and no
// interstitial shows before SetTutorialEnded, and only rewarded ads while No Ads is owned.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ads/ad_hooks.h"
#include "core/remote_config/ab_configs.h"
#include "core/signals/signal_bus.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/json/record.h"
#include "platform/sdk/ads/ad_mediation.h"

class PlayerWallet;
namespace Services {
class AdsRemoteConfig;
class SaveDataService;
class TimeService;
}  // namespace Services
namespace IAP {
class IAPNoAdsState;
}
namespace AnalyticEvents {
class AnalyticEventsService;
}
namespace ui {
class Canvas;
}

namespace Ads {

class RewardAds;
class TicketsScreen;

// "PopUpData": when the No Ads popup (element 0) and the buy-tickets popup (element 1) were last
// shown, in whole seconds since the start of the year 1.
struct PopUpsData {
  std::vector<int64_t> ShowTimes;
};
SERIAL_RECORD(PopUpsData, ShowTimes)

}  // namespace Ads

namespace Services {
bool SavePopUpsData(SaveDataService& service, const std::vector<int64_t>& showTimes);
// None when the file is missing or unreadable.
std::optional<Ads::PopUpsData> LoadPopUpData(SaveDataService& service);
}  // namespace Services

namespace Ads {

// Keeps the content panel above the bottom safe-area inset and, while one shows, the banner.
class BannerContentResizer : public engine::Behaviour {
 public:
  void Awake() override;
  // `bannerHeightPx`: the banner's height in screen pixels, 0 when none shows.
  void Resize(float bannerHeightPx);

 private:
  engine::RectTransform* _rect = nullptr;
  ui::Canvas* _canvas = nullptr;
  engine::Vector2 _initialOffsetMin{}, _initialOffsetMax{};
};

class AdsController;

// Present as the scene has it; it only holds the controller.
class BannerAd : public engine::Behaviour, public di::IInjectable {
 public:
  void Construct(di::Container& container) override;

 private:
  engine::Ref<AdsController> _adsController;
};

// The ad networks' application keys; placeholders, read by nothing.
struct AdNetworkKeysConfig {
  std::string FirstNetworkAppKey = "000000000000000000000000000000000000000000000000";
  std::string SecondNetworkAppKey = "000000000000000000000000000000000000000000000000";
};

class AdsController : public engine::Behaviour,
                      public di::IInjectable,
                      public INavigationInterstitial,
                      public IRewardedAdReadiness {
 public:
  // Set by the scene.
  BannerContentResizer* _bannerContentResizer = nullptr;
  RewardAds* _rewardAds = nullptr;
  TicketsScreen* _ticketsScreen = nullptr;        // none: every request goes to the ad
  engine::GameObject* _buyNoAdsPopUp = nullptr;   // none until the shop exists
  engine::GameObject* _buyTicketsPopUp = nullptr;
  int _noAdsPopUpCooldown = 86400;
  int _firstTimedInterstitialInterval = 30;
  int _interstitialInterval = 300;
  int _trialAdFreeInterval = 300;  // read by nothing

  static constexpr double InternetPollSeconds = 15;
  static constexpr const char* TimedPlacement = "timed_intertstitial";
  static constexpr const char* NavigationPlacement = "navigation_button";

  void Construct(di::Container& container) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  // Quitting does not pause first (a desktop window closes without one): it saves too.
  void OnApplicationQuit() override { SavePopUpData(); }

  // ---- availability flags (false while their set does not exist)
  bool IsInterstitialAvailable() const { return ABConfigs::IsFlagOn(&ABConfigs::InterstitialAvailabilityConfig::isInterstitialAvailable); }
  bool IsRewardAvailable() const { return Flag(&Rewards::isRewardAvailable); }
  bool IsBoostTapAvailable() const { return Flag(&Rewards::isBoostTapAvailable); }
  bool IsSkipUpgradeAvailable() const { return Flag(&Rewards::isSkipUpgradeAvailable); }
  bool IsProjectAccelerationAvailable() const { return Flag(&Rewards::isProjectAccelerationAvailable); }
  bool IsBoostBusinessIncomeAvailable() const { return Flag(&Rewards::isBoostBusinessIncomeAvailable); }
  bool IsSellFullPriseAvailable() const { return Flag(&Rewards::isSellFullPriseAvailable); }
  bool IsIncreaseBusinessCountAvailable() const { return Flag(&Rewards::isIncreaseBusinessCountAvailable); }

  // ---- rewarded
  bool IsRewardReady() const override { return IsRewardAvailable() && _isRewardedReady; }
  // Raised with IsRewardAvailable() && the new loaded state whenever the loaded state changes.
  base::Event<bool>& OnRewardedReadyStateChanged() override { return _rewardedReadyStateChanged; }
  bool IsRewardedAdInFlight() const { return _isFullscreenAdShowing || !_pendingRewardedPlacement.empty(); }
  void ShowTicketsScreen(const std::string& placement);
  void ShowRewardedAd(const std::string& placement);
  void OnRewardedVideoSkippedWithTicket();

  // ---- interstitials
  bool IsInterstitialReady() const;
  bool IsInterstitialSdkReady() const;
  void TryShowButtonInterstitial(const std::string& placement);
  void TryShowInterstitialForNavigation() override;
  // True when the ad was asked for (its shown or closed report follows); false when declined.
  bool ShowTimedInterstitial();
  base::Event<>& OnTimedInterstitialShown() { return _timedInterstitialShown; }
  base::Event<>& OnTimedInterstitialClosed() { return _timedInterstitialClosed; }
  base::Event<>& OnInterstitialIntervalRestarted() { return _interstitialIntervalRestarted; }

  // Also on "TutorialEnded".
  void SetTutorialEnded();
  bool IsTutorialFinished() const { return _isTutorialFinished; }

  // ---- banner
  void ShowBanner();
  void HideBanner();
  bool CanShowBanner() const;
  const std::shared_ptr<sdk::BannerView>& Banner() const { return _bannerView; }

  int64_t LastNoAdsPopUpTime() const { return _lastNoAdsPopUpTime; }
  int64_t LastTicketPopUpTime() const { return _lastTicketPopUpTime; }
  bool IsAppOpenAdsEnabled() const { return _isAppOpenAdsEnabled; }

 private:
  using Rewards = ABConfigs::RewardAvailabilityConfig;
  static bool Flag(bool Rewards::*flag) { return ABConfigs::IsFlagOn(flag); }

  bool NoAdsOwned() const;
  int64_t NowSeconds() const;
  void GiveReward(bool watched);
  void SetRewardedReady(bool ready);
  void SendAdShown(const char* adType, const std::string& placement);

  void SubscribeRewarded();
  void SubscribeInterstitial();
  void SubscribeAppOpen();
  void SubscribeAppReturn();
  void SubscribeBanner();
  void UnsubscribeBanner();
  void UnsubscribeAll();
  // Adds the handler and remembers how to remove it (in `into`).
  template <class... A, class F>
  void Listen(std::vector<std::function<void()>>& into, base::Event<A...>& event, F handler);

  void ApplyInterstitialSettings();
  void ApplyDefaultSettings();
  void ApplyRegularInterval();
  void RestartAfterRewarded();
  void ApplyResumeAdsSettings();
  void LoadAppOpen();
  void UpdateFallback();
  void OnForeground();
  void OnNoAdsPurchased();

  void CreateBanner();
  void TryCreateAndShowBanner();
  void DisposeBanner();
  void ResizeContent(float heightPx);

  void AfterInterstitialClosed();
  void AfterRewardedCompleted();
  void SavePopUpData();
  engine::Routine InternetPoll();

  Services::SaveDataService* _saveDataService = nullptr;
  PlayerWallet* _wallet = nullptr;
  Services::TimeService* _timeService = nullptr;
  IAP::IAPNoAdsState* _noAdsState = nullptr;
  Services::AdsRemoteConfig* _adsRemoteConfig = nullptr;
  AnalyticEvents::AnalyticEventsService* _analytics = nullptr;

  sdk::MediationManager* _manager = nullptr;
  std::shared_ptr<sdk::BannerView> _bannerView;

  bool _isTutorialFinished = false;
  bool _isInterstitialReady = false;
  bool _isRewardedReady = false;
  bool _isTimedInterstitialShowing = false;
  bool _hasInternet = false;
  bool _isAppOpenAdsEnabled = false;
  bool _isAppOpenReady = false;
  bool _isFullscreenAdShowing = false;
  bool _hasEnteredBackground = false;
  bool _shouldRestartInterstitialAfterRewarded = false;
  std::string _pendingInterstitialPlacement;
  std::string _pendingRewardedPlacement;
  int64_t _lastNoAdsPopUpTime = 0;
  int64_t _lastTicketPopUpTime = 0;

  base::Event<bool> _rewardedReadyStateChanged;
  base::Event<> _timedInterstitialShown, _timedInterstitialClosed, _interstitialIntervalRestarted;
  // Every handler added to the game's and to the service's events, removed on destruction.
  std::vector<std::function<void()>> _unsubscribers, _sdkUnsubscribers;
  std::vector<std::function<void()>> _bannerUnsubscribers;
  engine::Coroutine _internetPoll;
  SignalBusLogic::SignalSubscription _tutorialEnded;
};

}  // namespace Ads
