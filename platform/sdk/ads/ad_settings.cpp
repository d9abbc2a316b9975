#include "platform/sdk/ads/ad_settings.h"

#include <cmath>
#include <fstream>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/log.h"
#include "platform/sdk/ads/ad_mediation.h"

namespace sdk {
namespace {

using Json = nlohmann::json;

// Reads the members of one JSON object; the first fault wins and stops further reads.
class ObjectReader {
 public:
  ObjectReader(const Json& object, std::string where, std::string& error)
      : object_(object), where_(std::move(where)), error_(error) {}

  bool Failed() const { return !error_.empty(); }

  // Rejects members that no read asked for; call after every read.
  void RejectOthers() {
    for (const auto& [key, value] : object_.items())
      if (!known_.contains(key)) Fail("unknown member \"" + key + "\"");
  }

  void Bool(const char* key, bool& out) {
    if (const Json* v = Find(key)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        Fail("\"" + std::string(key) + "\" is not true or false");
    }
  }
  // A finite number in [min, max].
  void Number(const char* key, double& out, double min, double max) {
    if (const Json* v = Find(key)) {
      const double d = v->is_number() ? v->get<double>() : NAN;
      if (std::isfinite(d) && d >= min && d <= max)
        out = d;
      else
        Fail("\"" + std::string(key) + "\" is not a number from " + Text(min) + " to " + Text(max));
    }
  }
  // One of two texts: the first sets `out` to true.
  void Choice(const char* key, bool& out, const char* whenTrue, const char* whenFalse) {
    if (const Json* v = Find(key)) {
      if (v->is_string() && v->get<std::string>() == whenTrue)
        out = true;
      else if (v->is_string() && v->get<std::string>() == whenFalse)
        out = false;
      else
        Fail("\"" + std::string(key) + "\" is not \"" + whenTrue + "\" or \"" + whenFalse + "\"");
    }
  }
  const Json* Object(const char* key) {
    const Json* v = Find(key);
    if (v && !v->is_object()) {
      Fail("\"" + std::string(key) + "\" is not an object");
      return nullptr;
    }
    return v;
  }
  const std::string& Where() const { return where_; }

 private:
  const Json* Find(const char* key) {
    known_.insert(key);
    if (Failed()) return nullptr;
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  void Fail(const std::string& why) {
    if (!Failed()) error_ = where_ + why;
  }
  static std::string Text(double d) {
    std::ostringstream s;
    s << d;
    return s.str();
  }

  const Json& object_;
  std::string where_;
  std::string& error_;
  std::set<std::string, std::less<>> known_;
};

constexpr double kMaxSeconds = 1e9;

void ReadFormat(const Json& object, AdFormat format, AdFormatSettings& out, std::string& error) {
  ObjectReader r(object, "in \"" + std::string(AdFormatName(format)) + "\": ", error);
  r.Number("fill_rate", out.fillRate, 0, 1);
  r.Number("load_seconds", out.loadSeconds, 0, kMaxSeconds);
  r.Number("retry_seconds", out.retrySeconds, 0, kMaxSeconds);
  r.Number("ad_seconds", out.adSeconds, 0, kMaxSeconds);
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
  error.clear();
  const Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    error = "it is not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "it is not a JSON object";
    return std::nullopt;
  }
  AdMediationSettings s;
  ObjectReader r(doc, "", error);
  r.Choice("initialization", s.initializationSucceeds, "success", "failure");
  r.Number("initialization_seconds", s.initializationSeconds, 0, kMaxSeconds);
  r.Bool("fresh_install", s.freshInstall);
  for (AdFormat f : kAdFormats) {
    const std::string name(AdFormatName(f));
    if (const Json* o = r.Object(name.c_str()); o && !r.Failed()) ReadFormat(*o, f, s.Of(f), error);
  }
  r.RejectOthers();
  if (r.Failed()) return std::nullopt;
  return s;
}

AdMediationSettings AdMediationSettings::ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  std::string error = in ? "" : "it can't be read";
  std::optional<AdMediationSettings> settings;
  if (error.empty()) settings = Parse(text.str(), error);
  if (settings) return *settings;
  engine::Log::Warning("[" + std::string(AdMediation::ProductName) + "] Ignoring '" + path.string() + "': " + error + "; using the default settings");
  return {};
}

}  // namespace sdk
