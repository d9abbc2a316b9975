// The daily gift calendar on the component with the real save and time services: one claim per
// trusted day in calendar order, the recurring reward after the calendar, the ad bonus, and the
// claims that wait for network time whatever the device clock says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ads/ad_hooks.h"
#include "core/money/money_movement.h"
#include "core/signals/daily_reward.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "economy/portfolio_income.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progression/daily_reward/daily_reward_controller.h"
#include "progression/daily_reward/daily_reward_popup.h"
#include "tests/support/harness.h"
#include "tests/support/project_services.h"
#include "tests/support/udp_peer.h"

namespace {

using base::DateTime;
using DailyRewards::DailyReward;
using DailyRewards::DailyRewardController;
using DailyRewards::DailyRewardPopup;
using DailyRewards::RewardType;
using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;
namespace fs = std::filesystem;

// SNTP counts seconds from 1900. Taking off the 2,208,988,800 seconds up to 1970 leaves
// 1,767,011,200, which is the date on the right. The field has 32 bits, so about 319 million more
// seconds, some ten years, fit before offset makes the answer wrap round.
constexpr uint32_t kNtpSeconds = 3'976'000'000u;  // 2025-12-29T12:26:40Z
// Some two months ahead of the network's date, so a claim or a saved date taken from the device
// clock would show up as March and fail the checks on 2025-12-28 and 2025-12-29.
const DateTime kDeviceNow = DateTime::FromCivil(2026, 3, 2, 9);

// The businesses' hourly income, which the recurring reward and the ad bonus follow.
class FakeIncome : public IPortfolioIncome {
 public:
  // Both hourly getters return this one value, so these tests cannot tell whether a reward follows
  // the plain or the boosted income.
  float perHour = 1000;
  float GetTotalIncomePerHour() const override { return perHour; }
  float GetBoostedTotalIncomePerHour() const override { return perHour; }
  float CalculateOfflineEarning(const SaveWrappers::TimeData*, std::optional<DateTime>) override { return 0; }
  float CalculateLimitedOfflineEarning(const SaveWrappers::TimeData*, DateTime, DateTime, DateTime) override { return 0; }
  float GetLastOfflineBaseIncome() const override { return 0; }
  float GetLastOfflineCompaniesIncomeAdBoostBonus() const override { return 0; }
  // Returned by reference, so the list has to be a member that lives as long as the fake; it stays
  // empty here.
  const std::vector<Services::MoneyMovementPart>& GetLastOfflineMoneyMovements() const override { return parts; }
  void SynchronizeMovieStudioTimers(DateTime) override {}
  std::vector<Services::MoneyMovementPart> CreateOnlineMoneyMovements(int) override { return {}; }
  bool ReduceCompanyUpgrade(const Services::PiggyBank::CompanyUpgradeRecord&) override { return false; }
  bool ReduceCompanyEarning(int, float) override { return false; }
  void SaveAll() override {}
  std::vector<Services::MoneyMovementPart> parts;
};

class FakeAds : public Ads::IRewardedAdReadiness {
 public:
  // No test turns this off, so when the ad button is hidden the reason has to be something other
  // than the ad's readiness.
  bool ready = true;
  bool IsRewardReady() const override { return ready; }
  base::Event<bool>& OnRewardedReadyStateChanged() override { return changed; }
  base::Event<bool> changed;
};

// day counts from 0, while the popup shows it from 1: entry 0 reads "Day 1". Just day 1 gets a
// description key.
DailyReward Entry(int day, RewardType type, int amount) {
  return {day, type, amount, "Icons/Gift", "DailyReward.Reward.Money", day == 1 ? "DailyReward.Description.Tickets" : ""};
}

// Seven entries: money 100, 2 tickets, 30 auto-clicker minutes, money 400, 5 tickets, money 600, a car.
std::shared_ptr<DailyRewards::DailyRewardsConfig> Calendar() {
  // Each entry's Day equals its position in the list, so a saved count of n claims and the entry
  // with Day n point at the same gift.
  auto config = std::make_shared<DailyRewards::DailyRewardsConfig>();
  config->Rewards = {Entry(0, RewardType::Money, 100),       Entry(1, RewardType::Tickets, 2),
                     Entry(2, RewardType::AutoClicker, 30),  Entry(3, RewardType::Money, 400),
                     Entry(4, RewardType::Tickets, 5),       Entry(5, RewardType::Money, 600),
                     Entry(6, RewardType::LuxuryItem, 1)};
  return config;
}

// One currency signal as it was heard. The source id tells the calendar's money from the ad bonus,
// which two amounts alone would not do.
struct Paid {
  double amount;
  std::string sourceId;
};

// A test calls StartServices, then WriteSave if it needs an old save, then LoadMain. The clock is
// declared before the engine because the engine's configuration keeps its address.
struct DailyRewardFixture : ::testing::Test {
  testsupport::TempDir dir;
  engine::ManualClock clock{kDeviceNow};
  engine::Engine engine{engine::EngineConfig{
      .clock = &clock, .saveDir = dir.Path().string(), .dataDir = std::string(GM_SOURCE_DIR) + "/data"}};
  engine::LogCapture logs;
  bool answer = true;
  // The lambda reads answer and offset anew for each request, so a test can silence the network or
  // move its date without building another peer. Returning nullopt means no reply.
  testsupport::UdpPeer peer{[this](std::span<const uint8_t> request) -> std::optional<std::vector<uint8_t>> {
    if (!answer) return std::nullopt;
    return testsupport::SntpAnswer(request, kNtpSeconds + static_cast<uint32_t>(offset), 0);
  }};
  int64_t offset = 0;  // seconds the network's clock is ahead of its first answer
  testsupport::ProjectServices services;
  FakeIncome income;
  FakeAds ads;
  // These four point into the loaded scene and are filled in by its builder. Relaunch replaces
  // them, so a copy taken before it must not be used afterwards.
  PlayerWallet* wallet = nullptr;
  DailyRewardController* controller = nullptr;
  DailyRewardPopup* popup = nullptr;
  engine::GameObject* badge = nullptr;
  // Take empties this list before each attempt. The ticket, auto-clicker and announcement lists
  // are not emptied and hold everything heard since the test began.
  std::vector<Paid> paid;
  std::vector<int> tickets, autoclickSeconds;
  std::vector<RewardType> announced;
  // Declared last and therefore destroyed first, before the lists that the handlers write into.
  std::vector<SignalBusLogic::SignalSubscription> subscriptions;

