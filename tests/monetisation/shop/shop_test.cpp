// The shop through the real main scene: its sections, its product buttons' states and texts,
// the special offers' cooldowns across restarts, its saved buy times and its analytics.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "companies/portfolio/my_companies.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/time/time_service.h"
#include "monetisation/iap/iap_controller.h"
#include "monetisation/iap/purchase_states.h"
#include "monetisation/iap/shop/iap_shop_ui.h"
#include "monetisation/iap/shop/shop_buttons.h"
#include "monetisation/iap/shop/special_offer_timer.h"
#include "platform/di/context.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"

namespace {

using IAP::UI::IAPShopUI;
using IAP::UI::ShopButtons::IAPButtonBase;
using State = IAPButtonBase::ButtonState;
using namespace SignalBusLogic;

constexpr const char* kContent = "ShopCanvas/View/Content/";
// Both offer paths end in a slash because names such as BuyButton are appended to them. In the
// saved BuyTimes the tickets offer is entry 0 and this one entry 1, the reverse of the order here.
constexpr const char* kOffer24h = "ShopCanvas/View/Content/SpecialOffers/Offer_AutoClicker_120/";
constexpr const char* kOffer72h = "ShopCanvas/View/Content/SpecialOffers/Offer_Tickets_40/";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One game on its own save folder, kept free of the test framework so that a test can write files
// before the boot or play several games in a loop. ShopTest adds a fixture that is booted already.
struct ShopGame {
  testsupport::TempDir dir;
  testsupport::GameHarness h{testsupport::HarnessOptions{.saveDir = dir.Path().string()}};

  // Files go straight into the save folder. Tests call this before Boot, so the game finds them
  // when it starts.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  // Boots and lets the store answer with its products.
  bool Boot() {
    if (!h.BootToMain()) return false;
    h.Play(1);
    return true;
  }
  bool Restart() {
    if (!h.Restart()) return false;
    h.Play(1);
    return true;
  }

  // These lookups search the scene on every call and dereference the result at once, so they need
  // a booted game.
  IAPShopUI& Shop() { return *h.FindObjectOfType<IAPShopUI>(); }
  IAP::IAPController& Controller() { return *h.FindObjectOfType<IAP::IAPController>(); }
  di::Container& Container() { return *h.FindObjectOfType<di::SceneContext>()->Container(); }
  // As the HUD button does.
  bool Open() {
    if (!h.Click("HudCanvas/ShopButton")) return false;
    h.Frames(2);
    return true;
  }
  // As the screens that lead to the shop do, whatever covers the HUD.
  void Activate() {
    Shop().gameObject().SetActive(true);
    h.Frames(2);
  }
  bool Close() {
    if (!h.Click("ShopCanvas/Header/CloseButton")) return false;
    h.Frames(1);
    return true;
  }
  IAPButtonBase& Button(const std::string& cardPath) { return *h.Component<IAPButtonBase>(cardPath + "BuyButton"); }
  std::string Text(const std::string& path) { return h.Component<ui::Text>(path)->text(); }
  std::string Price(const std::string& cardPath) { return Text(cardPath + "BuyButton/Label"); }
  bool Interactable(const std::string& cardPath) {
    return h.Component<ui::Button>(cardPath + "BuyButton")->IsInteractable();
  }
  bool Shown(const std::string& path) {
    // A path that finds nothing counts as not shown, so a false result does not prove that the
    // object exists.
    engine::GameObject* object = h.Find(path);
    return object && object->activeInHierarchy();
  }
  // As the store controller reports a purchase it has granted.
  void Complete(const IAPButtonBase& button) { Controller().PurchaseCompleted.Invoke(button.ProductId()); }

