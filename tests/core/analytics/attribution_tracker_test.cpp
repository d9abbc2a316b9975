/*
 * Follows a purchase through the attribution tracker and watches its three outputs: analytics
 * events caught by a recording sink, lines in attribution.jsonl, and the log. The tracker is
 * static, so it is reset around each test and has to be initialized before it forwards anything. A
 * purchase is first reported as an attempt. Then its receipt is opened layer by layer, and the
 * purchase ends either as a transaction line with a sent report or as a failed report that gives
 * the reason.
 */
#include "core/analytics/attribution_tracker.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/analytics/analytic_event_names.h"
#include "core/analytics/attribution_config.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "tests/support/harness.h"

namespace {

using AnalyticEvents::AnalyticEventNames;
using AnalyticEvents::AnalyticParams;
using AnalyticEvents::AnalyticValue;
using AnalyticEvents::AttributionTracker;
using Json = nlohmann::ordered_json;

struct LoggedEvent {
  std::string name;
  AnalyticParams params;

  // The parameters are a list of pairs, so the key is searched for in order. A missing key records
  // a failure without stopping the test and returns a default value, which is static so that the
  // returned reference stays valid.
  const AnalyticValue& Param(const std::string& key) const {
    for (const auto& [k, v] : params)
      if (k == key) return v;
    static const AnalyticValue missing;
    ADD_FAILURE() << "no parameter " << key << " in " << name;
    return missing;
  }
};

// Keeps the events in the order they arrive. An event logged without a table is stored with an
// empty one, so both overloads look alike to the tests.
class RecordingSink final : public AnalyticEvents::AnalyticEventsService {
 public:
  void LogEvent(const std::string& eventName) override { events.push_back({eventName, {}}); }
  void LogEvent(const std::string& eventName, const AnalyticParams& eventParams) override {
    events.push_back({eventName, eventParams});
  }
  std::vector<LoggedEvent> events;
};

const std::string kKey = "sk-test-7f3a9c1e";
// Kept as text because the tests compare it character by character with the forwarded receipt and
// use its size as the expected length.
const std::string kPurchaseData = R"({"orderId":"GPA.1234-5678-9012","productId":"gems_small"})";
// The two identifiers differ on purpose: the attempt report carries both, the transaction line
// only the short one.
const IAP::Product kProduct{.Id = "gems_small",
                            .StoreSpecificId = "com.moxell.gildmoor.gems_small",
                            .IsoCurrencyCode = "EUR",
                            .LocalizedPrice = 1.99};

// The payload is dumped to text before it goes in, so the receipt is JSON holding a JSON string,
// and a reader has to parse twice.
std::string Wrap(const Json& payload) {
  return Json{{"Store", "GooglePlay"}, {"TransactionID", "GPA.1234-5678-9012"}, {"Payload", payload.dump()}}
      .dump();
}
std::string GoodReceipt() { return Wrap(Json{{"json", kPurchaseData}, {"signature", "c2lnbmF0dXJl"}}); }

class AttributionTrackerTest : public ::testing::Test {
 protected:
  // The tracker's state is static and would carry over into the next test of the same process. The
  // constructor's body runs after the members are built and the destructor's body before they go,
  // so both resets happen while the engine exists.
  AttributionTrackerTest() { AttributionTracker::ResetForTesting(); }
  ~AttributionTrackerTest() override { AttributionTracker::ResetForTesting(); }

  // A file that was never written reads as empty text, which is how a test can tell that nothing
  // was sent.
  std::string AttributionFileText() const {
    std::ifstream in(dir_ / "attribution.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<Json> AttributionLines() const {
    std::vector<Json> lines;
    std::istringstream in(AttributionFileText());
    // Parsing throws on a broken line, so a malformed file fails the test by itself.
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const LoggedEvent& e : sink_.events) names.push_back(e.name);
    return names;
  }

