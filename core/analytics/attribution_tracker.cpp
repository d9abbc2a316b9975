/*
 * Reports store purchases to the attribution SDK and mirrors each step as an analytics event.
 * Initialize must run first, since both tracking calls give up without an SDK instance.
 * TrackPurchase opens the receipt layer by layer: the wrapper object, the payload JSON held in it
 * as text, then the purchase data and signature inside that. An attempt event goes out before the
 * parsing, followed by either a failed event naming the layer and reason or, after the SDK call, a
 * sent event.
 */
#include "core/analytics/attribution_tracker.h"

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/analytics/analytic_event_names.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/text/filters.h"

namespace AnalyticEvents {
namespace {

using Json = nlohmann::json;
using Names = AnalyticEventNames;

const std::string kLogPrefix = std::string("[") + sdk::Attribution::ProductName + "] ";
// The store package wraps the store's receipt in a receipt of its own, named after the engine.
constexpr const char* kWrapperReceiptSource = "engine_receipt";
// These names say which layer of the receipt an event's length and emptiness describe, so they
// must change together with the text passed beside them.
constexpr const char* kPayloadReceiptSource = "google_payload";
constexpr const char* kPurchaseDataReceiptSource = "google_json";
// Sent as the error reason of attempt and sent events, so the parameter is present in all three
// kinds of event.
constexpr const char* kNoError = "none";
constexpr size_t kTransactionIdTailLength = 8;

// A value outside the listed cases also leaves the switch and gives "LinuxPlayer".
const char* PlatformName(engine::RuntimePlatform platform) {
  switch (platform) {
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case engine::RuntimePlatform::LinuxPlayer: break;
  }
  return "LinuxPlayer";
}

// "empty" for an empty value, else its last `length` characters (UTF-8 sequences stay whole).
std::string GetTail(std::string_view value, size_t length) {
  if (value.empty()) return "empty";
  size_t start = value.size();
  // Each round steps back one character: bytes of the form 10xxxxxx continue a UTF-8 sequence, so
  // the inner loop runs on to its lead byte. With length 1, "aé" (3 bytes) moves start from 3 to 1
  // and gives "é". A value shorter than length is returned whole.
  for (size_t count = 0; start > 0 && count < length; ++count) {
    do {
      --start;
    } while (start > 0 && (static_cast<unsigned char>(value[start]) & 0xC0) == 0x80);
  }
  return std::string(value.substr(start));
}

// A member's text; `nonText` when it holds another kind of value.
std::string TextOf(const Json& value, const std::string& nonText) {
  return value.is_string() ? value.get<std::string>() : nonText;
}

}  // namespace

// The first call wins: later ones return at once, even with a different key, until ResetForTesting
// clears the state.
void AttributionTracker::Initialize(const std::string& sdkKey) {
  if (_initialized) return;
  _sdkKey = sdkKey;
  _instance = sdk::Attribution::GetInstance(sdkKey);
  _initialized = true;
  // The store type is set before Connect, so the connection starts with it in place.
  _instance->SetAppStoreType(sdk::AppStoreType::GooglePlay);
  _instance->Connect();
  engine::Log::Info("[AttributionTracker] Initialized");
}

void AttributionTracker::TrackPurchase(const IAP::Product& product, const IAP::Order* order,
                                       AnalyticEventsService* analyticEventsService) {
  // This check and the next one only write to the log. No analytics event is sent, because the
  // attempt event comes later and every event needs the order.
  if (!_initialized || !_instance) {
    engine::Log::Error(kLogPrefix + "Not initialized");
    return;
  }
  if (!order) {
    engine::Log::Error(kLogPrefix + "Order info is null");
    return;
  }
  // Ends an attempt: one failed event and one error line. The receipt argument is the text of the
  // layer that failed, not always the whole receipt. Returning its void result lets each check
  // below report and leave in one statement.
  const auto fail = [&](const char* source, const std::string& receipt, const char* reason,
                        const std::string& line) {
    LogAttributionIapEvent(analyticEventsService, Names::ATTRIBUTION_IAP_FAILED, product, *order, source,
                           receipt, reason);
    engine::Log::Error(kLogPrefix + line);
  };

  engine::Log::Info(kLogPrefix + "Android. Track purchase");
  const std::string& receipt = order->Receipt;
  LogAttributionIapEvent(analyticEventsService, Names::ATTRIBUTION_IAP_ATTEMPT, product, *order,
                         kWrapperReceiptSource, receipt, kNoError);

  // With exceptions turned off, malformed or empty text gives a discarded value, which is not an
  // object. It therefore fails the same check as valid JSON of another kind, such as an array.
  const Json wrapper = Json::parse(receipt, nullptr, false);
  if (!wrapper.is_object()) {
    return fail(kWrapperReceiptSource, receipt, "android_receipt_wrapper_null",
                "Android: Receipt wrapper null");
  }
  if (!wrapper.contains("Store")) {
    return fail(kWrapperReceiptSource, receipt, "android_no_store", "Android: No Store field");
  }
  // A Store value that is not text reads as "" and is reported as an unexpected store.
  if (const std::string store = TextOf(wrapper.at("Store"), ""); store != "GooglePlay") {
    return fail(kWrapperReceiptSource, receipt, "android_unexpected_store",
                "Android: Unexpected store '" + store + "'");
  }
  if (!wrapper.contains("Payload")) {
    return fail(kWrapperReceiptSource, receipt, "android_no_payload", "Android: No Payload field");
  }
  // The payload is JSON inside a text; any other kind of value can't hold it.
  const std::string payloadText = TextOf(wrapper.at("Payload"), "");
  // A payload that was not text arrives here as "", fails to parse, and is reported with receipt
  // length 0.
  const Json payload = Json::parse(payloadText, nullptr, false);
  if (!payload.is_object()) {
    return fail(kPayloadReceiptSource, payloadText, "android_payload_parse_failed",
                "Android: Failed to parse payload");
  }
  if (!payload.contains("json")) {
    return fail(kPayloadReceiptSource, payloadText, "android_no_json", "Android: No json field");
  }
  if (!payload.contains("signature")) {
    return fail(kPayloadReceiptSource, payloadText, "android_no_signature", "Android: No signature field");
  }
  // Text is taken as it stands, without parsing it again, because the signature covers that exact
  // string. Another kind of value is passed as its JSON form, so a null becomes "null".
  const std::string purchaseData = TextOf(payload.at("json"), payload.at("json").dump());
  const std::string signature = TextOf(payload.at("signature"), payload.at("signature").dump());

  engine::Log::Info(kLogPrefix + "Android purchase. Product: " + product.Id);
  // The SDK gets the inner purchase data and its signature, not the wrapper receipt.
  _instance->Transaction(sdk::PurchaseTransaction{.ProductId = product.Id,
                                                  .CurrencyCode = product.IsoCurrencyCode,
                                                  .Quantity = 1,
                                                  .UnitPrice = product.LocalizedPrice,
                                                  .TransactionId = std::nullopt,
                                                  .Receipt = purchaseData,
                                                  .Signature = signature});
  LogAttributionIapEvent(analyticEventsService, Names::ATTRIBUTION_IAP_SENT, product, *order,
                         kPurchaseDataReceiptSource, purchaseData, kNoError);
  engine::Log::Info(kLogPrefix + "Android Transaction() sent");
}

// Sends the event on each call once initialized; deciding which purchase is the first is up to the
// caller.
void AttributionTracker::TrackFirstPurchase() {
  if (!_initialized || !_instance) {
    engine::Log::Warning(kLogPrefix + "Skip first purchase tracking because " +
                         sdk::Attribution::ProductName + " is not initialized");
    return;
  }
  _instance->SendEvent("first_purchase");
}

// Returns to the state before Initialize, so that the next call can connect with a new key.
void AttributionTracker::ResetForTesting() {
  _sdkKey.clear();
  _initialized = false;
  _instance.reset();
}

void AttributionTracker::LogAttributionIapEvent(AnalyticEventsService* analyticEventsService,
                                                const char* eventName, const IAP::Product& product,
                                                const IAP::Order& order, const std::string& receiptSource,
                                                const std::string& receipt, const std::string& errorReason) {
  // The sink is optional: without one the events are dropped, but the purchase still reaches the
  // SDK.
  if (!analyticEventsService) return;
  // Neither the receipt nor the full transaction id is put in the event, only lengths, flags and a
  // tail: "GPA.1234-5678" is sent as "234-5678". The length counts UTF-8 characters, not bytes.
  analyticEventsService->LogEvent(
      eventName,
      {
          {Names::ATTRIBUTION_IAP_PARAM_PRODUCT_ID, product.Id},
          {Names::ATTRIBUTION_IAP_PARAM_STORE_PRODUCT_ID, product.StoreSpecificId},
          {Names::ATTRIBUTION_IAP_PARAM_PLATFORM, PlatformName(engine::Application::platform())},
          {Names::ATTRIBUTION_IAP_PARAM_CURRENCY, product.IsoCurrencyCode},
          {Names::ATTRIBUTION_IAP_PARAM_PRICE, product.LocalizedPrice},
          {Names::ATTRIBUTION_IAP_PARAM_TRANSACTION_ID_EMPTY, order.TransactionId.empty()},
          {Names::ATTRIBUTION_IAP_PARAM_TRANSACTION_ID_TAIL,
           GetTail(order.TransactionId, kTransactionIdTailLength)},
          {Names::ATTRIBUTION_IAP_PARAM_RECEIPT_SOURCE, receiptSource},
          {Names::ATTRIBUTION_IAP_PARAM_RECEIPT_EMPTY, receipt.empty()},
          {Names::ATTRIBUTION_IAP_PARAM_RECEIPT_LENGTH, static_cast<int64_t>(text::Utf8Length(receipt))},
          {Names::ATTRIBUTION_IAP_PARAM_ERROR_REASON, errorReason},
      });
}

}  // namespace AnalyticEvents
