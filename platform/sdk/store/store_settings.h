#pragma once
// How the store stand-in behaves: which of its requests fail and how a purchase is answered.
// Read from "store.json" in the save folder when the services are initialised, or set in code
// (Store::SetSettings).
//
//   {
//     "connection": "success",        // or "failure"
//     "products_fetch": "success",    // or "failure"
//     "purchases_fetch": "success",   // or "failure"
//     "restore": "success",           // or "failure"
//     "purchase_answer": "ask",       // "confirm", "cancel", "fail", "defer", "defer_then_complete"
//     "deferred_seconds": 10          // how long a deferred order takes to complete
//   }
//
// Every member is optional and keeps its default when absent. Strict: an unknown member, a value
// of the wrong kind or a time that is negative or not finite rejects the whole file with one
// warning naming the fault, and the defaults apply.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// How the store answers a purchase. Ask: the player answers the open question (Store::Answer).
enum class StoreAnswer { Ask, Confirm, Cancel, Fail, Defer, DeferThenComplete };

struct StoreSettings {
  bool connectionFails = false;
  bool productsFetchFails = false;
  bool purchasesFetchFails = false;
  bool restoreFails = false;
  StoreAnswer purchaseAnswer = StoreAnswer::Ask;
  double deferredSeconds = 10;  // real time from a deferred answer to its pending order

  // The settings a text describes; nullopt with the fault in `error` when it is rejected.
  static std::optional<StoreSettings> Parse(std::string_view text, std::string& error);
  // The settings of a file: the defaults when it is missing, and when it is rejected (logged as
  // a warning). Never throws.
  static StoreSettings ReadFile(const std::filesystem::path& path);
};

}  // namespace sdk
