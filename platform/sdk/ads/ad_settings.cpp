/*
 * Turns the ad settings text into an AdMediationSettings value and finds the block that belongs to
 * one ad format. Parse starts from the defaults, reads the top-level members, then hands each
 * format's object to ReadFormat, which fills the block picked by Of. The readers share one error
 * string, and a fault yields nullopt instead of half-read settings.
 */
#include "platform/sdk/ads/ad_settings.h"

#include "platform/sdk/ads/ad_mediation.h"
#include "platform/sdk/settings_reader.h"

namespace sdk {
namespace {

using Json = nlohmann::json;

constexpr double kMaxSeconds = 1e9;

void ReadFormat(const Json& object, AdFormat format, AdFormatSettings& out, std::string& error) {
  SettingsReader r(object, "in \"" + std::string(AdFormatName(format)) + "\": ", error);
  r.Number("fill_rate", out.fillRate, 0, 1);
  r.Number("load_seconds", out.loadSeconds, 0, kMaxSeconds);
  r.Number("retry_seconds", out.retrySeconds, 0, kMaxSeconds);
  r.Number("ad_seconds", out.adSeconds, 0, kMaxSeconds);
  // Starting from the current value keeps the default when "show" is absent. The first name stands
  // for true, so "fail_to_show" sets the flag and "shown" clears it.
  bool fails = out.failsToShow;
  r.Choice("show", fails, "fail_to_show", "shown");
  out.failsToShow = fails;
  r.RejectOthers();
}

}  // namespace

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::AppOpen: return "app_open";
    case AdFormat::AppReturn: return "app_return";
    case AdFormat::Banner: return "banner";
  }
  return "unknown";
}

AdFormatSettings& AdMediationSettings::Of(AdFormat format) {
  // The cast to const selects the other overload; without it this function would call itself
  // forever. Casting const away again is allowed because *this is not const here.
  return const_cast<AdFormatSettings&>(static_cast<const AdMediationSettings&>(*this).Of(format));
}

const AdFormatSettings& AdMediationSettings::Of(AdFormat format) const {
  switch (format) {
    case AdFormat::Rewarded: return rewarded;
    case AdFormat::Interstitial: return interstitial;
    case AdFormat::AppOpen: return appOpen;
    case AdFormat::AppReturn: return appReturn;
    case AdFormat::Banner: return banner;
  }
  return banner;
}

std::optional<AdMediationSettings> AdMediationSettings::Parse(std::string_view text, std::string& error) {
  const std::optional<Json> doc = ParseSettingsObject(text, error);
  if (!doc) return std::nullopt;
  AdMediationSettings s;
  SettingsReader r(*doc, "", error);
  r.Choice("initialization", s.initializationSucceeds, "success", "failure");
  r.Number("initialization_seconds", s.initializationSeconds, 0, kMaxSeconds);
  r.Bool("fresh_install", s.freshInstall);
  for (AdFormat f : kAdFormats) {
    const std::string name(AdFormatName(f));
    // After a fault the remaining formats are not read.
    if (const Json* o = r.Object(name.c_str()); o && !r.Failed()) ReadFormat(*o, f, s.Of(f), error);
  }
  r.RejectOthers();
  if (r.Failed()) return std::nullopt;
  return s;
}

AdMediationSettings AdMediationSettings::ReadFile(const std::filesystem::path& path) {
  return ReadSettingsFile<AdMediationSettings>(path, AdMediation::ProductName);
}

}  // namespace sdk
