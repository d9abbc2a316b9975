// The tickets screen before a rewarded ad: a ticket replaces the ad, or the player watches it;
// and the buy-tickets popup that leads to the shop's tickets.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/wallet/player_wallet.h"
#include "monetisation/ads/ads_click_booster.h"
#include "monetisation/ads/ads_controller.h"
#include "monetisation/ads/reward_ads.h"
#include "monetisation/ads/tickets_screen.h"
#include "monetisation/iap/popups/no_ads_popups.h"
#include "platform/sdk/ads/ad_mediation.h"
#include "platform/ui/ui.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"

namespace {

constexpr const char* kScreen = "TicketsCanvas/TicketsScreen/Panel/";
constexpr const char* kBooster = "IncomeCanvas/ClickBooster/BoosterOff";

struct TicketsGame : ::testing::Test {
  testsupport::TempDir dir;
  testsupport::GameHarness h{testsupport::HarnessOptions{.saveDir = dir.Path().string(),
                                                        .adSettings = testsupport::DefaultAdSettings()}};
  void SetUp() override {
    h.Boot();
    ASSERT_TRUE(h.Host().PlayUntilMainScene(30));
    h.Engine().SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    h.Play(16);  // a connectivity poll shows the booster's offer
  }
  PlayerWallet& Wallet() { return *h.FindObjectOfType<PlayerWallet>(); }
  Ads::AdsClickBooster& Booster() { return *h.FindObjectOfType<Ads::AdsClickBooster>(); }
  bool ScreenShown() { return h.Find("TicketsCanvas/TicketsScreen")->activeSelf(); }
  size_t AdsShown() { return testsupport::LoggedEvents(dir.Path(), "ad_shown").size(); }
  void GiveTickets(int n) {
    SignalBusLogic::SignalBus<SignalBusLogic::SignalArgs<int>>::Fire(SignalBusLogic::SignalNames::CHANGE_TICKETS_COUNT,
                                                                     SignalBusLogic::SignalArgs<int>(n));
  }
};

TEST_F(TicketsGame, ATicketReplacesTheTapBoostersAd) {
  GiveTickets(3);
  ASSERT_TRUE(h.Click(kBooster)) << h.LastError();
  ASSERT_TRUE(ScreenShown());
  EXPECT_EQ(h.Component<ui::Text>(std::string(kScreen) + "TicketText")->text(), "You have: <b>3</b>");
  const size_t ads = AdsShown();
  ASSERT_TRUE(h.Click(std::string(kScreen) + "SpendTicketButton")) << h.LastError();
  EXPECT_EQ(Wallet().Tickets(), 2);
  EXPECT_TRUE(Booster().IsBoostRunning());
  EXPECT_FALSE(ScreenShown());
  EXPECT_EQ(sdk::AdMediation::Manager()->Showing(), nullptr);
  EXPECT_EQ(AdsShown(), ads);
}

TEST_F(TicketsGame, WithoutTicketsTheAdShowsAtOnceAndTheWatchButtonShowsIt) {
  ASSERT_TRUE(h.Click(kBooster)) << h.LastError();
  EXPECT_FALSE(ScreenShown());
  EXPECT_NE(sdk::AdMediation::Manager()->Showing(), nullptr);
  h.Play(16);
  ASSERT_TRUE(h.Click("AdOverlayCanvas/Close")) << h.LastError();
  // A watched ad with no ticket in the wallet offers tickets.
  ASSERT_TRUE(h.Find("TicketsCanvas/BuyTicketsPopUp")->activeSelf());
  ASSERT_TRUE(h.Click("TicketsCanvas/BuyTicketsPopUp/Panel/CloseButton")) << h.LastError();
  h.Play(Booster().BoostDuration() + 1);

  GiveTickets(1);
  h.Play(16);
  ASSERT_TRUE(h.Click(kBooster)) << h.LastError();
  ASSERT_TRUE(ScreenShown());
  ASSERT_TRUE(h.Click(std::string(kScreen) + "WatchAdButton")) << h.LastError();
  EXPECT_FALSE(ScreenShown());
  EXPECT_NE(sdk::AdMediation::Manager()->Showing(), nullptr);
  EXPECT_EQ(Wallet().Tickets(), 1);
}

// As a skip button goes when the timer it skips ends on its own: the prompt goes with it, and a
// ticket is spent only while the offer stands.
TEST_F(TicketsGame, ThePromptClosesWhenItsOfferGoesAndATicketSkipsOnlyWhatIsLeft) {
  GiveTickets(2);
  engine::GameObject& go = h.Engine().Scenes().GetActiveScene()->CreateGameObject("TestSkipButton");
  ui::Button& skip = go.AddComponent<ui::Button>();
  int skipped = 0;
  auto& registry = *h.FindObjectOfType<Ads::RewardAds>();
  registry.Register(skip, Ads::RewardAdEntry([&skipped] { ++skipped; }, "test_skip"));
  const auto ask = [&] {
    go.SetActive(true);
    registry.ShowRewardedAd(skip);
    return ScreenShown();
  };
  ASSERT_TRUE(ask());
  go.SetActive(false);
  h.Frames(1);
  EXPECT_FALSE(ScreenShown());
  // Spent in the same frame the offer went: nothing is spent or paid either.
  ASSERT_TRUE(ask());
  go.SetActive(false);
  h.FindObjectOfType<Ads::TicketsScreen>()->SpendTicket();
  EXPECT_FALSE(ScreenShown());
  EXPECT_EQ(Wallet().Tickets(), 2);
  EXPECT_EQ(skipped, 0);
  EXPECT_FALSE(registry.HasPending());
  // While it stands, a ticket skips.
  ASSERT_TRUE(ask());
  ASSERT_TRUE(h.Click(std::string(kScreen) + "SpendTicketButton")) << h.LastError();
  EXPECT_EQ(Wallet().Tickets(), 1);
  EXPECT_EQ(skipped, 1);
}

TEST_F(TicketsGame, TheBuyTicketsPopupOpensTheShopAtItsTickets) {
  auto& controller = *h.FindObjectOfType<Ads::AdsController>();
  ASSERT_NE(controller._buyTicketsPopUp, nullptr);
  controller._buyTicketsPopUp->SetActive(true);
  ASSERT_TRUE(h.Click("TicketsCanvas/BuyTicketsPopUp/Panel/ShopButton")) << h.LastError();
  EXPECT_FALSE(controller._buyTicketsPopUp->activeSelf());
  EXPECT_TRUE(h.Find("ShopCanvas")->activeSelf());
  controller._buyTicketsPopUp->SetActive(true);
  ASSERT_TRUE(h.Click("TicketsCanvas/BuyTicketsPopUp/Panel/CloseButton")) << h.LastError();
  EXPECT_FALSE(controller._buyTicketsPopUp->activeSelf());
}

}  // namespace
