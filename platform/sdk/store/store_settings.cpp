/*
 * Turns a JSON text into store settings: it starts from the defaults, lets a shared reader
 * overwrite the members, and gives up the whole result on any fault.
 */
#include "platform/sdk/store/store_settings.h"

#include "platform/sdk/settings_reader.h"
#include "platform/sdk/store/store.h"

namespace sdk {

std::optional<StoreSettings> StoreSettings::Parse(std::string_view text, std::string& error) {
  const std::optional<nlohmann::json> doc = ParseSettingsObject(text, error);
  if (!doc) return std::nullopt;
  StoreSettings s;
  SettingsReader r(*doc, "", error);
  bool succeeds = true;
  for (auto [key, fails] : {std::pair{"connection", &s.connectionFails}, {"products_fetch", &s.productsFetchFails},
                            {"purchases_fetch", &s.purchasesFetchFails}, {"restore", &s.restoreFails}}) {
    // The text speaks of success but the struct stores failure, so the flag is inverted both ways:
    // a default of false goes in as true, and "failure" brings it back as true.
    succeeds = !*fails;
    r.Choice(key, succeeds, "success", "failure");
    *fails = !succeeds;
  }
  r.OneOf("purchase_answer", s.purchaseAnswer, {"ask", "confirm", "cancel", "fail", "defer", "defer_then_complete"});
  r.Number("deferred_seconds", s.deferredSeconds, 0, 1e9);
  r.RejectOthers();
  if (r.Failed()) return std::nullopt;
  return s;
}

StoreSettings StoreSettings::ReadFile(const std::filesystem::path& path) {
  return ReadSettingsFile<StoreSettings>(path, Store::ProductName);
}

}  // namespace sdk
