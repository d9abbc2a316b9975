/*
 * One table of key descriptions drives both ways the settings can be filled: from the remote
 * service or from the built-in fallback. Initialize starts Load as a routine, which waits a
 * limited time for the analytics module, registers the table's defaults, fetches, activates and
 * then lets ApplyRemoteValues read each key into its field. A missing application object, a failed
 * fetch or an exception leads to ApplyFallback instead, which writes the same fields. Both passes
 * walk Keys(), so a setting left out of the table would keep its initial value for the whole run.
 */
#include "core/remote_config/ads_remote_config.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>
#include <variant>

#include "core/remote_config/analytics_sdk_initializer.h"
#include "platform/base/datetime.h"
#include "platform/engine/log.h"
#include "platform/sdk/remote_config/app.h"
#include "platform/sdk/remote_config/remote_config.h"

namespace Services {
namespace {

// The wait for the analytics-SDK module: polls every 100 ms, at most 50 times (5 seconds).
constexpr float kAnalyticsPollSeconds = 0.1f;
constexpr int kMaxAnalyticsWaits = 50;

constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Lower bound of the offline income limit and of the ad boost duration, both in hours: a served 0
// or -2 becomes about 0.0167.
constexpr double kOneMinuteInHours = 1.0 / 60.0;

// An empty string counts as blank, because all_of over no characters is true.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(),
                     [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

// Each kind knows the type its default is registered in, how a value of the service is read
// and clamped into its field, and its fallback.
struct AdsRemoteConfig::KeySpec {
  using Default = sdk::RemoteConfig::Default;

  struct Flag {
    bool AdsRemoteConfig::*field;
    bool sdkDefault;
    // Used when the load fails, while sdkDefault is what the service hands out for a key the
    // server leaves unset. The two may differ: the reward autoclicker is on by its registered
    // default and off by its fallback.
    bool fallback;

    Default Registered() const { return sdkDefault; }
    void Apply(AdsRemoteConfig& c, const sdk::ConfigValue& v) const { c.*field = v.AsBool(); }
  };
  struct Text {
    std::string AdsRemoteConfig::*field;
    const char* sdkDefault;
    const char* fallback;
    // The click income variant sets this, so a served string of two spaces becomes "15_base"; the
    // quest group leaves it false and takes a blank string as it comes.
    bool blankTakesDefault = false;

    Default Registered() const { return std::string(sdkDefault); }
    void Apply(AdsRemoteConfig& c, const sdk::ConfigValue& v) const {
      c.*field = blankTakesDefault && IsBlank(v.AsString()) ? std::string(sdkDefault) : v.AsString();
    }
  };
  // Made a whole number toward zero, after the clamp so that the conversion is always defined.
  struct Whole {
    int AdsRemoteConfig::*field;
    int sdkDefault;
    int fallback;
    double min = kIntMin;
    double max = kIntMax;

    Default Registered() const { return int64_t{sdkDefault}; }
    void Apply(AdsRemoteConfig& c, const sdk::ConfigValue& v) const {
      const double x = v.AsDouble();
      // The NaN test comes first because clamp would pass a NaN through, and converting that to
      // int is undefined. With a minimum of 30, a served 12.7 gives 30 and 45.9 gives 45.
      c.*field = std::isnan(x) ? sdkDefault : static_cast<int>(std::trunc(std::clamp(x, min, max)));
    }
  };
  struct Number {
    double AdsRemoteConfig::*field;
    double sdkDefault;
    double fallback;
    double min;
    double max = kInfinity;

    Default Registered() const { return sdkDefault; }
    void Apply(AdsRemoteConfig& c, const sdk::ConfigValue& v) const {
      const double x = v.AsDouble();
      c.*field = std::isnan(x) ? sdkDefault : std::clamp(x, min, max);
    }
  };
  // Narrowed to single precision, kept within the float range so that the conversion is defined.
  struct Single {
    float AdsRemoteConfig::*field;
    int sdkDefault;
    float fallback;

    Default Registered() const { return int64_t{sdkDefault}; }
    void Apply(AdsRemoteConfig& c, const sdk::ConfigValue& v) const {
      constexpr double kFloatMax = std::numeric_limits<float>::max();
      const double x = v.AsDouble();
      c.*field = std::isnan(x) ? static_cast<float>(sdkDefault)
                               : static_cast<float>(std::clamp(x, -kFloatMax, kFloatMax));
    }
  };

  const char* key;
  // A new kind has to offer field, fallback, Registered and Apply under these names, since the
  // visitors below are generic and are compiled for each alternative.
  std::variant<Flag, Text, Whole, Number, Single> kind;
};

// In the order the service defaults are registered.
std::span<const AdsRemoteConfig::KeySpec> AdsRemoteConfig::Keys() {
  using K = KeySpec;
  using C = AdsRemoteConfig;
  // Built on the first call and kept until the program ends, so the returned span stays valid. The
  // popup countdown states neither min nor max and is limited by the int range alone. The first
  // timed interstitial interval is 180 when the server leaves it unset after a good fetch, but 30
  // when the load fails.
  static const KeySpec keys[] = {
      {QuestsEnabledKey, K::Flag{&C::_questsEnabled, DefaultQuestsEnabled, DefaultQuestsEnabled}},
      {QuestsAbGroupKey, K::Text{&C::_questsAbGroup, DefaultQuestsAbGroup, DefaultQuestsAbGroup}},
      {InterstitialIntervalKey,
       K::Whole{.field = &C::_interstitialInterval, .sdkDefault = 180, .fallback = 180, .min = 30}},
      {FirstTimedInterstitialIntervalKey,
       K::Whole{.field = &C::_firstTimedInterstitialInterval, .sdkDefault = 180, .fallback = 30, .min = 0}},
      {TrialIntervalKey,
       K::Whole{.field = &C::_trialAdFreeInterval, .sdkDefault = 180, .fallback = 180, .min = 0}},
      {InterstitialModeKey,
       K::Whole{.field = &C::_interstitialMode, .sdkDefault = 0, .fallback = 0, .min = 0, .max = 2}},
      {NavigationInterstitialKey, K::Flag{&C::_isNavigationInterstitialEnabled, false, false}},
      {TimedInterstitialRewardPercentKey,
       K::Whole{.field = &C::_timedInterstitialRewardPercent, .sdkDefault = 3, .fallback = 3, .min = 1}},
      {InterstitialPopupCountdownKey,
       K::Whole{.field = &C::_interstitialPopupCountdown, .sdkDefault = 5, .fallback = 5}},
      {AppResumeAdsModeKey, K::Flag{&C::_isAppResumeAdsEnabled, false, false}},
      {IsTutorialEnabledKey, K::Flag{&C::_isTutorialEnabled, false, false}},
      {NoAdsPopupModeKey,
       K::Whole{.field = &C::_noAdsPopupMode, .sdkDefault = 0, .fallback = 0, .min = 0, .max = 2}},
      {ClickBoostDurationKey, K::Single{&C::_clickBoostDuration, 30, 30.0f}},
      {RewardAutoclickerEnabledKey, K::Flag{&C::_isRewardAutoclickerEnabled, true, false}},
      {ClickIncomeVariantKey,
       K::Text{&C::_clickIncomeVariant, DefaultClickIncomeVariant, DefaultClickIncomeVariant,
               /*blankTakesDefault=*/true}},
      {BannerEnabledKey, K::Flag{&C::_isBannerAvailable, false, false}},
      {SpecialistsEnabledKey, K::Flag{&C::_isSpecialistsEnabled, false, false}},
      {OfflineIncomeLimitEnabledKey, K::Flag{&C::_isOfflineIncomeLimitEnabled, false, false}},
      {MaxOfflineIncomeHoursKey, K::Number{.field = &C::_maxOfflineIncomeHours,
                                           .sdkDefault = DefaultMaxOfflineIncomeHours,
                                           .fallback = DefaultMaxOfflineIncomeHours,
                                           .min = kOneMinuteInHours}},
      {OfflineIncomePopupDelayHoursKey, K::Number{.field = &C::_offlineIncomePopupDelayHours,
                                                  .sdkDefault = DefaultOfflineIncomePopupDelayHours,
                                                  .fallback = DefaultOfflineIncomePopupDelayHours,
                                                  .min = 0}},
      {OfflineIncomeAdBonusPercentKey, K::Whole{.field = &C::_offlineIncomeAdBonusPercent,
                                                .sdkDefault = DefaultOfflineIncomeAdBonusPercent,
                                                .fallback = DefaultOfflineIncomeAdBonusPercent,
                                                .min = 0,
                                                .max = 100}},
      {InternetConnectionRequiredKey, K::Flag{&C::_isInternetConnectionRequired, false, false}},
      {CompaniesIncomeAdBoostEnabledKey,
       K::Flag{&C::_isCompaniesIncomeAdBoostEnabled, DefaultCompaniesIncomeAdBoostEnabled,
               DefaultCompaniesIncomeAdBoostEnabled}},
      {CompaniesIncomeAdBoostDurationHoursKey,
       K::Number{.field = &C::_companiesIncomeAdBoostDurationHours,
                 .sdkDefault = DefaultCompaniesIncomeAdBoostDurationHours,
                 .fallback = DefaultCompaniesIncomeAdBoostDurationHours,
                 .min = kOneMinuteInHours}},
      {CompaniesIncomeAdBoostPercentKey, K::Whole{.field = &C::_companiesIncomeAdBoostPercent,
                                                  .sdkDefault = DefaultCompaniesIncomeAdBoostPercent,
                                                  .fallback = DefaultCompaniesIncomeAdBoostPercent,
                                                  .min = 0,
                                                  .max = 1000}},
      {OnlineIncomeSummaryWindowMinutesKey, K::Whole{.field = &C::_onlineIncomeSummaryWindowMinutes,
                                                     .sdkDefault = DefaultOnlineIncomeSummaryWindowMinutes,
                                                     .fallback = DefaultOnlineIncomeSummaryWindowMinutes,
                                                     .min = 1,
                                                     .max = 1440}},
  };
  return keys;
}

void AdsRemoteConfig::Initialize() {
  if (_isInitialized || _isLoading) return;
  // Set before the routine starts: Load clears the flag at its end, so setting it afterwards would
  // leave it true if Load finished inside StartRoutine.
  _isLoading = true;
  engine::StartRoutine(Load(), _lifeToken);
}

engine::Routine AdsRemoteConfig::Load() {
  const std::string product = sdk::App::ProductName;
  try {
    engine::Ref<AnalyticsSdkInitializer> analytics = AnalyticsSdkInitializer::Instance();
    if (analytics && !analytics->IsInitialized()) {
      engine::Log::Info("[RemoteConfig] Waiting for " + product + " initialization...");
      // The reference is tested again after each wait, as the module may be destroyed while this
      // routine is suspended. Running out of waits is no failure by itself: the load goes on to
      // the check below.
      for (int waits = 0; analytics && !analytics->IsInitialized() && waits < kMaxAnalyticsWaits; ++waits)
        co_await engine::WaitForSecondsRealtime{kAnalyticsPollSeconds};
    }

    // The end of the wait does not show that the service is usable, since the module also reports
    // done after a failed check. The application object decides.
    if (!sdk::App::DefaultInstance()) {
      engine::Log::Error("[RemoteConfig] " + product + " not ready - using defaults");
      ApplyFallback();
    } else {
      engine::Log::Info("[RemoteConfig] Starting Remote Config initialization...");
      sdk::RemoteConfig::Defaults defaults;
      for (const KeySpec& k : Keys())
        defaults.emplace_back(k.key, std::visit([](const auto& spec) { return spec.Registered(); }, k.kind));
      // Defaults go in before anything is read, so that a key the server does not set still yields
      // its registered value.
      sdk::Task<bool> registered = sdk::RemoteConfig::SetDefaults(std::move(defaults));
      co_await registered;
      registered.Result();

      engine::Log::Info("[RemoteConfig] Defaults set, fetching...");
      // A zero cache expiry: always ask the server, never reuse an earlier fetch.
      sdk::Task<bool> fetched = sdk::RemoteConfig::Fetch(base::TimeSpan::Zero());
      co_await fetched;
      if (fetched.IsFaulted()) {
        // No answer from the server is what a start without a network meets: the game goes on
        // with its fallback values, so it is a warning and not an error.
        engine::Log::Warning("[RemoteConfig] " + fetched.Error());
        ApplyFallback();
      } else {
        engine::Log::Info("[RemoteConfig] Fetch completed, activating...");
        // Fetched values take effect only once activated, so this has to finish before the fields
        // are read.
        sdk::Task<bool> activated = sdk::RemoteConfig::Activate();
        co_await activated;
        activated.Result();  // whether anything new was activated does not matter

        ApplyRemoteValues();
      }
    }
  } catch (const std::exception& e) {
    // An exception halfway through ApplyRemoteValues leaves some fields already written;
    // ApplyFallback rewrites each field of the table, so remote and fallback values do not stay
    // mixed.
    engine::Log::Error(std::string("[RemoteConfig] ERROR: ") + e.what());
    ApplyFallback();
  } catch (...) {
    engine::Log::Error("[RemoteConfig] ERROR: unknown error");
    ApplyFallback();
  }
  // The flags change before the event, because listeners may ask IsInitialized() at once;
  // RemoteConfigInitializer hands that answer on while it raises its own event.
  _isLoading = false;
  _isInitialized = true;
  _onConfigLoaded.Invoke();
}

void AdsRemoteConfig::ApplyRemoteValues() {
  for (const KeySpec& k : Keys()) {
    const sdk::ConfigValue value = sdk::RemoteConfig::GetValue(k.key);
    std::visit([&](const auto& spec) { spec.Apply(*this, value); }, k.kind);
    // Compared as text, not as pointers. The source is needed because a group of "control" sent by
    // the server reads the same as the registered default.
    if (std::string_view(k.key) == QuestsAbGroupKey)
      _hasRemoteQuestAssignment =
          sdk::RemoteConfig::GetValue(k.key).Source() == sdk::ValueSource::RemoteValue;
  }
}

void AdsRemoteConfig::ApplyFallback() {
  // Fallbacks are stored without clamping, so a value written in the table must itself lie within
  // the range of its key.
  for (const KeySpec& k : Keys())
    std::visit([this](const auto& spec) { this->*spec.field = spec.fallback; }, k.kind);
  // The quest group comes second in the table, so a failure at a later key may find this already
  // true.
  _hasRemoteQuestAssignment = false;
  engine::Log::Info("[RemoteConfig] Using default values");
}

}  // namespace Services
