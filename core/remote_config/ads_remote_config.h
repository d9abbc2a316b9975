#pragma once
// The game's run-time tuning: 26 values fetched once per run from the remote-configuration
// service during start-up, clamped, and read-only afterwards. When anything goes wrong on the
// way (service unavailable, fetch failed, a value the service can't convert) the built-in
// fallback set applies instead. Until the load has ended every value holds its type's zero,
// except QuestsAbGroup ("control") and OnlineIncomeSummaryWindowMinutes (240): readers that
// may run earlier check IsInitialized() or wait for OnConfigLoaded().
//
// Numbers the service hands out are doubles. Whole-number values are clamped in floating point
// before they are made ints, so a huge or infinite value lands on its bound (or on the int
// range when the key has none); a NaN takes the key's registered default.
//
// One instance for the whole run, made by the project installer; main thread only.
#include <memory>
#include <span>
#include <string>

#include "platform/base/event.h"
#include "platform/engine/routine.h"

namespace Services {

class AdsRemoteConfig {
 public:
  static constexpr const char* QuestsEnabledKey = "quests_enabled";
  static constexpr const char* QuestsAbGroupKey = "quests_ab_group";
  static constexpr const char* OnlineIncomeSummaryWindowMinutesKey = "online_income_summary_window_minutes";
  static constexpr const char* DefaultClickIncomeVariant = "15_base";
  static constexpr double DefaultMaxOfflineIncomeHours = 8.0;
  static constexpr double DefaultOfflineIncomePopupDelayHours = 3.0;
  static constexpr int DefaultOfflineIncomeAdBonusPercent = 30;
  static constexpr bool DefaultCompaniesIncomeAdBoostEnabled = false;
  static constexpr double DefaultCompaniesIncomeAdBoostDurationHours = 4.0;
  static constexpr int DefaultCompaniesIncomeAdBoostPercent = 30;
  static constexpr int DefaultOnlineIncomeSummaryWindowMinutes = 240;

  AdsRemoteConfig() = default;
  AdsRemoteConfig(const AdsRemoteConfig&) = delete;
  AdsRemoteConfig& operator=(const AdsRemoteConfig&) = delete;

  // Starts the load and returns; does nothing once loaded or while a load runs.
  void Initialize();
  // False until a load has ended, then true for the rest of the run.
  bool IsInitialized() const { return _isInitialized; }
  // Raised once, when the load has ended (remote values, service defaults or fallback applied).
  base::Event<>& OnConfigLoaded() { return _onConfigLoaded; }

  bool QuestsEnabled() const { return _questsEnabled; }
  const std::string& QuestsAbGroup() const { return _questsAbGroup; }
  // Whether the server itself assigned the quest group (not a default).
  bool HasRemoteQuestAssignment() const { return _hasRemoteQuestAssignment; }
  int InterstitialInterval() const { return _interstitialInterval; }
  int FirstTimedInterstitialInterval() const { return _firstTimedInterstitialInterval; }
  int TrialAdFreeInterval() const { return _trialAdFreeInterval; }
  int InterstitialMode() const { return _interstitialMode; }
  bool IsClassicInterstitialMode() const { return _interstitialMode == 0; }
  bool IsTimedInterstitialMode() const { return _interstitialMode == 1; }
  bool IsRewardedTimedInterstitialMode() const { return _interstitialMode == 2; }
  bool IsNavigationInterstitialEnabled() const { return _isNavigationInterstitialEnabled; }
  int TimedInterstitialRewardPercent() const { return _timedInterstitialRewardPercent; }
  int InterstitialPopupCountdown() const { return _interstitialPopupCountdown; }
  bool IsAppResumeAdsEnabled() const { return _isAppResumeAdsEnabled; }
  bool IsTutorialEnabled() const { return _isTutorialEnabled; }
  int NoAdsPopupMode() const { return _noAdsPopupMode; }
  float ClickBoostDuration() const { return _clickBoostDuration; }
  bool IsRewardAutoclickerEnabled() const { return _isRewardAutoclickerEnabled; }
  const std::string& ClickIncomeVariant() const { return _clickIncomeVariant; }
  bool IsBannerAvailable() const { return _isBannerAvailable; }
  bool IsSpecialistsEnabled() const { return _isSpecialistsEnabled; }
  bool IsOfflineIncomeLimitEnabled() const { return _isOfflineIncomeLimitEnabled; }
  double MaxOfflineIncomeHours() const { return _maxOfflineIncomeHours; }
  double OfflineIncomePopupDelayHours() const { return _offlineIncomePopupDelayHours; }
  int OfflineIncomeAdBonusPercent() const { return _offlineIncomeAdBonusPercent; }
  bool IsInternetConnectionRequired() const { return _isInternetConnectionRequired; }
  bool IsCompaniesIncomeAdBoostEnabled() const { return _isCompaniesIncomeAdBoostEnabled; }
  double CompaniesIncomeAdBoostDurationHours() const { return _companiesIncomeAdBoostDurationHours; }
  int CompaniesIncomeAdBoostPercent() const { return _companiesIncomeAdBoostPercent; }
  int OnlineIncomeSummaryWindowMinutes() const { return _onlineIncomeSummaryWindowMinutes; }

