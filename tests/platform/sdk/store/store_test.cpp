// The store stand-in on an engine of its own: its settings file, the events of each request on a
// later frame, and its ledger across runs.
#include "platform/sdk/store/store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/support/harness.h"
#include "tests/support/settings_cases.h"

namespace {

using sdk::Store;
using sdk::StoreAnswer;
using sdk::StoreSettings;

using ParseCase = testsupport::SettingsCase<StoreSettings>;

// Rows with a lambda must be accepted, and the lambda checks the settings read. Rows without one
// must be refused with the error given.
TEST(StoreSettingsTest, ReadsEveryMemberAndRejectsAnyFaultWhole) {
  // A misspelt member such as "conection" is an error and is not skipped, so a typo in the file
  // can't pass for a setting left at its default.
  const std::vector<ParseCase> cases = {
      {"{}", "",
       [](const StoreSettings& s) {
         // Every member may be left out. An empty object means that nothing fails and that
         // purchases wait for an answer.
         EXPECT_FALSE(s.connectionFails || s.productsFetchFails || s.purchasesFetchFails || s.restoreFails);
         EXPECT_EQ(s.purchaseAnswer, StoreAnswer::Ask);
       }},
      {R"({"connection": "failure", "products_fetch": "failure", "purchases_fetch": "failure",
           "restore": "failure", "purchase_answer": "defer_then_complete", "deferred_seconds": 3.5})",
       "",
       [](const StoreSettings& s) {
         // The four flags are joined by &&, so a single member that isn't read fails the check.
         EXPECT_TRUE(s.connectionFails && s.productsFetchFails && s.purchasesFetchFails && s.restoreFails);
         EXPECT_EQ(s.purchaseAnswer, StoreAnswer::DeferThenComplete);
         EXPECT_EQ(s.deferredSeconds, 3.5);
       }},
      {R"({"purchase_answer": "cancel", "restore": "success"})", "",
       [](const StoreSettings& s) {
         EXPECT_EQ(s.purchaseAnswer, StoreAnswer::Cancel);
         EXPECT_FALSE(s.restoreFails);
       }},
      {"not json", "it is not valid JSON"},
      {"[]", "it is not a JSON object"},
      {R"({"conection": "success"})", "unknown member \"conection\""},
      {R"({"connection": true})", "\"connection\" is not \"success\" or \"failure\""},
      {R"({"purchase_answer": "yes"})", "\"purchase_answer\" is not \"ask\" or \"confirm\""},
      {R"({"deferred_seconds": -1})", "\"deferred_seconds\" is not a number from 0"},
      {R"({"deferred_seconds": "5"})", "\"deferred_seconds\" is not a number"},
  };
  testsupport::ExpectSettingsCases(cases);
}

// Launch fetches this product as a non-consumable, so a confirmed purchase makes it owned.
// kTickets is a consumable: its order is kept in the ledger, but it gives no entitlement.
constexpr const char* kNoAds = "com.moxell.gildmoor.no_ads";
constexpr const char* kTickets = "com.moxell.gildmoor.tickets_15";

// Plays one or more runs of the game. Launch replaces the engine, while the save folder stays, so
// the ledger file there carries orders from one run to the next.
class StoreTest : public ::testing::Test {
 protected:
  // The store is reached through static calls and would otherwise carry its state over from the
  // test before.
  StoreTest() { Store::Reset(); }
  ~StoreTest() override {
    // Members are destroyed only after this body ends, so without this line the engine would still
    // be alive while the store is reset.
    engine_.reset();
    Store::Reset();
  }

