// The store controller through the real main scene, with the store stand-in scripted and the
// clock simulated: purchases and their outcomes, grants that survive a stop before the store's
// confirmation, entitlements after the tutorial, the restore popup.
#include "monetisation/iap/iap_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "companies/portfolio/my_companies.h"
#include "core/save/save_data_service.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/iap/purchase_states.h"
#include "monetisation/iap/restore_purchases_popup.h"
#include "platform/di/context.h"
#include "platform/sdk/store/store.h"
#include "platform/localization/localization.h"
#include "platform/ui/text.h"
#include "progression/profile/profile.h"
#include "progression/tutorial/tutorial_controller.h"
#include "tests/support/harness.h"

namespace {

using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;
using sdk::StoreAnswer;

constexpr const char* kTickets15 = "com.moxell.gildmoor.tickets_15";
constexpr const char* kNoAds = "com.moxell.gildmoor.no_ads";
constexpr const char* kStarterPack = "com.moxell.gildmoor.starter_pack";
constexpr const char* kGold = "com.moxell.gildmoor.permanent_gold";
constexpr const char* kPlatinum = "com.moxell.gildmoor.permanent_platinum";

// Parsing runs with exceptions off, so a missing or half-written file gives a discarded value
// instead of a throw. Callers test is_object() before they read from it.
nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

// A plain struct and not a gtest fixture, so each test can build it with its own store settings.
// Member order matters: the harness takes its save directory from dir and is destroyed before it,
// and the subscriptions come last so that they go before the vectors their handlers write to. The
// handlers capture this, so an instance must stay where it was built.
struct StoreGame {
  testsupport::TempDir dir;
  testsupport::GameHarness h;
  // Emptied by each Listen(), so after a restart it holds the new launch's events alone. The two
  // vectors below are not emptied and run on across launches.
  std::vector<std::string> outcomes;  // the controller's events, as "completed <id>" and so on
  std::vector<bool> purchasing;       // every "InAppIsPurchaising"
  std::vector<float> boosts;          // every "PermanentBoostPurchased" multiplier
  SignalBusLogic::SignalSubscription purchasingSub, boostSub;

  // The Confirm answer belongs to the default argument as a whole: a test that passes its own
  // settings without purchaseAnswer gets the StoreSettings default instead.
  explicit StoreGame(sdk::StoreSettings settings = {.purchaseAnswer = StoreAnswer::Confirm})
      : h(testsupport::HarnessOptions{.saveDir = dir.Path().string(), .storeSettings = settings}) {}

  // The temporary stream closes at the end of the statement, so the text is on disk when the call
  // returns. Call it before booting when the game has to start from the file.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  // Boots, listens, and plays until the store's start-up has run its course.
  bool Boot() {
    // The controller is looked up in the booted scene, so listening can't begin earlier; what
    // fires during BootToMain() itself goes unrecorded.
    if (!h.BootToMain()) return false;
    Listen();
    h.Frames(10);
    return true;
  }
  // Listens afresh because the controller is looked up again after the relaunch. The files in dir
  // stay, which is how tests see what outlives a launch.
  bool Restart() {
    if (!h.Restart()) return false;
    Listen();
    h.Frames(10);
    return true;
  }
  void Listen() {
    outcomes.clear();
    IAP::IAPController& c = Controller();
    c.PurchaseCompleted.Add([this](const std::string& id) { outcomes.push_back("completed " + id); });
    c.PurchaseCancelled.Add([this](const std::string& id) { outcomes.push_back("cancelled " + id); });
    c.PurchaseFailed.Add(
        [this](const std::string& id, const std::string& why) { outcomes.push_back("failed " + id + " " + why); });
    purchasingSub = SignalBus<SignalArgs<bool>>::SubscribeScoped(
        SignalNames::INAPP_IS_PURCHAISING, [this](const SignalArgs<bool>& a) { purchasing.push_back(a.Value); });
    boostSub = SignalBus<SignalArgs<float, std::string>>::SubscribeScoped(
        SignalNames::PERMANENT_BOOST_PURCHASED,
        [this](const SignalArgs<float, std::string>& a) { boosts.push_back(a.Value1); });
  }