  nlohmann::json Saved(const std::string& key) {
    return nlohmann::json::parse(ReadFile(h.SaveFile(key + ".json")), nullptr, false);
  }
  std::vector<nlohmann::json> Events(const std::string& name) { return testsupport::LoggedEvents(h.SaveDir(), name); }
};

struct ShopTest : ::testing::Test, ShopGame {
  // A failed assertion here is fatal, so the test body does not run without a booted game.
  void SetUp() override { ASSERT_TRUE(Boot()); }
};

TEST_F(ShopTest, ASpecialOfferIsSoldOutWithItsHoursUntilItsCooldownEndsAcrossRestarts) {
  ASSERT_TRUE(Open()) << h.LastError();
  ASSERT_EQ(Button(kOffer24h).State(), State::Avaible);
  EXPECT_EQ(Text(std::string(kOffer24h) + "Ribbon/TimerTop"), "Special");
  EXPECT_EQ(Text(std::string(kOffer24h) + "Ribbon/TimerBottom"), "offer");

  // Complete only raises PurchaseCompleted, as if the store had finished. It grants nothing
  // itself, so tests about ownership update the purchase state first; an offer needs no more than
  // this event to go on cooldown.
  Complete(Button(kOffer24h));
  h.Play(2);
  ASSERT_TRUE(Close());
  ASSERT_TRUE(Open());
  EXPECT_EQ(Button(kOffer24h).State(), State::Unavaible);
  EXPECT_EQ(Price(kOffer24h), "Sold out");
  EXPECT_FALSE(Interactable(kOffer24h));
  // A few seconds after the purchase a little under 24 hours remain, and hours are rounded down,
  // so the ribbon reads 23.
  EXPECT_EQ(Text(std::string(kOffer24h) + "Ribbon/TimerTop"), "23 h.");
  EXPECT_EQ(Text(std::string(kOffer24h) + "Ribbon/TimerBottom"), "until refresh");
  // The other offer and the same product outside the offers stay on sale.
  EXPECT_EQ(Button(kOffer72h).State(), State::Avaible);
  EXPECT_EQ(Button(std::string(kContent) + "AcceleratingItems/AutoClicker_120/").State(), State::Avaible);

  // After the restart the cooldown is worked out from the saved buy time, so the offer does not
  // come back on sale early.
  ASSERT_TRUE(Restart());
  ASSERT_TRUE(Open());
  EXPECT_EQ(Button(kOffer24h).State(), State::Unavaible);
  EXPECT_EQ(Text(std::string(kOffer24h) + "Ribbon/TimerTop"), "23 h.");

  // Just under 24 hours minus 23 h 30 min leaves a little less than 30 minutes. Below one hour the
  // ribbon changes to minutes, again rounded down, hence 29.
  h.AdvanceClock(23 * 3600.0 + 30 * 60);
  ASSERT_TRUE(Close());
  ASSERT_TRUE(Open());
  EXPECT_EQ(Text(std::string(kOffer24h) + "Ribbon/TimerTop"), "29 min.");
  EXPECT_EQ(Button(kOffer24h).State(), State::Unavaible);

  h.AdvanceClock(31 * 60);
  ASSERT_TRUE(Restart());
  ASSERT_TRUE(Open());
  EXPECT_EQ(Button(kOffer24h).State(), State::Avaible);
  EXPECT_TRUE(Interactable(kOffer24h));
  EXPECT_EQ(Text(std::string(kOffer24h) + "Ribbon/TimerTop"), "Special");
}

TEST_F(ShopTest, ASoldOutOfferComesBackOnFrameTimeWhileTheShopStaysOpen) {
  ASSERT_TRUE(Open());
  // Bought all but two seconds of its cooldown ago.
  const int64_t now = Container().Resolve<Services::TimeService>().CurrentTime().UnixSeconds();
  // A buy time 86,400 seconds back less 2 leaves two seconds of the 24 hours. Loading it directly
  // starts the timer without a purchase.
  Button(kOffer24h).LoadSpecialOfferBuyTime(now - 24 * 3600 + 2);
  auto* timer = h.Component<IAP::SpecialOfferTimer>(std::string(kOffer24h) + "BuyButton");
  ASSERT_TRUE(timer->IsWorking());
  // Two seconds are no full minute, so the text is 0 while the offer is still sold out.
  EXPECT_EQ(Text(std::string(kOffer24h) + "Ribbon/TimerTop"), "0 min.");
  h.Play(3);
  EXPECT_FALSE(timer->IsWorking());
  EXPECT_EQ(Text(std::string(kOffer24h) + "Ribbon/TimerTop"), "Special");
  // The button follows at its next refresh, here another purchase.
  Complete(Button(kOffer72h));
  // The purchase was of the other offer; its event makes this button work out its state anew.
  EXPECT_EQ(Button(kOffer24h).State(), State::Avaible);
}

// Buy times saved for another list of offers: the missing ones were never bought, the extra ones
// are written back.
TEST(ShopBuyTimes, ASavedListOfAnotherLengthKeepsItsEntries) {
  struct Case {
    const char* name;
    std::vector<int64_t> saved;
    // first and second follow the order of the saved list, so first is the tickets offer and
    // second the auto clicker offer.
    State first, second;
    std::vector<int64_t> written;
  };
  const int64_t now = base::DateTime::FromCivil(2026, 3, 2, 9, 0, 0).UnixSeconds();
  // Zero stands for never bought. The shorter list gains a 0 for the offer it lacks, {now}
  // becoming {now, 0}. The longer one keeps 12345, which belongs to neither offer, so a third
  // entry survives a game that has two offers.
  const Case cases[] = {
      {"shorter", {now}, State::Unavaible, State::Avaible, {now, 0}},
      {"longer", {0, now, 12345}, State::Avaible, State::Unavaible, {0, now, 12345}},
      {"empty", {}, State::Avaible, State::Avaible, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopGame game;
    nlohmann::json record = {{"BuyTimes", c.saved}};
    game.Write("ShopData.json", record.dump());
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.Open());
    EXPECT_EQ(game.Shop().BuyTimes().size(), c.written.size());
    EXPECT_EQ(game.Button(kOffer72h).State(), c.first);
    EXPECT_EQ(game.Button(kOffer24h).State(), c.second);
    ASSERT_TRUE(game.Close());
    EXPECT_EQ(game.Saved("ShopData")["BuyTimes"].get<std::vector<int64_t>>(), c.written);
  }
}

TEST_F(ShopTest, ClosingSavesShopDataAndRaisesClosedAndReopeningStartsAtTheTop) {
  int closed = 0;
  Shop().Closed.Add([&] { ++closed; });
  ASSERT_TRUE(Open());
  ASSERT_TRUE(h.Click("ShopCanvas/Header/Sections/RewardSkipsTab")) << h.LastError();
  h.Frames(2);
  // Position 1 is the top and 0 the bottom, so less than a half means that the tab scrolled down
  // the page.
  EXPECT_LT(Shop()._scrollRect->verticalNormalizedPosition(), 0.5f);
  Complete(Button(kOffer72h));
  ASSERT_TRUE(Close());
  EXPECT_EQ(closed, 1);
  const auto saved = Saved("ShopData")["BuyTimes"].get<std::vector<int64_t>>();
  ASSERT_EQ(saved.size(), 2u);
  // Entry 0 is the tickets offer just bought, now with a time; entry 1 was never bought and stays
  // 0.
  EXPECT_GT(saved[0], 0);
  EXPECT_EQ(saved[1], 0);
  EXPECT_FALSE(std::filesystem::exists(h.SaveFile("BankData.json")));

  ASSERT_TRUE(Open());
  EXPECT_FLOAT_EQ(Shop()._scrollRect->verticalNormalizedPosition(), 1);
  // The handler is called directly, without a gesture. A swipe to the right leaves the shop open,
  // while one to the left closes it and raises Closed a second time.
  Shop().ScreenSwipeListener_Swipped(IAP::UI::SwipeDirection::Right);
  EXPECT_TRUE(Shown("ShopCanvas"));
  Shop().ScreenSwipeListener_Swipped(IAP::UI::SwipeDirection::Left);
  EXPECT_FALSE(Shown("ShopCanvas"));
  EXPECT_EQ(closed, 2);
}

TEST_F(ShopTest, EachSectionShowsExactlyWhileItsFlagIsOn) {
  ASSERT_TRUE(Open());
  auto& c = Controller();
  // Expected values come from the controller, so the test follows its flags whatever they are.
  // Specialists alone is fixed at false, since no remote config is written here to turn it on.
  const std::pair<const char*, bool> sections[] = {
      {"PermanentBoost", c.IsPermanentBonusAvailable()}, {"SpecialOffers", c.IsSpecialOffersEnabled()},
      {"AcceleratingItems", c.IsAutoClickerAvailable()}, {"StarterPack", c.IsStarterPackAvailable()},
      {"NoAds", c.IsNoAdsAvailable()},                   {"RewardSkips", c.IsRewardAdSkipAvailable()},
      {"Specialists", false}};
  for (const auto& [name, shown] : sections) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Shown(std::string(kContent) + name), shown);
    EXPECT_EQ(Shown(std::string("ShopCanvas/Header/Sections/") + name + "Tab"), shown);
  }
  EXPECT_TRUE(c.IsShopEnabled());
}