  void SetUp() override {
    // The popup tests compare English texts such as "Day 1", so the language is fixed here and not
    // left to the machine's default.
    loc::Localization::Current().ReadTables();
    loc::Localization::Current().SetCurrentLanguage("English");
    subscriptions.push_back(SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
        SignalNames::CHANGE_CURRENCY_VALUE, [this](const Services::MoneyMovementArgs& a) {
          // A signal may carry no movements, and reading element 0 of an empty list would be
          // undefined; such a payment is recorded with an empty source.
          paid.push_back({a.Value, a.Movements.empty() ? "" : a.Movements[0].SourceId});
        }));
    subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
        SignalNames::CHANGE_TICKETS_COUNT, [this](const SignalArgs<int>& a) { tickets.push_back(a.Value); }));
    subscriptions.push_back(SignalBus<SignalArgs<int>>::SubscribeScoped(
        SignalNames::IN_APP_AUTOCLICK_BOUGHT, [this](const SignalArgs<int>& a) { autoclickSeconds.push_back(a.Value); }));
    subscriptions.push_back(SignalBus<SignalArgs<DailyReward>>::SubscribeScoped(
        SignalNames::DAILY_REWARD, [this](const SignalArgs<DailyReward>& a) { announced.push_back(a.Value.Type); }));
  }
  // Runs before any member is destroyed, so the engine quits while the services, the fakes and the
  // clock still exist.
  void TearDown() override { engine.Quit(); }

  void StartServices(bool networkTimeKnown) {
    // The peer's answer and the reachability are both set before the services start, because the
    // first time request may go out during Start.
    answer = networkTimeKnown;
    engine.SetReachabilityOverride(networkTimeKnown ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : engine::NetworkReachability::NotReachable);
    services.Start(engine, dir.Path().string(), {"127.0.0.1", peer.Port(), 5, 1});
    // The outcome is expected as soon as Start returns, so a scene loaded next finds the time
    // either known or missing, not still on its way. A failed ASSERT leaves this helper alone; the
    // test itself goes on.
    ASSERT_EQ(services.time->IsCurrentTimeLoaded(), networkTimeKnown);
  }

  // The controller with the test calendar, a recurring 50 + 10 % of the hourly income and an ad
  // bonus of 20 %, its popup and its badge, in a main scene.
  void LoadMain() {
    // The lambda runs when the scene is loaded, not here. LoadMain registers it again on each
    // call, and every load builds new components and points the fixture's fields at them.
    engine.Scenes().Register("Main", [this](engine::Scene& s) {
      auto& context = s.CreateGameObject("SceneContext").AddComponent<di::SceneContext>();
      // The claims pay through the wallet.
      wallet = &s.CreateGameObject("Wallet").AddComponent<PlayerWallet>();
      // The income and the ads are bound through their interfaces to members of the fixture, which
      // outlive the scene. A value a test sets on them is therefore still there after Relaunch.
      context.AddInstaller([this](di::Container& c) {
        c.Bind<PlayerWallet>().FromInstance(wallet);
        c.Bind<IPortfolioIncome>().FromInstance(&income);
        c.Bind<Ads::IRewardedAdReadiness>().FromInstance(&ads);
      });
      controller = &s.CreateGameObject("Controller").AddComponent<DailyRewardController>();
      controller->_dailyRewardsConfig = Calendar();
      auto recurring = std::make_shared<DailyRewards::DailyRewardReoccuringConfig>();
      // Day 7 carries on from the calendar's last entry, Day 6. The amount 50 is just the fixed
      // part; the percentage of the hourly income is added to it.
      recurring->Reward = Entry(7, RewardType::Reocurring, 50);
      controller->_dailyRewardReoccuringConfig = recurring;
      controller->_percentForReocurring = 10;
      controller->_percentForAds = 20;
      badge = &s.CreateGameObject("Badge", true);
      controller->_exclamationMark = badge;

      engine::GameObject& root = s.CreateGameObject("Popup", true);
      popup = &root.AddComponent<DailyRewardPopup>();
      // The popup component sits on the root and everything visible hangs under this panel, so
      // hiding the panel leaves the component's own object as it was.
      engine::GameObject& panel = root.CreateChild("Panel");
      popup->_panel = &panel;
      popup->_rewardController = controller;
      // Sprites are plain names here, which lets a test read a day's state straight from the icon:
      // "day" for one to come, "current" for today's and "received" for a taken one.
      popup->_dayIcon = "day";
      popup->_currentDayIcon = "current";
      popup->_receivedDayIcon = "received";
      popup->_defaultIcon = "default";
      // One icon and one text for each of the seven calendar entries. There is no eighth slot, so
      // the recurring reward has to share the last one.
      for (int k = 0; k < 7; ++k) {
        popup->_daysIcons.emplace_back(&panel.CreateChild("Icon" + std::to_string(k)).AddComponent<ui::Image>());
        popup->_daysTexts.emplace_back(&panel.CreateChild("Text" + std::to_string(k)).AddComponent<ui::Text>());
      }
      popup->_rewardImage = &panel.CreateChild("RewardImage").AddComponent<ui::Image>();
      popup->_headerText = &panel.CreateChild("Header").AddComponent<ui::Text>();
      popup->_currentRewardText = &panel.CreateChild("RewardText").AddComponent<ui::Text>();
      popup->_currentRewardDescription = &panel.CreateChild("Description").AddComponent<ui::Text>();
      popup->_adText = &panel.CreateChild("AdText").AddComponent<ui::Text>();
      engine::GameObject& buttons = panel.CreateChild("TakeButtons");
      popup->_takeButtonsContainer = &buttons;
      popup->_takeButton = &buttons.CreateChild("Take").AddComponent<ui::Button>();
      popup->_takeButtonAds = &buttons.CreateChild("TakeAds").AddComponent<ui::Button>();
      popup->_exitButton = &panel.CreateChild("Exit").AddComponent<ui::Button>();
      panel.SetActive(false);
      // Controller and popup refer to each other, so this second link can be made only once both
      // exist.
      controller->_dailyRewardPopup = popup;
    });
    engine.Scenes().LoadSceneAsync("Main");
    // Loading is asynchronous: the scene is built while frames run, and without this step the
    // fields would still be null at the check below.
    Step(0.02);
    ASSERT_NE(controller, nullptr);
  }

  // Another launch on the same services: the scene goes and comes back.
  void Relaunch() {
    // Unloading needs a frame too, so the old scene is gone before the new one is built. The
    // services keep running, so network time once known stays known.
    engine.Scenes().UnloadSceneAsync("Main");
    Step(0.02);
    LoadMain();
  }

  // A day later on both clocks; the network answers a day later too.
  void NextDay(int days = 1) {
    // The network's answer and the device clock move by the same amount: NextDay(5) adds 432,000
    // seconds to both. No frame runs here, so nothing in the scene reacts until the Relaunch or
    // Step that follows.
    offset += 86400LL * days;
    clock.Advance(86400.0 * days);
  }

  void Step(double dt) {
    // The clock moves first so that the frame already sees the new time, and both get the same dt.
    clock.Advance(dt);
    engine.Frame(dt);
  }

  // Calls the popup's handlers directly, whether or not the buttons are shown, so a claim that is
  // not due must be refused by the code behind them. Afterwards paid holds what this attempt
  // brought and nothing older.
  void Take(bool withAd = false) {
    paid.clear();
    controller->ShowDailyRewardPopup();
    if (withAd) popup->TakeButtonAds_Clicked();
    else popup->TakeButton_Clicked();
  }

  nlohmann::json SaveFile() const {
    std::ifstream in(dir.Path() / "DailyRewardsData.json");
    // With exceptions turned off, a missing or broken file gives a discarded value here and does
    // not throw from the parser.
    return nlohmann::json::parse(in, nullptr, false);
  }
  // Has to come before LoadMain to be seen at load. day is the number of claims made, which is
  // also the index of the next entry. The date is free text, so a test can write one that cannot
  // be read. The temporary stream closes at the end of the statement, which puts the file on disk.
  void WriteSave(int day, const std::string& date) const {
    std::ofstream(dir.Path() / "DailyRewardsData.json") << nlohmann::json{{"LastClaimedDay", day}, {"LastClaimDate", date}}.dump();
  }
  std::string Text(const engine::Ref<ui::Text>& text) const { return text ? text->text() : ""; }
};