  // A new run (as a new process) on the same save folder; the store up, connected and its
  // products fetched. Events are written into `events` as they come.
  void Launch(StoreAnswer answer = StoreAnswer::Confirm) {
    // The old run has to end before the new one starts. Assigning the new engine alone would build
    // it while the old one still existed.
    engine_.reset();
    events.clear();
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{
        .clock = &clock_, .saveDir = dir_.Path().string(), .dataDir = std::string(GM_SOURCE_DIR) + "/data", .seed = 7});
    // With Confirm a purchase goes through without a question, which Buy relies on; with Ask it
    // stops at Store::Question until Store::Answer is called.
    Store::SetSettings(StoreSettings{.purchaseAnswer = answer});
    sdk::StoreOperation init = Store::InitializeServices(sdk::InitializationOptions().SetEnvironmentName("production"));
    EXPECT_FALSE(init.IsDone());
    Frame();
    ASSERT_TRUE(init.IsDone());
    controller = Store::GetStoreController();
    ASSERT_TRUE(controller);
    // Handlers are added before connecting and fetching, so that no event can come too early to be
    // recorded.
    Record();
    sdk::StoreOperation connect = controller->Connect();
    Frame();
    ASSERT_TRUE(connect.IsDone() && !connect.Failed());
    // The last id has no price. It is asked for all the same, so that a test can check that it
    // stays unknown.
    controller->FetchProducts({{.id = kNoAds, .type = sdk::StoreProductType::NonConsumable},
                               {.id = kTickets, .type = sdk::StoreProductType::Consumable},
                               {.id = "com.moxell.gildmoor.unpriced"}});
    Frame();
    // Drops the events of starting up, so that the first Take of a test holds only what the test
    // itself set off.
    events.clear();
  }
  // Turns events into short strings in one vector, so that a single comparison checks what came
  // and in which order.
  void Record() {
    controller->OnStoreConnected.Add([this] { events.push_back("connected"); });
    controller->OnProductsFetched.Add([this](const std::vector<sdk::StoreProduct>& p) {
      events.push_back("products " + std::to_string(p.size()));
    });
    controller->OnPurchasesFetched.Add([this](const std::vector<sdk::Order>& o) {
      events.push_back("purchases " + std::to_string(o.size()));
    });
    // Keeps the whole order as well as its text, because ConfirmPurchase takes the order. at(0)
    // throws if an order comes without a product, where [0] would be undefined behaviour.
    controller->OnPurchasePending.Add([this](const sdk::Order& o) {
      pending.push_back(o);
      events.push_back("pending " + o.info.purchasedProductInfo.at(0).productId);
    });
    controller->OnPurchaseConfirmed.Add([this](const sdk::Order& o) {
      events.push_back("confirmed " + o.info.purchasedProductInfo.at(0).productId);
    });
    controller->OnPurchaseFailed.Add([this](const sdk::FailedOrder& f) {
      events.push_back("failed " + std::string(sdk::PurchaseFailureReasonName(f.reason)));
    });
    // Any status other than FullyEntitled is written as "none".
    controller->OnCheckEntitlement.Add([this](const sdk::Entitlement& e) {
      events.push_back("entitlement " + e.product.definition.id + " " +
                       (e.status == sdk::EntitlementStatus::FullyEntitled ? "full" : "none"));
    });
  }
  void Frame() {
    clock_.Advance(0.1);
    engine_->Frame(0.1);
  }
  // Buys and confirms the product.
  void Buy(const char* id) {
    // The first frame brings the pending order and the second its confirmation, so one purchase
    // leaves two events. Orders are appended, which makes the last one the order just made.
    controller->PurchaseProduct(id);
    Frame();
    ASSERT_FALSE(pending.empty());
    controller->ConfirmPurchase(pending.back());
    Frame();
  }
  std::filesystem::path Ledger() const { return dir_.Path() / Store::LedgerFileName; }
  // Hands over the events so far and leaves the vector empty, so that each call covers only what
  // came since the one before.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  // The folder and the clock are declared before the engine that uses them, so they outlive it.
  testsupport::TempDir dir_;
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<sdk::StoreController> controller;
  std::vector<std::string> events;
  // Launch doesn't clear this, unlike the events, so an order from an earlier run can be compared
  // with the one that comes after a restart.
  std::vector<sdk::Order> pending;
};

TEST_F(StoreTest, ProductsWithoutAPriceAreUnknownAndPricesReadAsAuthored) {
  Launch();
  // Three ids were fetched; the one without a price is left out of the list.
  ASSERT_EQ(controller->GetProducts().size(), 2u);
  const sdk::StoreProduct* tickets = controller->GetProductById(kTickets);
  ASSERT_NE(tickets, nullptr);
  EXPECT_EQ(tickets->metadata.localizedPrice, 2.99);
  EXPECT_EQ(tickets->metadata.isoCurrencyCode, "USD");
  EXPECT_EQ(controller->GetProductById("com.moxell.gildmoor.unpriced"), nullptr);
  // Buying an unknown product is allowed as a call. The refusal comes as an event with its reason,
  // like the outcome of any other purchase here.
  controller->PurchaseProduct("com.moxell.gildmoor.unpriced");
  EXPECT_TRUE(events.empty());  // never in the frame of the call
  Frame();
  EXPECT_EQ(Take(), std::vector<std::string>{"failed ProductUnavailable"});
}

TEST_F(StoreTest, TheQuestionWaitsForTheAnswerAndACancelIsTheUsers) {
  Launch(StoreAnswer::Ask);
  controller->PurchaseProduct(kTickets);
  Frame();
  const sdk::StoreQuestion* question = Store::Question();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->productId, kTickets);
  EXPECT_EQ(question->priceText, "2.99 USD");
  EXPECT_EQ(question->titleKey, "Store.Product.Tickets15");
  // A second purchase while the question is open is refused, and the open question is left as it
  // was: it can still be answered below.
  controller->PurchaseProduct(kNoAds);
  Frame();
  EXPECT_EQ(Take(), std::vector<std::string>{"failed ExistingPurchasePending"});
  EXPECT_TRUE(Store::Answer(false));
  // The question goes away inside the call, while the event about the cancelled purchase waits for
  // the next frame.
  EXPECT_EQ(Store::Question(), nullptr);
  Frame();
  EXPECT_EQ(Take(), std::vector<std::string>{"failed UserCancelled"});
  // Answer tells whether there was a question to answer; by now there is none.
  EXPECT_FALSE(Store::Answer(true));
}