  // The order of the members matters: the engine takes the directory's path and a pointer to the
  // clock, so both are built before it and destroyed after it.
  testsupport::TempDir dir_;
  engine::ManualClock clock_{base::DateTime::FromCivil(2026, 3, 2, 9, 0, 0)};
  engine::Engine engine_{engine::EngineConfig{
      .clock = &clock_, .saveDir = dir_.Path().string(), .dataDir = std::string(GM_SOURCE_DIR) + "/data"}};
  engine::LogCapture logs_;
  RecordingSink sink_;
};

TEST_F(AttributionTrackerTest, ReportNamesFollowTheServiceName) {
  std::string lower = sdk::Attribution::ProductName;
  // The cast is needed because std::tolower is undefined for negative char values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(AnalyticEventNames::ATTRIBUTION_IAP_ATTEMPT, lower + "_iap_attempt");
  EXPECT_EQ(AnalyticEventNames::ATTRIBUTION_IAP_FAILED, lower + "_iap_failed");
  EXPECT_EQ(AnalyticEventNames::ATTRIBUTION_IAP_SENT, lower + "_iap_sent");
}

TEST_F(AttributionTrackerTest, InitializeConnectsOnceAndKeepsTheFirstKey) {
  AttributionTracker::Initialize(kKey);
  AttributionTracker::Initialize("another-key");
  EXPECT_TRUE(AttributionTracker::Initialized());
  EXPECT_EQ(AttributionTracker::SdkKey(), kKey);
  // The second call must leave no trace: one log line, one connect line and the first key.
  EXPECT_EQ(logs_.Count("[AttributionTracker] Initialized"), 1u);
  const std::vector<Json> lines = AttributionLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["type"], "connect");
  EXPECT_EQ(lines[0]["app_store"], "GooglePlay");
}

TEST_F(AttributionTrackerTest, UninitializedDropsPurchaseAndFirstPurchase) {
  // The order is a good one, so only the missing initialization can stop the purchase.
  const IAP::Order order{.Receipt = GoodReceipt(), .TransactionId = "GPA.1"};
  AttributionTracker::TrackPurchase(kProduct, &order, &sink_);
  AttributionTracker::TrackFirstPurchase();
  EXPECT_TRUE(sink_.events.empty());
  // The lost purchase is logged as an error, the lost first-purchase event only as a warning.
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "[Attribution] Not initialized"));
  EXPECT_TRUE(
      logs_.Contains(engine::LogLevel::Warning,
                     "[Attribution] Skip first purchase tracking because Attribution is not initialized"));
  EXPECT_EQ(AttributionFileText(), "");
}

TEST_F(AttributionTrackerTest, MissingOrderStopsBeforeAnyReport) {
  AttributionTracker::Initialize(kKey);
  AttributionTracker::TrackPurchase(kProduct, nullptr, &sink_);
  // Without an order not even the attempt is reported, unlike a malformed receipt, which gives
  // both an attempt and a failure.
  EXPECT_TRUE(sink_.events.empty());
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "[Attribution] Order info is null"));
  EXPECT_EQ(AttributionLines().size(), 1u);  // the connect line only
}

TEST_F(AttributionTrackerTest, GooglePlayReceiptIsForwardedAndReported) {
  AttributionTracker::Initialize(kKey);
  const std::string receipt = GoodReceipt();
  const IAP::Order order{.Receipt = receipt, .TransactionId = "GPA.1234-5678-9012"};
  AttributionTracker::TrackPurchase(kProduct, &order, &sink_);

  // Asserted with the exact order, so the attempt comes before the result and the indexing below
  // is within range.
  ASSERT_EQ(EventNames(), (std::vector<std::string>{"attribution_iap_attempt", "attribution_iap_sent"}));
  // The whole table is compared, so the order and the types count as well as the values; the
  // length is cast to int64 for that reason. The tail is the last eight characters of the
  // transaction id: "GPA.1234-5678-9012" gives "678-9012".
  const AnalyticParams expectedAttempt = {
      {"product_id", std::string("gems_small")},
      {"store_product_id", std::string("com.moxell.gildmoor.gems_small")},
      {"platform", std::string("Android")},
      {"currency", std::string("EUR")},
      {"price", 1.99},
      {"transaction_id_empty", false},
      {"transaction_id_tail", std::string("678-9012")},
      {"receipt_source", std::string("engine_receipt")},
      {"receipt_empty", false},
      {"receipt_length", static_cast<int64_t>(receipt.size())},
      {"error_reason", std::string("none")},
  };
  EXPECT_EQ(sink_.events[0].params, expectedAttempt);
  const LoggedEvent& sent = sink_.events[1];
  // The attempt measured the whole receipt, but the sent report measures the inner purchase data,
  // the part that is really forwarded.
  EXPECT_EQ(sent.Param("receipt_source"), AnalyticValue(std::string("google_json")));
  EXPECT_EQ(sent.Param("receipt_length"), AnalyticValue(static_cast<int64_t>(kPurchaseData.size())));
  EXPECT_EQ(sent.Param("error_reason"), AnalyticValue(std::string("none")));

  const std::vector<Json> lines = AttributionLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["type"], "transaction");
  EXPECT_EQ(lines[1]["product_id"], "gems_small");
  EXPECT_EQ(lines[1]["currency"], "EUR");
  EXPECT_EQ(lines[1]["quantity"], 1);
  EXPECT_EQ(lines[1]["unit_price"], 1.99);
  // The order does have a transaction id, yet the line is expected to carry none.
  EXPECT_TRUE(lines[1]["transaction_id"].is_null());
  // The purchase data must arrive unchanged, since a signature is checked against the exact text
  // it was made for.
  EXPECT_EQ(lines[1]["receipt"], kPurchaseData);
  EXPECT_EQ(lines[1]["signature"], "c2lnbmF0dXJl");

  const int track = logs_.IndexOf("[Attribution] Android. Track purchase");
  const int product = logs_.IndexOf("[Attribution] Android purchase. Product: gems_small");
  const int sentLine = logs_.IndexOf("[Attribution] Android Transaction() sent");
  // Once the first index is known not to be negative, the rising order proves that the other two
  // lines were found as well.
  EXPECT_TRUE(track >= 0 && track < product && product < sentLine);
}

