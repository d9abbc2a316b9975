#pragma once
// How the ad-mediation stand-in behaves: whether it starts, and per format how often a load
// fills, how long loads and ads take and whether showing works. Read from "ad_mediation.json"
// in the save folder when the manager is built, or set in code (AdMediation::SetSettings).
//
//   {
//     "initialization": "success",        // or "failure"
//     "initialization_seconds": 0.5,
//     "fresh_install": false,             // true: the trial ad-free interval runs from the start
//     "rewarded":     {"fill_rate": 1, "load_seconds": 1, "retry_seconds": 10,
//                      "ad_seconds": 15, "show": "shown"},   // or "fail_to_show"
//     "interstitial": {...}, "app_open": {...}, "app_return": {...}, "banner": {...}
//   }
//
// Every member is optional and keeps its default when absent. The banner reads only fill_rate,
// load_seconds and retry_seconds (it is never shown full screen). Strict: an unknown member, a
// value of the wrong kind, a fill rate outside 0..1 or a time that is negative or not finite
// rejects the whole file with one warning naming the fault, and the defaults apply.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

enum class AdFormat { Rewarded, Interstitial, AppOpen, AppReturn, Banner };
inline constexpr AdFormat kAdFormats[] = {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::AppOpen,
                                          AdFormat::AppReturn, AdFormat::Banner};

// "rewarded", "interstitial", "app_open", "app_return", "banner": the settings' member names.
std::string_view AdFormatName(AdFormat format);

struct AdFormatSettings {
  double fillRate = 1;       // the chance that a load gets an ad, 0..1; 0 and 1 are exact
  double loadSeconds = 1;    // real time from asking for an ad to its load outcome
  double retrySeconds = 10;  // a format that loads by itself tries again this long after a failed load
  double adSeconds = 5;      // how long the ad runs before it can be closed (or, rewarded, is earned)
  bool failsToShow = false;  // every show of this format fails
};

struct AdMediationSettings {
  bool initializationSucceeds = true;
  double initializationSeconds = 0.5;
  bool freshInstall = false;
  AdFormatSettings rewarded{.adSeconds = 15};
  AdFormatSettings interstitial{.adSeconds = 5};
  AdFormatSettings appOpen{.adSeconds = 5};
  AdFormatSettings appReturn{.adSeconds = 5};
  AdFormatSettings banner{};

  AdFormatSettings& Of(AdFormat format);
  const AdFormatSettings& Of(AdFormat format) const;

  // The settings a text describes; nullopt with the fault in `error` when it is rejected.
  static std::optional<AdMediationSettings> Parse(std::string_view text, std::string& error);
  // The settings of a file: the defaults when it is missing, and when it is rejected (logged as
  // a warning). Never throws.
  static AdMediationSettings ReadFile(const std::filesystem::path& path);
};

}  // namespace sdk