TEST_F(StoreTest, TheLedgerKeepsOrdersAndOwnedProductsAcrossRuns) {
  Launch();
  Buy(kNoAds);
  Buy(kTickets);
  EXPECT_EQ(Take(), (std::vector<std::string>{"pending " + std::string(kNoAds), "confirmed " + std::string(kNoAds),
                                              "pending " + std::string(kTickets),
                                              "confirmed " + std::string(kTickets)}));
  Launch();
  controller->FetchPurchases();
  for (const auto& p : controller->GetProducts()) controller->CheckEntitlement(p);
  Frame();
  // Both orders are listed again after the restart, but only the non-consumable counts as owned.
  EXPECT_EQ(Take(), (std::vector<std::string>{"purchases 2", "entitlement " + std::string(kNoAds) + " full",
                                              "entitlement " + std::string(kTickets) + " none"}));
  bool restored = false;
  // The callback writes to a local by reference, so the frame that calls it has to be played
  // before the test returns.
  controller->RestoreTransactions([&](bool ok, const std::string&) { restored = ok; });
  Frame();
  EXPECT_TRUE(restored);
  EXPECT_EQ(Take(), std::vector<std::string>{"entitlement " + std::string(kNoAds) + " full"});
  // A new order for an owned product is the game's to refuse.
  Buy(kNoAds);
  // The two events are the pending order and its confirmation: the store sells an owned product a
  // second time without failing the purchase.
  EXPECT_EQ(Take().size(), 2u);
}

TEST_F(StoreTest, AnOrderLeftUnconfirmedComesAgainAtTheNextLaunch) {
  Launch();
  controller->PurchaseProduct(kNoAds);
  Frame();
  ASSERT_EQ(pending.size(), 1u);
  // Copied now, because the next run appends its own order to the same vector.
  const std::string id = pending[0].id;
  controller->ConfirmPurchase(pending[0]);  // the run ends before the store takes it
  Launch();
  EXPECT_EQ(Store::Question(), nullptr);
  controller->FetchPurchases();
  Frame();
  // The unconfirmed order is not counted among the purchases; it follows as a pending one, without
  // the player being asked again.
  EXPECT_EQ(Take(), (std::vector<std::string>{"purchases 0", "pending " + std::string(kNoAds)}));
  // The same id shows that this is the old order coming back and not a new one.
  ASSERT_EQ(pending.back().id, id);
  EXPECT_FALSE(pending.back().info.receipt.empty());
  EXPECT_FALSE(pending.back().info.transactionId.empty());
  // This time a frame is played before the run ends, so the confirmation is taken, and the next
  // run lists the order as a purchase with no pending event.
  controller->ConfirmPurchase(pending.back());
  Frame();
  Launch();
  controller->FetchPurchases();
  Frame();
  EXPECT_EQ(Take(), std::vector<std::string>{"purchases 1"});
}

TEST_F(StoreTest, ADamagedLedgerIsSetAsideAndTheStoreStartsEmpty) {
  // The text is valid JSON, and the damage is in its content: "product" is a number, not a product
  // id. A check of the syntax alone would let it through.
  const std::string damaged = R"({"next_order": 4, "orders": [{"id": "order-1", "product": 5}], "owned": []})";
  std::ofstream(Ledger()) << damaged;
  // Has to exist before Launch, since the message it looks for is logged while the store starts.
  engine::LogCapture logs;
  Launch();
  EXPECT_TRUE(logs.Contains("store_ledger.damaged.json"));
  std::ifstream aside(dir_.Path() / Store::DamagedLedgerFileName);
  std::stringstream text;
  text << aside.rdbuf();
  // The damaged file is kept character for character, so nothing in it is lost when the new ledger
  // takes its place.
  EXPECT_EQ(text.str(), damaged);
  Buy(kNoAds);
  std::ifstream in(Ledger());
  // The last argument turns exceptions off, so unreadable text gives a discarded value, which the
  // assertion below reports as a plain test failure.
  const nlohmann::json ledger = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(ledger.is_object());
  EXPECT_EQ(ledger["owned"], nlohmann::json::array({kNoAds}));
  // One order only: nothing from the damaged file found its way into the new ledger.
  EXPECT_EQ(ledger["orders"].size(), 1u);
}

}  // namespace