  IAP::IAPController& Controller() { return *h.FindObjectOfType<IAP::IAPController>(); }
  Services::SaveDataService& Save() {
    return h.FindObjectOfType<di::SceneContext>()->Container()->Resolve<Services::SaveDataService>();
  }
  // Resolves from the current scene's container on each call. Don't hold the reference over a
  // restart; ask again.
  template <class T>
  T& Resolve() {
    return h.FindObjectOfType<di::SceneContext>()->Container()->Resolve<T>();
  }
  // As the shop's button does: the request, then the blocker raised.
  void Buy(const std::string& id) {
    // The order matters: a refusal made inside PurchaseProduct comes before the blocker is raised,
    // so lowering it there and then would be undone by the next line. The signal fired here also
    // lands in purchasing as a true.
    Controller().PurchaseProduct(id);
    SignalBus<SignalArgs<bool>>::Fire(SignalNames::INAPP_IS_PURCHAISING, SignalArgs<bool>(true));
  }
  bool BlockerShown() {
    engine::GameObject* screen = h.Find("PurchaseBlockerCanvas/Screen");
    return screen && screen->activeSelf();
  }
  // The tickets saved on disk.
  int SavedTickets() {
    // A missing or unreadable file counts as 0, while a saved balance without the "Tickets" key
    // gives -1, so a test that expects no tickets has to allow for both.
    const nlohmann::json balance = ReadJson(dir.Path() / "PlayerBalance.json");
    return balance.is_object() ? balance.value("Tickets", -1) : 0;
  }
  // Lines of analytics.jsonl naming the event.
  int Analytics(const std::string& event) {
    // Reads the file from its start, so events of earlier launches count too. The quotes around
    // the name keep a longer name that merely contains it from matching, and a line counts once
    // however often it holds the name.
    std::ifstream in(dir.Path() / "analytics.jsonl");
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find("\"" + event + "\"") != std::string::npos;
    return n;
  }
  // The index is zero-based. An unreadable ledger, an index past the end and an order without a
  // state all give an empty string, which equals neither "pending" nor "confirmed".
  std::string LedgerState(size_t order) {
    const nlohmann::json ledger = ReadJson(dir.Path() / sdk::Store::LedgerFileName);
    return ledger.is_object() && ledger["orders"].size() > order ? ledger["orders"][order].value("state", "") : "";
  }
  // Compares with the total number of recorded orders, not with an index: Granted(1) is false
  // again once a second order is recorded.
  bool Granted(size_t n) {
    const nlohmann::json granted = ReadJson(dir.Path() / "GrantedOrdersData.json");
    return granted.is_object() && granted["OrderIds"].size() == n;
  }
  // Stops as a crash would: nothing more reaches the disk, the store's queued confirmation is lost.
  bool CrashAndRelaunch() {
    // Set before the restart, so that saves attempted while the old game shuts down are stopped as
    // well.
    Save().SetStepHook([](Services::SaveStep) { return false; });
    return Restart();
  }
};

// ---- outcomes -------------------------------------------------------------------------------

struct OutcomeCase {
  // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
  // letters, digits or underscores.
  const char* name;
  StoreAnswer answer;
  std::string outcome;  // the controller's event, empty for none
  int tickets;          // granted
};

class PurchaseOutcome : public ::testing::TestWithParam<OutcomeCase> {};

// Buys one ticket pack under each scripted answer, then compares three traces of it: the
// controller's events, the tickets on disk and the analytics lines. A deferred order must free the
// screen while it is still open.
TEST_P(PurchaseOutcome, GrantsAConfirmedOrderOnlyAndAlwaysLowersTheBlocker) {
  const OutcomeCase& c = GetParam();
  StoreGame game({.purchaseAnswer = c.answer, .deferredSeconds = 2});
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.Controller().IsInitialized());
  EXPECT_EQ(game.Controller().GetProductPrice(kTickets15), "2.99 USD");
  game.Buy(kTickets15);
  EXPECT_TRUE(game.BlockerShown());
  // Six frames are far shorter than the two-second deferral, so in the deferred cases the blocker
  // has to come down before the order is settled.
  game.h.Frames(6);
  EXPECT_FALSE(game.BlockerShown());
  // Nothing may be reported while the order waits. Playing 3 seconds then passes the 2-second
  // deferral, and the completion is checked with the other cases below.
  if (c.answer == StoreAnswer::DeferThenComplete) {
    EXPECT_TRUE(game.outcomes.empty());
    game.h.Play(3);
  }
  // The whole list is compared, so a repeated event fails as surely as a missing one.
  EXPECT_EQ(game.outcomes, c.outcome.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.outcome});
  // The clamp turns the -1 of a balance saved without tickets into the 0 that the ungranted cases
  // expect.
  EXPECT_EQ(std::max(0, game.SavedTickets()), c.tickets);
  EXPECT_EQ(game.Analytics("purchase_context"), c.tickets ? 1 : 0);
  // Buy() recorded a true, so the list can't be empty here; the last signal has to be the one that
  // lowers the blocker.
  EXPECT_EQ(game.purchasing.back(), false);
}