 private:
  static constexpr const char* InterstitialIntervalKey = "ads_interstitial_interval";
  static constexpr const char* FirstTimedInterstitialIntervalKey = "ads_first_timed_interstitial_interval";
  static constexpr const char* TrialIntervalKey = "ads_trial_free_interval";
  static constexpr const char* InterstitialModeKey = "ads_interstitial_mode";
  static constexpr const char* NavigationInterstitialKey = "is_navigation_button_interstitial_enabled";
  static constexpr const char* TimedInterstitialRewardPercentKey = "ads_timed_interstitial_reward_percent";
  static constexpr const char* InterstitialPopupCountdownKey = "ads_timed_interstitial_popup_countdown";
  static constexpr const char* AppResumeAdsModeKey = "ads_app_resume_mode";
  static constexpr const char* IsTutorialEnabledKey = "is_tutorial_enabled";
  static constexpr const char* NoAdsPopupModeKey = "no_ads_popup_mode";
  static constexpr const char* ClickBoostDurationKey = "click_boost_duration";
  static constexpr const char* RewardAutoclickerEnabledKey = "is_reward_autoclicker_enabled";
  static constexpr const char* ClickIncomeVariantKey = "click_income_variant";
  static constexpr const char* BannerEnabledKey = "is_banner_enabled";
  static constexpr const char* SpecialistsEnabledKey = "specialists_enabled";
  static constexpr const char* OfflineIncomeLimitEnabledKey = "offline_income_limit_enabled";
  static constexpr const char* MaxOfflineIncomeHoursKey = "offline_income_max_hours";
  static constexpr const char* OfflineIncomePopupDelayHoursKey = "offline_income_popup_delay_hours";
  static constexpr const char* OfflineIncomeAdBonusPercentKey = "offline_income_ad_bonus_percent";
  static constexpr const char* InternetConnectionRequiredKey = "internet_connection_required";
  static constexpr const char* CompaniesIncomeAdBoostEnabledKey = "companies_income_ad_boost_enabled";
  static constexpr const char* CompaniesIncomeAdBoostDurationHoursKey =
      "companies_income_ad_boost_duration_hours";
  static constexpr const char* CompaniesIncomeAdBoostPercentKey = "companies_income_ad_boost_percent";
  static constexpr bool DefaultQuestsEnabled = false;
  static constexpr const char* DefaultQuestsAbGroup = "control";

  // One remote key: how it is registered, read, clamped and what it falls back to.
  struct KeySpec;
  static std::span<const KeySpec> Keys();

  engine::Routine Load();
  void ApplyRemoteValues();
  void ApplyFallback();

  base::Event<> _onConfigLoaded;
  bool _isInitialized = false;
  bool _isLoading = false;
  // The load routine's owner token: the routine stops if this service goes first.
  std::shared_ptr<const int> _lifeToken = std::make_shared<const int>(0);

  bool _questsEnabled = false;
  std::string _questsAbGroup = DefaultQuestsAbGroup;
  bool _hasRemoteQuestAssignment = false;
  int _interstitialInterval = 0;
  int _firstTimedInterstitialInterval = 0;
  int _trialAdFreeInterval = 0;
  int _interstitialMode = 0;
  bool _isNavigationInterstitialEnabled = false;
  int _timedInterstitialRewardPercent = 0;
  int _interstitialPopupCountdown = 0;
  bool _isAppResumeAdsEnabled = false;
  bool _isTutorialEnabled = false;
  int _noAdsPopupMode = 0;
  float _clickBoostDuration = 0;
  bool _isRewardAutoclickerEnabled = false;
  std::string _clickIncomeVariant;
  bool _isBannerAvailable = false;
  bool _isSpecialistsEnabled = false;
  bool _isOfflineIncomeLimitEnabled = false;
  double _maxOfflineIncomeHours = 0;
  double _offlineIncomePopupDelayHours = 0;
  int _offlineIncomeAdBonusPercent = 0;
  bool _isInternetConnectionRequired = false;
  bool _isCompaniesIncomeAdBoostEnabled = false;
  double _companiesIncomeAdBoostDurationHours = 0;
  int _companiesIncomeAdBoostPercent = 0;
  int _onlineIncomeSummaryWindowMinutes = DefaultOnlineIncomeSummaryWindowMinutes;
};

}  // namespace Services
