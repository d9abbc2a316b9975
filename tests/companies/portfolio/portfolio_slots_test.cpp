// The portfolio's slots, badge counts, slot popup and the removal of sold or merged businesses,
// through the real main scene.
#include "companies/catalog/business_creator.h"
#include "companies/portfolio/buy_slots_popup.h"
#include "platform/localization/localization.h"
#include "platform/ui/text.h"
#include "tests/companies/portfolio/portfolio_fixture.h"

namespace portfoliotest {
namespace {

constexpr const char* kStartButton = "BusinessesCanvas/StartBusinessButton";
// The two merger buttons take turns: the small one shows while the button for a new business does,
// and the large one replaces both when no slot is free.
constexpr const char* kMergersSmall = "BusinessesCanvas/BusinessMergersButtonSmall";
constexpr const char* kMergersLarge = "BusinessesCanvas/BusinessMergersButtonLarge";
constexpr const char* kAdSlot = "BusinessesCanvas/AddBusinessSlotByAds";
constexpr const char* kShopSlot = "BusinessesCanvas/AddBusinessSlotByBuy";

// Opens the businesses' tab before every test, since visibility checks on its buttons mean nothing
// while another tab is open. A fatal failure in SetUp keeps the test body from running.
struct PortfolioSlotsTest : PortfolioTest {
  void SetUp() override {
    ASSERT_TRUE(h.BootToMain());
    ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
  }
  std::string Counter() { return h.Component<ui::Text>("BusinessesCanvas/BusinessCounter")->text(); }
  // Takes the label from the localization, so the expected text holds in any language. The free
  // slots come first: nine slots with none free end in "0/9".
  static std::string CounterOf(int free, int slots) {
    return loc::GetText("Businesses.Main.FreeSlots") + " " + std::to_string(free) + "/" +
           std::to_string(slots);
  }
};

// Checks both sides of the limit: with eight businesses one slot is left and the layout is still
// the normal one, with nine it changes, and one sale changes it back.
TEST_F(PortfolioSlotsTest, NineSlotsHideTheNewBusinessButtonUntilOneIsSold) {
  EXPECT_EQ(Counter(), CounterOf(9, 9));
  for (int i = 1; i <= 8; ++i) Buy(BusinessType::Salon, "Salon " + std::to_string(i));
  EXPECT_TRUE(portfolio().BusinessSlotsAvailable());
  EXPECT_TRUE(Shown(kStartButton));
  EXPECT_TRUE(Shown(kMergersSmall));
  EXPECT_FALSE(Shown(kMergersLarge));

  MyCompany* ninth = Buy(BusinessType::Salon, "Salon 9");
  EXPECT_FALSE(portfolio().BusinessSlotsAvailable());
  EXPECT_EQ(Counter(), CounterOf(0, 9));
  EXPECT_FALSE(Shown(kStartButton));
  EXPECT_FALSE(Shown(kMergersSmall));
  EXPECT_TRUE(Shown(kMergersLarge));

  // The slot is free again right after the close, with no frame in between, and the counter reads
  // "1/9".
  Close(ninth);
  EXPECT_TRUE(portfolio().BusinessSlotsAvailable());
  EXPECT_EQ(Counter(), CounterOf(1, 9));
  EXPECT_TRUE(Shown(kStartButton));
  EXPECT_FALSE(Shown(kMergersLarge));
}

// The reward raises the limit from 9 to 10 and counts one slot as won by an ad. That count, not
// the limit, tells later runs that the offer has been used.
TEST_F(PortfolioSlotsTest, TheAdSlotIsWonOnceAndSavedAtOnce) {
  EXPECT_TRUE(Shown(kAdSlot));
  EXPECT_FALSE(Shown(kShopSlot));  // the store offers nothing yet
  portfolio().OnAdCompleteAddBusiness();
  EXPECT_EQ(portfolio().MaxNumberOfBusinesses(), 10);
  EXPECT_EQ(Counter(), CounterOf(10, 10));
  EXPECT_FALSE(Shown(kAdSlot));
  // Written now, not at the next pause: a crash must not take the slot back.
  EXPECT_EQ(SavedJson("BusinessUnlockData"),
            nlohmann::json::parse(R"({"BusinessSlots":10,"BusinessSlotsUnlockedByAds":1})"));

  // The offer must stay hidden in the new run too, which depends on the saved
  // BusinessSlotsUnlockedByAds of 1.
  ASSERT_TRUE(h.Restart());
  EXPECT_EQ(portfolio().MaxNumberOfBusinesses(), 10);
  EXPECT_EQ(portfolio().BusinessSlotsUnlockedByAds(), 1);
  EXPECT_FALSE(Shown(kAdSlot));
}

TEST_F(PortfolioSlotsTest, ABoughtSlotIsSavedAtOnceAlsoAboveTheShopLimit) {
  // Set directly, to start from a limit that would otherwise take many purchases to reach.
  portfolio()._maxNumberOfBusinesses = 20;
  // Stands in for the shop's message after a purchase. The portfolio adds one slot for it, 20 + 1
  // = 21, and leaves the count of slots won by ads at 0.
  SignalBus<SignalBusLogic::EventArgs>::Fire(SignalNames::IN_APP_BUSINESS_SLOT_BOUGHT);
  EXPECT_EQ(portfolio().MaxNumberOfBusinesses(), 21);
  EXPECT_EQ(SavedJson("BusinessUnlockData"),
            nlohmann::json::parse(R"({"BusinessSlots":21,"BusinessSlotsUnlockedByAds":0})"));
}

// The announced sum has two sources: the catalog tiles that the player can afford for the first
// time, and the businesses whose next upgrade is affordable.
TEST_F(PortfolioSlotsTest, BadgesAreRecountedOnEveryChangeAndTheirSumIsAnnounced) {
  SignalLog<SignalArgs<int>> totals(SignalNames::TOTAL_BUSINESS_NOTIFICATIONS);
  // -1 when nothing was announced, so that a missing signal cannot pass for a total of zero.
  const auto lastTotal = [&] { return totals.fired.empty() ? -1 : totals.fired.back().Value; };
  const std::string newIcon = std::string(kStartButton) + "/Badge";

  // 400 affords the salon's tile (300) and, once bought, its first upgrade (150).
  Credit(400);
  EXPECT_EQ(lastTotal(), 1);
  EXPECT_TRUE(Shown(newIcon));
  EXPECT_EQ(h.Component<ui::Text>(newIcon + "/Count")->text(), "1");

  // Buy leaves the wallet alone: if the 300 were taken from the 400, the remaining 100 would not
  // pay for the upgrade at 150, and the business's badge would be off.
  MyCompany* salon = Buy(BusinessType::Salon, "Hair Haven");
  // The tile is off for good; the business's own badge is on.
  EXPECT_FALSE(Shown(newIcon));
  EXPECT_TRUE(salon->IsNotificationActive());
  // One badge went off and another came on, so the sum is 1 again although its source is a
  // different one.
  EXPECT_EQ(lastTotal(), 1);
  EXPECT_EQ(portfolio().TotalNotifications(), 1);

  Credit(1000);  // the store's tile (800) too, not the factory's (2000)
  EXPECT_EQ(lastTotal(), 2);
  // The wallet goes from 1400 to 1250, which still pays for the store at 800. Only the salon's
  // badge drops out, and the sum falls from 2 to 1.
  salon->StartUpgrade();  // a running upgrade turns the business's badge off
  EXPECT_EQ(lastTotal(), 1);
}

// The store is closed with an upgrade running and with earnings of its own, so that the refund and
// the earnings carried over can both be seen.
TEST_F(PortfolioSlotsTest, ClosingABusinessRemovesItReportsItAndRefundsItsRunningUpgrade) {
  Credit(5000);
  Buy(BusinessType::Salon, "Hair Haven");
  MyCompany* store = Buy(BusinessType::Store, "Corner Shop");
  store->StartUpgrade();
  store->TotalEarning = 123.5f;
  // Read before the close, as the business's object is destroyed afterwards.
  const float upgradePrice = store->UpgradePrice;
  // A handle that turns false once its object is destroyed, which a plain pointer could not show.
  const engine::Ref<engine::GameObject> row(&store->gameObject());

  // Created after the upgrade was paid, so the log holds the movements of the close alone and the
  // expected size is 1.
  SignalLog<Services::MoneyMovementArgs> movements(SignalNames::CHANGE_CURRENCY_VALUE);
  SignalCount capitalization(SignalNames::UPDATE_CAPITALIZATION);
  SignalCount income(SignalNames::UPDATE_BUSINESS_INCOME);
  Close(store);

  ASSERT_EQ(movements.fired.size(), 1u);
  const Services::MoneyMovementPart& refund = movements.fired[0].Movements.at(0);
  EXPECT_EQ(refund.SourceDetail1, "store_2");
  EXPECT_EQ(refund.SourceDetail2, "refund");
  EXPECT_DOUBLE_EQ(refund.SignedAmount, upgradePrice);
  // The business leaves the portfolio's list within the call, while its row lives on until a frame
  // has run.
  EXPECT_EQ(businesses().size(), 1u);
  EXPECT_FLOAT_EQ(portfolio().EarningSoldBusinesses, 123.5f);
  EXPECT_EQ(capitalization.count, 1);
  EXPECT_GE(income.count, 1);
  // What is left is the salon alone, with its 300 of capitalization and 30 an hour.
  EXPECT_FLOAT_EQ(portfolio().TotalCapitalization, 300);
  EXPECT_FLOAT_EQ(portfolio().TotalIncomePerHour, 30);
  // The sold business's earning still counts in the portfolio's.
  portfolio().UpdateTotalEarnings();
  // At least, not exactly: the salon's own earnings are part of the same sum.
  EXPECT_GE(portfolio().TotalEarning, 123.5f);

  const std::vector<nlohmann::json> closed = Events("business_closed");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0]["type"], "store");
  EXPECT_EQ(closed[0]["business_name"], "Corner Shop");
  EXPECT_EQ(closed[0]["tier"], 2);
  EXPECT_DOUBLE_EQ(closed[0]["price"].get<double>(), 800);
  EXPECT_TRUE(closed[0].contains("session_number"));
  EXPECT_TRUE(closed[0].contains("tap_level"));
  EXPECT_TRUE(closed[0].contains("bussiness_passive_income_per_hour"));