TEST_F(DailyRewardFixture, FirstLaunchOffersEntryZeroAtOnceAndTheClaimIsSaved) {
  StartServices(true);
  LoadMain();
  ASSERT_TRUE(controller->CanTakeReward());
  EXPECT_EQ(controller->CurrentDailyReward()->Day, 0);
  // Already on disk before any claim. Dating the save one day back is what makes the first gift
  // due on the first launch.
  EXPECT_EQ(SaveFile()["LastClaimDate"], "2025-12-28");  // a fresh start: the day before
  controller->ShowDailyRewardPopup();
  EXPECT_EQ(popup->_daysIcons[0]->sprite(), "current");
  EXPECT_EQ(Text(popup->_daysTexts[0]), "Day 1");
  EXPECT_EQ(popup->_daysIcons[1]->sprite(), "day");
  EXPECT_FALSE(popup->_exitButton->gameObject().activeSelf());  // closed only once taken
  Take();
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_DOUBLE_EQ(paid[0].amount, 100);
  EXPECT_EQ(paid[0].sourceId, "daily_reward");
  // The count after the claim, not the Day of the entry taken: entry 0 is paid and 1 is stored.
  EXPECT_EQ(SaveFile()["LastClaimedDay"], 1);
  EXPECT_EQ(SaveFile()["LastClaimDate"], "2025-12-29");
  EXPECT_FALSE(controller->CanTakeReward());
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_TRUE(popup->_exitButton->gameObject().activeSelf());
  EXPECT_EQ(popup->_daysIcons[0]->sprite(), "received");
  Take();  // one claim a day
  EXPECT_TRUE(paid.empty());
}