TEST(ShopSpecialists, TheSectionFollowsTheRemoteFlag) {
  // Each pass needs a game of its own, because the flag is in a file written before the boot.
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    ShopGame game;
    game.Write("remote_config.json", std::string("{\"specialists_enabled\": ") + (enabled ? "true" : "false") + "}");
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.Open());
    EXPECT_EQ(game.Shown(std::string(kContent) + "Specialists"), enabled);
    if (!enabled) continue;
    // Opening at a specialist without a carousel only scrolls to the section.
    ASSERT_TRUE(game.Close());
    game.Shop().OpenSpecialist(IAP::Configs::SpecialistType::Engineer);
    game.h.Frames(2);
    EXPECT_TRUE(game.Shown("ShopCanvas"));
    EXPECT_LT(game.Shop()._scrollRect->verticalNormalizedPosition(), 1);
    const std::string engineer = std::string(kContent) + "Specialists/Carousel/Content/Specialist_Engineer/";
    EXPECT_EQ(game.Button(engineer).State(), State::Avaible);
    // Ownership has to be recorded first: the purchase event makes the button look at the
    // specialists state again, and grants nothing itself.
    game.Container().Resolve<IAP::IAPSpecialistsState>().TryAddSpecialist(IAP::Configs::SpecialistType::Engineer);
    game.Complete(game.Button(engineer));
    EXPECT_EQ(game.Button(engineer).State(), State::Purchased);
    EXPECT_EQ(game.Price(engineer), "Purchased");
  }
}