INSTANTIATE_TEST_SUITE_P(
    IAP, PurchaseOutcome,
    ::testing::Values(OutcomeCase{"Confirmed", StoreAnswer::Confirm, "completed " + std::string(kTickets15), 15},
                      OutcomeCase{"Cancelled", StoreAnswer::Cancel, "cancelled " + std::string(kTickets15), 0},
                      OutcomeCase{"Failed", StoreAnswer::Fail, "failed " + std::string(kTickets15) + " PaymentDeclined", 0},
                      OutcomeCase{"Deferred", StoreAnswer::Defer, "", 0},
                      OutcomeCase{"DeferredThenCompleted", StoreAnswer::DeferThenComplete,
                                  "completed " + std::string(kTickets15), 15}),
    [](const auto& info) { return std::string(info.param.name); });

// The failure lines stop after the colon, so the reason that follows is left out of the
// comparison. The initialized flag also decides whether a product price is expected.
struct StartCase {
  const char* name;
  sdk::StoreSettings settings;
  const char* line;  // logged
  bool initialized;
};

class StoreStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(StoreStart, LogsItsOutcomeOnceAndLeavesTheBlockerDown) {
  const StartCase& c = GetParam();
  StoreGame game(c.settings);
  ASSERT_TRUE(game.Boot());
  EXPECT_EQ(game.h.Logs().Count(c.line), 1u);
  EXPECT_EQ(game.Controller().IsInitialized(), c.initialized);
  EXPECT_EQ(game.Controller().GetProductPrice(kTickets15).has_value(), c.initialized);
  // Without this check the loop below would pass on an empty list. No purchase is made here, so a
  // true from any source is an error.
  EXPECT_FALSE(game.purchasing.empty());
  for (bool raised : game.purchasing) EXPECT_FALSE(raised);
}