TEST_F(AttributionTrackerTest, EachMalformedReceiptEndsWithItsFailureReport) {
  // One broken receipt with everything its failure report must say.
  struct Case {
    const char* reason;
    std::string receipt;
    const char* source;
    std::string reportedReceipt;  // the receipt the failure report measures
    std::string errorLine;
  };
  // These are the same payloads that two of the cases wrap, dumped alone to give the expected
  // lengths.
  const std::string payloadNoJson = Json{{"signature", "s"}}.dump();
  const std::string payloadNoSignature = Json{{"json", kPurchaseData}}.dump();
  // The cases go deeper layer by layer: wrapper, Store, Payload, then the two fields inside the
  // payload. The source changes from engine_receipt to google_payload once a Payload field has
  // been found. A Store that is not text is reported as '', and a Payload that is an object
  // instead of a string is measured as empty.
  const std::vector<Case> cases = {
      {"android_receipt_wrapper_null", "not json", "engine_receipt", "not json",
       "Android: Receipt wrapper null"},
      {"android_receipt_wrapper_null", "[1,2]", "engine_receipt", "[1,2]", "Android: Receipt wrapper null"},
      {"android_receipt_wrapper_null", "", "engine_receipt", "", "Android: Receipt wrapper null"},
      {"android_no_store", R"({"Payload":"{}"})", "engine_receipt", R"({"Payload":"{}"})",
       "Android: No Store field"},
      {"android_unexpected_store", R"({"Store":"AppleAppStore","Payload":"{}"})", "engine_receipt",
       R"({"Store":"AppleAppStore","Payload":"{}"})", "Android: Unexpected store 'AppleAppStore'"},
      {"android_unexpected_store", R"({"Store":7})", "engine_receipt", R"({"Store":7})",
       "Android: Unexpected store ''"},
      {"android_no_payload", R"({"Store":"GooglePlay"})", "engine_receipt", R"({"Store":"GooglePlay"})",
       "Android: No Payload field"},
      {"android_payload_parse_failed", R"({"Store":"GooglePlay","Payload":"{broken"})", "google_payload",
       "{broken", "Android: Failed to parse payload"},
      {"android_payload_parse_failed", R"({"Store":"GooglePlay","Payload":{"json":"x"}})", "google_payload",
       "", "Android: Failed to parse payload"},
      {"android_no_json", Wrap(Json{{"signature", "s"}}), "google_payload", payloadNoJson,
       "Android: No json field"},
      {"android_no_signature", Wrap(Json{{"json", kPurchaseData}}), "google_payload", payloadNoSignature,
       "Android: No signature field"},
  };
  AttributionTracker::Initialize(kKey);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receipt);
    // Events and log are cleared for each case, so the indexes start at zero and an earlier case's
    // error line cannot satisfy a later check.
    sink_.events.clear();
    logs_.Clear();
    const IAP::Order order{.Receipt = c.receipt, .TransactionId = ""};
    AttributionTracker::TrackPurchase(kProduct, &order, &sink_);

    ASSERT_EQ(EventNames(), (std::vector<std::string>{"attribution_iap_attempt", "attribution_iap_failed"}));
    // The attempt describes the full receipt, the failure only the piece that could not be read.
    // For "{broken" inside a valid wrapper the failure reports a length of 7.
    EXPECT_EQ(sink_.events[0].Param("receipt_source"), AnalyticValue(std::string("engine_receipt")));
    EXPECT_EQ(sink_.events[0].Param("receipt_empty"), AnalyticValue(c.receipt.empty()));
    const LoggedEvent& failed = sink_.events[1];
    EXPECT_EQ(failed.Param("error_reason"), AnalyticValue(std::string(c.reason)));
    EXPECT_EQ(failed.Param("receipt_source"), AnalyticValue(std::string(c.source)));
    EXPECT_EQ(failed.Param("receipt_length"), AnalyticValue(static_cast<int64_t>(c.reportedReceipt.size())));
    EXPECT_EQ(failed.Param("receipt_empty"), AnalyticValue(c.reportedReceipt.empty()));
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "[Attribution] " + c.errorLine));
  }
  EXPECT_EQ(AttributionLines().size(), 1u);  // connect only: no transaction was sent
}