TEST_F(DailyRewardFixture, EachLaunchOnALaterDayTakesTheNextEntryWhateverDaysWereMissed) {
  StartServices(true);
  LoadMain();
  Take();
  Relaunch();  // the same day
  EXPECT_FALSE(controller->CanTakeReward());
  // Moves the trusted date from 29 December to 3 January. The next entry follows from the claims
  // made, so the missed days cost nothing.
  NextDay(5);
  Relaunch();
  ASSERT_TRUE(controller->CanTakeReward());
  EXPECT_EQ(controller->CurrentDailyReward()->Day, 1);  // no entry skipped
  Take();
  EXPECT_EQ(tickets, std::vector<int>{2});
  NextDay();
  Relaunch();
  Take();
  EXPECT_EQ(autoclickSeconds, std::vector<int>{1800});  // 30 minutes
  // The first claim is not in the list, although the list is never emptied: a money gift is paid
  // by the currency signal and does not fire this one.
  EXPECT_EQ(announced, (std::vector<RewardType>{RewardType::Tickets, RewardType::AutoClicker}));
}

TEST_F(DailyRewardFixture, AfterSevenClaimsTheRecurringRewardFollowsTheHourlyIncome) {
  StartServices(true);
  // Seven claims put the next index at 7, past the last entry at 6, and yesterday's date makes a
  // claim due.
  WriteSave(7, "2025-12-28");
  LoadMain();
  ASSERT_TRUE(controller->CanTakeReward());
  EXPECT_EQ(controller->CurrentDailyReward()->Type, RewardType::Reocurring);
  EXPECT_FLOAT_EQ(controller->MoneyReward(), 150);  // 50 + 10 % of 1000
  controller->ShowDailyRewardPopup();
  // Six slots and not seven, because the last one now stands for the recurring reward and reads
  // "Day 8+".
  for (int k = 0; k < 6; ++k) EXPECT_EQ(popup->_daysIcons[static_cast<size_t>(k)]->sprite(), "received");
  EXPECT_EQ(Text(popup->_daysTexts[6]), "Day 8+");
  Take();
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_DOUBLE_EQ(paid[0].amount, 150);
  // The count goes on past the calendar, so a later launch still finds the calendar finished.
  EXPECT_EQ(SaveFile()["LastClaimedDay"], 8);
}