// A failed purchases fetch still counts as initialized, since the products and their prices have
// arrived by then; the other two failures leave the shop without them.
INSTANTIATE_TEST_SUITE_P(
    IAP, StoreStart,
    ::testing::Values(StartCase{"Connected", {}, "[IAP] Products fetched successfully: 16 products", true},
                      StartCase{"ConnectionFails", {.connectionFails = true}, "[IAP] Initialization failed: ", false},
                      StartCase{"ProductsFetchFails", {.productsFetchFails = true}, "[IAP] Products fetch failed: ", false},
                      StartCase{"PurchasesFetchFails", {.purchasesFetchFails = true}, "[IAP] Purchases fetch failed: ",
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// The Ask answer holds the order at the store's prompt until the test confirms it. Until then the
// blocker is up but its text is hidden.
TEST(IAPController, TheBlockerSaysProcessingOnlyOnceTheStoreNoLongerAsks) {
  StoreGame game({.purchaseAnswer = StoreAnswer::Ask, .deferredSeconds = 2});
  ASSERT_TRUE(game.Boot());
  game.Buy(kTickets15);
  game.h.Frames(2);
  ASSERT_TRUE(game.BlockerShown());
  engine::GameObject* text = game.h.Find("PurchaseBlockerCanvas/Screen/Text");
  ASSERT_TRUE(text);
  EXPECT_FALSE(text->activeInHierarchy());  // the store's own sheet asks
  ASSERT_TRUE(game.h.Click("StorePromptCanvas/Prompt/Sheet/ConfirmButton")) << game.h.LastError();
  game.h.Frames(1);
  // The order may finish within that one frame, so either result will do: the blocker is already
  // gone, or it is still up and now shows its text.
  EXPECT_TRUE(!game.BlockerShown() || text->activeInHierarchy());
}

TEST(IAPController, APurchaseBeforeTheProductsArriveIsRefusedAndLowersTheBlockerNextFrame) {
  StoreGame game({.productsFetchFails = true, .purchaseAnswer = StoreAnswer::Confirm});
  ASSERT_TRUE(game.Boot());
  EXPECT_TRUE(game.h.Logs().Contains("[IAP] Products fetch failed: "));
  EXPECT_FALSE(game.Controller().IsInitialized());
  EXPECT_EQ(game.Controller().GetProductPrice(kTickets15), std::nullopt);
  game.Buy(kTickets15);
  EXPECT_TRUE(game.h.Logs().Contains("[IAP] Purchase attempt blocked: Shop is disabled."));
  EXPECT_TRUE(game.BlockerShown());  // raised by the shop after the refusal
  // The shop raised the blocker after the refusal, so it takes a later frame to lower it; one is
  // the limit allowed here.
  game.h.Frames(1);
  EXPECT_FALSE(game.BlockerShown());
  // Leaves time for a late event to turn up. The absent ledger then shows that the refused request
  // left no order with the store.
  game.h.Frames(5);
  EXPECT_TRUE(game.outcomes.empty());
  EXPECT_FALSE(std::filesystem::exists(game.dir.Path() / sdk::Store::LedgerFileName));
}

TEST(IAPController, ASecondNoAdsOrderGrantsNothingAndTheFirstPurchaseIsReportedOnceAcrossLaunches) {
  StoreGame game;
  ASSERT_TRUE(game.Boot());
  int purchased = 0;
  game.Resolve<IAP::IAPNoAdsState>().Purchased.Add([&] { ++purchased; });
  game.Buy(kNoAds);
  game.h.Frames(4);
  game.Buy(kNoAds);
  game.h.Frames(4);
  // Both orders complete, as the outcomes below show, but the owned state announces its purchase
  // for the first alone.
  EXPECT_EQ(purchased, 1);
  EXPECT_TRUE(game.Controller().IsNoAdsPurchased());
  EXPECT_EQ(game.outcomes, (std::vector<std::string>{"completed " + std::string(kNoAds), "completed " + std::string(kNoAds)}));
  ASSERT_TRUE(game.Restart());
  game.Buy(kTickets15);
  game.h.Frames(4);
  // The log spans both launches: two no-ads orders and one ticket pack make 3, while the first
  // purchase is still reported once after the restart.
  EXPECT_EQ(game.Analytics("purchase_context"), 3);
  EXPECT_EQ(game.Analytics("first_purchase"), 1);
}

// ---- a stop before the store's confirmation -------------------------------------------------

struct CrashCase {
  const char* name;
  const char* product;
  // Counted from the frame in which the grant is first seen on disk; it moves the stop to a later
  // point of a grant that takes several frames.
  int framesAfterGrant;  // before the stop
  int tickets;
  int businesses;
};

class CrashBeforeConfirmation : public ::testing::TestWithParam<CrashCase> {};

// The stop falls between two writes: the grant is recorded by the game, but the store's ledger
// still has the order pending. The store therefore delivers it again at the next launch, and the
// recorded order id has to keep it from paying twice.
TEST_P(CrashBeforeConfirmation, GrantsExactlyOnceAtTheNextLaunch) {
  const CrashCase& c = GetParam();
  StoreGame game;
  ASSERT_TRUE(game.Boot());
  game.Buy(c.product);
  // Goes frame by frame so as to stop at the first one with the grant on disk; a fixed longer wait
  // could run past the confirmation and miss the gap under test.
  for (int i = 0; i < 10 && !game.Granted(1); ++i) game.h.Frames(1);
  ASSERT_TRUE(game.Granted(1));
  game.h.Frames(c.framesAfterGrant);
  // Proves that the stop lands inside the gap. Were the order already confirmed, the rest would
  // pass without testing a redelivery.
  EXPECT_EQ(game.LedgerState(0), "pending");
  ASSERT_TRUE(game.CrashAndRelaunch());
  game.h.Frames(10);
  EXPECT_EQ(game.LedgerState(0), "confirmed");
  // Checked on disk and then in the live wallet, since either could be wrong alone. For the ticket
  // pack both must read 15: 0 would mean a lost grant, 30 a double one.
  EXPECT_EQ(game.SavedTickets(), c.tickets);
  EXPECT_EQ(game.Resolve<PlayerWallet>().Tickets(), c.tickets);
  EXPECT_EQ(game.Resolve<Companies::MyCompanies>().NumberOfBusinesses(), c.businesses);
  // The redelivered order was only confirmed: no second grant, and no second report or
  // completion (which would time a special offer again); its first grant made them.
  EXPECT_TRUE(game.outcomes.empty());
  EXPECT_EQ(game.Analytics("purchase_context"), 1);
  // An ordinary restart after the confirmation: the settled order must add nothing more.
  ASSERT_TRUE(game.Restart());
  EXPECT_EQ(game.SavedTickets(), c.tickets);
  EXPECT_EQ(game.Resolve<Companies::MyCompanies>().NumberOfBusinesses(), c.businesses);
}

// The ticket pack stops in the very frame its grant is seen. The starter pack runs 2 frames
// further, part way through its grant, and must still end with all 10 tickets and its business.
INSTANTIATE_TEST_SUITE_P(IAP, CrashBeforeConfirmation,
                         ::testing::Values(CrashCase{"Tickets", kTickets15, 0, 15, 0},
                                           CrashCase{"StarterPackWithinItsFiveFrames", kStarterPack, 2, 10, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- entitlements ---------------------------------------------------------------------------

std::string OwnedLedger(const std::string& product) {
  // Ownership without any order, so nothing is redelivered and the product can reach the game
  // through the entitlement check alone.
  return R"({"next_order": 2, "orders": [], "owned": [")" + product + R"("]})";
}

TEST(IAPController, PlatinumOwnedAndGoldEntitledChangesNothing) {
  StoreGame game;
  // Both files are written before booting: the game starts with the higher boost saved while the
  // store reports the lower one as owned.
  game.Write("PurchasedPermanentBoostData.json", std::string(R"({"PermanentBoostId": ")") + kPlatinum + "\"}");
  game.Write(sdk::Store::LedgerFileName, OwnedLedger(kGold));
  ASSERT_TRUE(game.h.BootToMain());
  game.Listen();
  game.h.Frames(10);
  EXPECT_TRUE(game.h.Logs().Contains(std::string("[IAP] Restored and rewarded product: ") + kGold));
  EXPECT_EQ(game.Resolve<IAP::IAPPermanentBoostState>().PermanentBoostId(), kPlatinum);
  // The loop also accepts no signal at all; it rules out any multiplier but the owned one.
  for (float boost : game.boosts) EXPECT_FLOAT_EQ(boost, 0.25f);  // the owned card's, never Gold's
}

TEST(IAPController, AnEntitlementGrantsOnlyProductsWithAnOwnedState) {
  StoreGame game;
  ASSERT_TRUE(game.Boot());
  std::shared_ptr<sdk::StoreController> store = sdk::Store::GetStoreController();
  ASSERT_TRUE(store);
  const int slots = game.Resolve<Companies::MyCompanies>().MaxNumberOfBusinesses();
  for (const char* id : {kTickets15, "com.moxell.gildmoor.business_slot", "com.moxell.gildmoor.autoclicker_30"}) {
    SCOPED_TRACE(id);
    // Invoked straight on the store's controller, so the answer arrives without an order or a
    // ledger entry behind it.
    store->OnCheckEntitlement.Invoke({*store->GetProductById(id), sdk::EntitlementStatus::FullyEntitled});
    EXPECT_TRUE(game.h.Logs().Contains(std::string("[IAP] Product ") + id + " has no owned state"));
  }
  // Sent twice on purpose: the first grants the state, the second must take the already-granted
  // path whose log line is checked below.
  store->OnCheckEntitlement.Invoke({*store->GetProductById(kNoAds), sdk::EntitlementStatus::FullyEntitled});
  store->OnCheckEntitlement.Invoke({*store->GetProductById(kNoAds), sdk::EntitlementStatus::FullyEntitled});
  game.h.Frames(2);
  EXPECT_EQ(game.Resolve<PlayerWallet>().Tickets(), 0);
  EXPECT_EQ(game.Resolve<Companies::MyCompanies>().MaxNumberOfBusinesses(), slots);
  EXPECT_TRUE(game.Controller().IsNoAdsPurchased());
  EXPECT_TRUE(game.h.Logs().Contains(std::string("[IAP] Product ") + kNoAds + " already granted, skipping."));
}

TEST(IAPController, EntitlementsWaitForTheEndOfTheTutorial) {
  StoreGame game;
  game.Write("remote_config.json", R"({"is_tutorial_enabled": true})");
  game.Write(sdk::Store::LedgerFileName, OwnedLedger(kNoAds));
  ASSERT_TRUE(game.Boot());
  // With the ten frames in Boot() this makes twenty, so the missing grant comes from the delay and
  // not from a check that has yet to run.
  game.h.Frames(10);
  EXPECT_TRUE(game.h.Logs().Contains("[IAP] Entitlement check delayed - tutorial not finished"));
  EXPECT_FALSE(game.Controller().IsNoAdsPurchased());
  // Called directly in place of playing the tutorial through; the held-back check then has three
  // frames to grant the product.
  game.h.FindObjectOfType<Tutorial::TutorialController>()->EnableAds();
  game.h.Frames(3);
  EXPECT_TRUE(game.Controller().IsNoAdsPurchased());
}

// ---- restore --------------------------------------------------------------------------------

TEST(IAPController, TheRestorePopupShowsAttemptingThenFailAndRetriesToSuccess) {
  StoreGame game({.restoreFails = true});
  ASSERT_TRUE(game.Boot());
  auto* popup = game.h.FindObjectOfType<IAP::RestorePurchasesPopup>();
  auto* profile = game.h.FindObjectOfType<Items::Profile>();
  ASSERT_TRUE(popup && profile);
  // Asks for activeInHierarchy, so a child left active under a closed popup counts as hidden.
  const auto shown = [&](const char* name) {
    engine::GameObject* g = game.h.Find(std::string("RestorePurchasesCanvas/RestorePurchasesPopup/Panel/") + name);
    return g && g->activeInHierarchy();
  };
  ui::Button& restore = *profile->_restorePurchasesButton;
  struct Step {
    std::function<void()> act;
    const char* key;
    bool ok, retry, restoreInteractable;
  };
  // The steps build on one another and can't be reordered: a restore fails, the retry starts from
  // that failure, and the last frame completes it. Each attempt is seen first in its waiting state
  // and one frame later in its result.
  const std::vector<Step> steps = {
      {[&] { profile->RestorePurchasesButton_Clicked(); }, IAP::RestorePurchasesPopup::AttemptingKey, false, false, false},
      {[&] { game.h.Frames(1); }, IAP::RestorePurchasesPopup::FailKey, false, true, true},
      {[&] {
         // The settings must change before the retry is pressed, or the second attempt would fail
         // like the first.
         sdk::Store::SetSettings({});
         popup->_retryButton->onClick.Invoke();
       },
       IAP::RestorePurchasesPopup::AttemptingKey, false, false, false},
      {[&] { game.h.Frames(1); }, IAP::RestorePurchasesPopup::SuccessKey, true, false, true},
  };
  for (const Step& step : steps) {
    step.act();
    SCOPED_TRACE(step.key);
    EXPECT_EQ(popup->CurrentTextKey(), step.key);
    EXPECT_EQ(popup->_popupText->text(), loc::Localization::Current().GetText(step.key));
    EXPECT_TRUE(shown("Text"));
    EXPECT_EQ(shown("OkButton"), step.ok);
    EXPECT_EQ(shown("RetryButton"), step.retry);
    // The profile's button is off while an attempt runs, which keeps a second one from being
    // started from there, and comes back on after failure as well as success.
    EXPECT_EQ(restore.IsInteractable(), step.restoreInteractable);
  }
  EXPECT_TRUE(game.h.Logs().Contains("[IAP] Restore failed: "));
  EXPECT_TRUE(game.h.Logs().Contains("[IAP] All purchases restored"));
  ASSERT_TRUE(game.h.Click("RestorePurchasesCanvas/RestorePurchasesPopup/Panel/OkButton")) << game.h.LastError();
  EXPECT_FALSE(shown("Text"));
  // The profile's button, clicked as a player does, opens it again.
  ASSERT_TRUE(game.h.Click("TabBar/Dock/Panel/ProfileTab")) << game.h.LastError();
  game.h.Play(1);
  ASSERT_TRUE(game.h.Click("ProfileCanvas/Profile/RestorePurchasesButton")) << game.h.LastError();
  // The settings swapped in by the retry step still hold, so this attempt succeeds too.
  EXPECT_EQ(popup->CurrentTextKey(), IAP::RestorePurchasesPopup::SuccessKey);
}

}  // namespace