TEST_F(AttributionTrackerTest, TransactionIdTail) {
  struct Case {
    std::string id;
    std::string tail;
    bool empty;
  };
  // Longer ids are cut to their last eight characters, and ids of eight or fewer stay whole. An
  // empty id becomes the word "empty", and the separate flag tells it from an id that really reads
  // so.
  const std::vector<Case> cases = {
      {"GPA.1234-5678-9012", "678-9012", false},
      {"short", "short", false},
      {"12345678", "12345678", false},
      {"", "empty", true},
  };
  // Without this the purchase would stop before its attempt report, and there would be no tail to
  // look at.
  AttributionTracker::Initialize(kKey);
  for (const Case& c : cases) {
    sink_.events.clear();
    const IAP::Order order{.Receipt = GoodReceipt(), .TransactionId = c.id};
    AttributionTracker::TrackPurchase(kProduct, &order, &sink_);
    ASSERT_FALSE(sink_.events.empty());
    EXPECT_EQ(sink_.events[0].Param("transaction_id_tail"), AnalyticValue(c.tail)) << c.id;
    EXPECT_EQ(sink_.events[0].Param("transaction_id_empty"), AnalyticValue(c.empty)) << c.id;
  }
}

TEST_F(AttributionTrackerTest, WithoutSinkThePurchaseIsStillForwarded) {
  AttributionTracker::Initialize(kKey);
  const IAP::Order order{.Receipt = GoodReceipt(), .TransactionId = "GPA.1"};
  AttributionTracker::TrackPurchase(kProduct, &order, nullptr);
  const std::vector<Json> lines = AttributionLines();
  // The connect line and the transaction: a null sink loses the analytics reports, not the
  // purchase.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["type"], "transaction");
}

TEST_F(AttributionTrackerTest, FirstPurchaseIsSentAsCustomEvent) {
  AttributionTracker::Initialize(kKey);
  AttributionTracker::TrackFirstPurchase();
  const std::vector<Json> lines = AttributionLines();
  ASSERT_EQ(lines.size(), 2u);
  // It goes out as a plain event with a name, not as a second transaction.
  EXPECT_EQ(lines[1]["type"], "event");
  EXPECT_EQ(lines[1]["name"], "first_purchase");
}

TEST_F(AttributionTrackerTest, TheKeyIsNeverLoggedOrWritten) {
  AttributionTracker::Initialize(kKey);
  // One good and one bad receipt take the tracker through both its success and its failure
  // logging.
  const IAP::Order good{.Receipt = GoodReceipt(), .TransactionId = "GPA.1"};
  const IAP::Order bad{.Receipt = "not json", .TransactionId = ""};
  AttributionTracker::TrackPurchase(kProduct, &good, &sink_);
  AttributionTracker::TrackPurchase(kProduct, &bad, &sink_);
  AttributionTracker::TrackFirstPurchase();
  // The loop below would pass on an empty log, so there must be lines to search.
  ASSERT_FALSE(logs_.Lines().empty());
  for (const engine::LogLine& line : logs_.Lines())
    EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
  EXPECT_EQ(AttributionFileText().find(kKey), std::string::npos);
}

TEST_F(AttributionTrackerTest, TheKeyComesFromTheConfigurationAsset) {
  // Loaded from the project's own data directory, which the fixture's engine was given. The test
  // asks only that a key is present, not which one.
  const auto config = engine::Resources::Load<ServiceConfigs::AttributionConfig>(
      ServiceConfigs::AttributionConfig::ResourcePath);
  ASSERT_NE(config, nullptr);
  EXPECT_FALSE(config->AndroidSdkKey.empty());
}

}  // namespace