TEST_F(ShopTest, TheOwnedCardShowsBothCheckMarksAndTheLowerTiersAreSoldOut) {
  ASSERT_TRUE(Open());
  const std::string cards = std::string(kContent) + "PermanentBoost/";
  auto& boost = Container().Resolve<IAP::IAPPermanentBoostState>();
  auto black = std::dynamic_pointer_cast<const IAP::Configs::IAPPermanentBoostsConfig>(
      IAP::Configs::LoadProductConfig("IAP/Products/Card_Black"));
  ASSERT_TRUE(black);
  for (const char* card : {"Card_Gold", "Card_Platinum", "Card_Black"}) {
    EXPECT_EQ(Button(cards + card + "/").State(), State::Avaible) << card;
    EXPECT_FALSE(Shown(cards + card + "/CheckTap")) << card;
  }
  EXPECT_EQ(Text(cards + "Card_Black/TapBonus"), "+50% to tap income");
  EXPECT_EQ(Text(cards + "Card_Black/IncomeBonus"), "+50% to business income");

  boost.SaveBoost(*black);
  Complete(Button(cards + "Card_Black/"));
  struct Case {
    const char* card;
    State state;
    const char* price;
    bool checks;
  };
  // Owning black at the top leaves nothing above it for sale. The lower cards read Sold out and
  // carry no check marks, since only the owned card is Purchased.
  for (const Case& c : {Case{"Card_Gold", State::Unavaible, "Sold out", false},
                        Case{"Card_Platinum", State::Unavaible, "Sold out", false},
                        Case{"Card_Black", State::Purchased, "Purchased", true}}) {
    SCOPED_TRACE(c.card);
    const std::string path = cards + c.card + "/";
    EXPECT_EQ(Button(path).State(), c.state);
    EXPECT_EQ(Price(path), c.price);
    EXPECT_FALSE(Interactable(path));
    EXPECT_EQ(Shown(path + "CheckTap"), c.checks);
    EXPECT_EQ(Shown(path + "CheckIncome"), c.checks);
  }
}

