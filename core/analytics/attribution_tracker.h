#pragma once
// The attribution wrapper: starts the attribution service once per run, forwards each store
// purchase with its Google Play receipt, reports every forwarding attempt to analytics
// ("attribution_iap_attempt", then "..._failed" or "..._sent") and sends "first_purchase".
// A malformed receipt ends the forwarding with a failure report and an error line; it never
// throws. Purchases made before Initialize are dropped with a log line, not queued.
// Main thread only.
#include <memory>
#include <string>

#include "core/analytics/analytic_events_service.h"
#include "core/analytics/purchase_info.h"
#include "platform/sdk/attribution/attribution.h"

namespace AnalyticEvents {

class AttributionTracker {
 public:
  // Starts the service with the key; later calls do nothing, whatever their key.
  static void Initialize(const std::string& sdkKey);
  // Forwards a pending purchase; `analyticEventsService` may be null (no reports).
  static void TrackPurchase(const IAP::Product& product, const IAP::Order* order,
                            AnalyticEventsService* analyticEventsService);
  static void TrackFirstPurchase();

  static const std::string& SdkKey() { return _sdkKey; }
  static bool Initialized() { return _initialized; }

  // Back to the state of a new process; for tests.
  static void ResetForTesting();

 private:
  static void LogAttributionIapEvent(AnalyticEventsService* analyticEventsService, const char* eventName,
                                     const IAP::Product& product, const IAP::Order& order,
                                     const std::string& receiptSource, const std::string& receipt,
                                     const std::string& errorReason);

  static inline std::string _sdkKey;
  static inline bool _initialized = false;
  static inline std::shared_ptr<sdk::Attribution> _instance;
};

}  // namespace AnalyticEvents