TEST_F(DailyRewardFixture, TheAdBonusPaysOnceAndItsButtonHidesWithoutABonus) {
  StartServices(true);
  LoadMain();
  controller->ShowDailyRewardPopup();
  EXPECT_TRUE(popup->_takeButtonAds->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(controller->AdsReward(), 200);  // 20 % of 1000
  Take(true);
  // The entry's own money comes first and the bonus second, as two separate signals with their own
  // source ids.
  ASSERT_EQ(paid.size(), 2u);
  EXPECT_DOUBLE_EQ(paid[1].amount, 200);
  EXPECT_EQ(paid[1].sourceId, "ad_daily_reward");
  Take(true);
  EXPECT_TRUE(paid.empty());

  NextDay();
  // The bonus is a pure percentage, so no income means no bonus, while the day's gift, two
  // tickets, does not depend on income and can still be taken.
  income.perHour = 0;
  Relaunch();
  controller->ShowDailyRewardPopup();
  EXPECT_TRUE(controller->CanTakeReward());
  EXPECT_FALSE(popup->_takeButtonAds->gameObject().activeSelf());
}

// An unreadable date and one after today (the clock moved back) alike.
struct BadClaimDate : DailyRewardFixture, ::testing::WithParamInterface<const char*> {};

// "2026-01-15" lies after the network's 29 December but before the device's 2 March. Judged by the
// device clock it would pass as an ordinary past date, so its reset shows that network time
// decides.
TEST_P(BadClaimDate, BecomesYesterdayOnNetworkTimeAndIsSavedAtOnce) {
  StartServices(true);
  WriteSave(3, GetParam());
  LoadMain();
  EXPECT_TRUE(controller->CanTakeReward());
  // Only the date is replaced; the three claims made still count, so the next entry is the one
  // with Day 3.
  EXPECT_EQ(controller->CurrentDailyReward()->Day, 3);
  EXPECT_EQ(SaveFile()["LastClaimDate"], "2025-12-28");
  // One check for both parameters: the log line must appear for the unreadable text and must be
  // absent for the date that is merely too late.
  EXPECT_EQ(logs.Contains("unreadable LastClaimDate"), std::string(GetParam()) == "not a date");
}

INSTANTIATE_TEST_SUITE_P(Dates, BadClaimDate, ::testing::Values("not a date", "2026-01-15"));

TEST_F(DailyRewardFixture, WithoutNetworkTimeTheDeviceClockGrantsNothingUntilTheNetworkAnswers) {
  StartServices(false);
  WriteSave(1, "2025-12-29");  // claimed today by network time; the device says March
  LoadMain();
  EXPECT_TRUE(controller->IsWaitingForNetworkTime());
  EXPECT_FALSE(controller->CanTakeReward());
  controller->ShowDailyRewardPopup();
  EXPECT_EQ(Text(popup->_headerText), "Connect to the internet to claim your gift");
  EXPECT_TRUE(popup->_exitButton->gameObject().activeSelf());  // the player is not held
  Take();
  EXPECT_TRUE(paid.empty());
  // The device clock now stands before the saved date. With trusted time such a date would become
  // yesterday; without it the save must stay as it is.
  clock.SetUtc(DateTime::FromCivil(2025, 12, 1));  // and back: nothing reset, nothing granted
  Relaunch();
  EXPECT_EQ(SaveFile()["LastClaimDate"], "2025-12-29");
  EXPECT_FALSE(controller->CanTakeReward());

  // The network answers: today is the claimed day, so nothing until tomorrow.
  answer = true;
  engine.SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Up to ten seconds of game time in quarter-second steps, so that a timed retry can come due.
  for (int i = 0; i < 40 && !services.time->IsCurrentTimeLoaded(); ++i) Step(0.25);
  // These frames pass no game time. They give the reply, which travels over a real socket, time to
  // arrive without moving the clock any further.
  for (int i = 0; i < 200000 && !services.time->IsCurrentTimeLoaded(); ++i) engine.Frame(0);
  ASSERT_TRUE(services.time->IsCurrentTimeLoaded());
  // The same controller stops waiting once the time is known, with no relaunch in between.
  EXPECT_FALSE(controller->IsWaitingForNetworkTime());
  EXPECT_FALSE(controller->CanTakeReward());
  NextDay();
  Relaunch();
  EXPECT_TRUE(controller->CanTakeReward());
}

}  // namespace