TEST_F(ShopTest, TheStarterPackNeedsAFreeSlotAndIsSoldOutOnceOwned) {
  const std::string pack = std::string(kContent) + "StarterPack/StarterPack/";
  ASSERT_TRUE(Open());
  EXPECT_EQ(Button(pack).State(), State::Avaible);
  EXPECT_EQ(Text(pack + "Description"),
            "- 10 Tickets to skip ads - Boost your progress!\n- $25,000 operational funds\n- Functional Lv.1 Factory");
  ASSERT_TRUE(Close());

  // Every slot taken.
  auto& portfolio = *h.FindObjectOfType<Companies::MyCompanies>();
  const auto& configs = portfolio._businessConfigsList;
  // The limit of 20 ends the loop even if slots never run out; the assertion below then fails and
  // the test does not hang.
  for (int i = 0; i < 20 && portfolio.BusinessSlotsAvailable(); ++i)
    portfolio.Initialize(configs.front().get(), "Slot " + std::to_string(i), 0);
  ASSERT_FALSE(portfolio.BusinessSlotsAvailable());
  Activate();
  EXPECT_EQ(Button(pack).State(), State::Unavaible);
  // The state is the same Unavaible as for a sold-out offer, so the label is what tells the player
  // that a slot is missing.
  EXPECT_EQ(Price(pack), "Buy a slot");
  EXPECT_FALSE(Interactable(pack));

  // All slots are still taken, so Sold out on the label shows that ownership comes before the
  // missing slot.
  Container().Resolve<IAP::IAPStarterPackState>().MarkAsPurchased();
  Complete(Button(pack));
  EXPECT_EQ(Price(pack), "Sold out");
  EXPECT_FALSE(Interactable(pack));
}

TEST_F(ShopTest, AnyPurchaseRefreshesEveryButtonAndHidesTheSlotPopup) {
  auto& portfolio = *h.FindObjectOfType<Companies::MyCompanies>();
  // This popup lies outside the shop canvas but its button is an IAPButtonBase too, so it shows
  // that a purchase event reaches beyond the shop.
  portfolio.OpenBuySlotsPopUp();
  h.Frames(1);
  ASSERT_TRUE(Shown("BuySlotsPopUp"));
  auto& slot = *h.Component<IAPButtonBase>("BuySlotsPopUp/Window/BuySlotButton");
  EXPECT_EQ(slot.State(), State::Avaible);
  Activate();
  const std::string noAds = std::string(kContent) + "NoAds/NoAds/";
  EXPECT_EQ(Text(noAds + "Description"), "Duration: Forever");
  EXPECT_EQ(Button(noAds).State(), State::Avaible);

  // A No Ads purchase: its own button turns to purchased, the popup elsewhere closes.
  Container().Resolve<IAP::IAPNoAdsState>().MarkAsPurchased();
  Complete(Button(noAds));
  EXPECT_FALSE(Shown("BuySlotsPopUp"));
  // An owned No Ads button is Unavaible with the label Purchased, while an owned card or
  // specialist has the state Purchased. Code that looks for owned products by state has to allow
  // for both.
  EXPECT_EQ(Button(noAds).State(), State::Unavaible);
  EXPECT_EQ(Price(noAds), "Purchased");
  EXPECT_FALSE(Interactable(noAds));
}

TEST_F(ShopTest, TheTicketLabelFollowsTheWallet) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(Text("ShopCanvas/Header/TicketsText"), "You have: 0");
  // Only the signal is fired and no ticket is granted, so the label takes its number from the
  // signal's argument.
  SignalBus<SignalArgs<int>>::Fire(SignalNames::CHANGE_TICKETS_COUNT, SignalArgs<int>(7));
  EXPECT_EQ(Text("ShopCanvas/Header/TicketsText"), "You have: 7");
}