  // Destruction is carried out during the frame, so the handle is checked only after it.
  h.Frames(1);
  EXPECT_FALSE(static_cast<bool>(row));
  // A second close of the same business changes nothing.
  Close(store);
  EXPECT_EQ(Events("business_closed").size(), 1u);
}

TEST_F(PortfolioSlotsTest, TheSlotPopupShowsTheSlotsAndReportsItsOfferOpenedAndClosed) {
  Buy(BusinessType::Salon, "Hair Haven");
  portfolio().OpenBuySlotsPopUp();
  auto& popup = *h.FindObjectOfType<BuySlotsPopUp>();
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup._topText->text(), "9");
  EXPECT_EQ(popup._bottomText->text(), loc::GetText("Popup.BuySlots.NextQuantity", 10));
  const std::vector<nlohmann::json> shown = Events("slots_offer_shown");
  ASSERT_EQ(shown.size(), 1u);
  // Here current_slots counts the slots in use, not the nine owned: one salon gives 1 used and 8
  // free. The balance is 0 because nothing was credited and Buy takes no money.
  EXPECT_EQ(shown[0],
            nlohmann::json::parse(R"({"current_slots":1,"free_slots":8,"price":"","balance":0.0})"));

  // Closed by its button and not by SetActive, since the closing event belongs to the popup's own
  // way of closing.
  ASSERT_TRUE(h.Click("BuySlotsPopUp/Window/CloseButton")) << h.LastError();
  EXPECT_FALSE(popup.gameObject().activeSelf());
  const std::vector<nlohmann::json> closed = Events("slots_offer_closed");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0], nlohmann::json::parse(R"({"current_slots":1,"free_slots":8})"));
}

}  // namespace
}  // namespace portfoliotest