TEST(ShopClicks, EveryClickReportsTheItemViewedThenAsksTheStore) {
  ShopGame game;
  // The store turns every order down at once, so nothing is bought and nothing covers the shop.
  game.Write("store.json", R"({"purchase_answer": "cancel"})");
  game.Write("remote_config.json", R"({"specialists_enabled": true})");
  ASSERT_TRUE(game.Boot());
  auto& h = game.h;
  struct Case {
    const char* card;
    const char* type;
    const char* id;
  };
  // The expected item_id is not one uniform kind of value: the auto clicker and No Ads report a
  // full product id, the others a short name.
  const Case cases[] = {
      {"PermanentBoost/Card_Platinum/", "premium_card", "platinum_card"},
      {"RewardSkips/Tickets_15/", "tickets", "tickets_15"},
      {"AcceleratingItems/AutoClicker_30/", "boost_clicker", "com.moxell.gildmoor.autoclicker_30"},
      {"StarterPack/StarterPack/", "starter_pack", "starter_pack"},
      {"NoAds/NoAds/", "no_ads", "com.moxell.gildmoor.no_ads"},
      {"Specialists/Carousel/Content/Specialist_BusinessAnalyst/", "specialist", "businessanalyst"},
  };
  // The bool adds 1 when the signal raises the blocker and 0 when it lowers it, so raised counts
  // purchase attempts. The subscription must stay in a variable until the end, as it ends with its
  // scope.
  int raised = 0;
  auto blocker = SignalBus<SignalArgs<bool>>::SubscribeScoped(SignalNames::INAPP_IS_PURCHAISING,
                                                              [&](const SignalArgs<bool>& a) { raised += a.Value; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    // A specialist's card shows in its carousel once the shop opens at it.
    if (std::string_view(c.type) == "specialist")
      game.Shop().OpenSpecialist(IAP::Configs::SpecialistType::BusinessAnalyst);
    else
      game.Shop().OpenAndScrollTo(h.Find(std::string(kContent) + c.card)->parent()->rectTransform());
    h.Frames(2);
    const int before = raised;
    ASSERT_TRUE(h.Click(std::string(kContent) + c.card + "BuyButton")) << h.LastError();
    EXPECT_EQ(raised, before + 1);
    const auto events = game.Events("shop_item_viewed");
    ASSERT_FALSE(events.empty());
    const nlohmann::json& e = events.back();
    EXPECT_EQ(e["item_type"], c.type);
    EXPECT_EQ(e["item_id"], c.id);
    EXPECT_GT(e["price"].get<double>(), 0);
    EXPECT_EQ(e["session_number"], 1);
    EXPECT_EQ(e["days_since_install"], 0);
    h.Play(1);  // the store's answer lowers the blocker
  }
  // The total rules out a click that logs twice, which the look at the last event would miss.
  EXPECT_EQ(game.Events("shop_item_viewed").size(), std::size(cases));

  // The slot popup's button reports the free slots first.
  game.Shop().gameObject().SetActive(false);
  auto& portfolio = *h.FindObjectOfType<Companies::MyCompanies>();
  portfolio.OpenBuySlotsPopUp();
  h.Frames(1);
  ASSERT_TRUE(h.Click("BuySlotsPopUp/Window/BuySlotButton")) << h.LastError();
  const auto slots = game.Events("click_buy_more_slots");
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0]["free_slots"], portfolio.MaxNumberOfBusinesses() - portfolio.NumberOfBusinesses());
  EXPECT_EQ(game.Events("shop_item_viewed").back()["item_id"], "business_slots_1");
  EXPECT_EQ(game.Events("shop_item_viewed").back()["item_type"], "business_slot");
  EXPECT_EQ(raised, static_cast<int>(std::size(cases)) + 1);
}

TEST_F(ShopTest, TheHudButtonReportsTheShopOpened) {
  ASSERT_TRUE(Open());
  const auto events = Events("shop_opened");
  ASSERT_EQ(events.size(), 1u);
  // The save folder is new, so the balance is 0, the session the first and the install day 0.
  EXPECT_EQ(events[0]["balance"], 0.0);
  EXPECT_EQ(events[0]["session_number"], 1);
  EXPECT_EQ(events[0]["days_since_install"], 0);
  EXPECT_TRUE(Shown("ShopCanvas"));
}

}  // namespace
