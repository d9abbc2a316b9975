// The Income tab through the real main scene: taps, the choice of the level table, level
// purchases and their trophies.
#include "economy/income/income.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/money/money_movement.h"
#include "core/remote_config/ads_remote_config.h"
#include "core/signals/quest_events.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "core/signals/trophy_type.h"
#include "economy/income/income_records.h"
#include "economy/income/popup_pool.h"
#include "economy/wallet/player_wallet.h"
#include "platform/di/context.h"
#include "platform/json/plain.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"

namespace {

using SignalBusLogic::SignalArgs;
using SignalBusLogic::SignalBus;
namespace SignalNames = SignalBusLogic::SignalNames;

constexpr const char* kEarnArea = "IncomeCanvas/EarnArea";
constexpr const char* kUpgradeButton = "IncomeCanvas/UpgradeButton";

// Gives an empty string when the file is missing, so the callers see a failed parse or no lines.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so a game
// booted next reads the full text.
void WriteFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

struct IncomeTest : ::testing::Test {
  testsupport::GameHarness h;

  Income& income() { return *h.FindObjectOfType<Income>(); }
  PlayerWallet& wallet() { return *h.FindObjectOfType<PlayerWallet>(); }

  // Money from elsewhere in the game, as any reward would pay it.
  static void Credit(double amount) {
    // The wallet picks this up as a scene object, so the game must be booted before money is
    // credited. The sum goes to the balance but not to the clicker's own total.
    SignalBus<Services::MoneyMovementArgs>::Fire(
        SignalNames::CHANGE_CURRENCY_VALUE,
        Services::MoneyMovementCatalog::Immediate(amount, Services::MoneyMovementCatalog::TypeReward,
                                                  "test_grant"));
  }

  // Empty when the file is missing or does not parse, which lets a test tell "not saved yet" from
  // a saved level.
  std::optional<SaveWrappers::IncomeData> SavedIncome() const {
    SaveWrappers::IncomeData data;
    if (!serial::FromJson(ReadFile(h.SaveFile("IncomeData.json")), data)) return std::nullopt;
    return data;
  }
};

// Every trophy fired while it lives.
struct TrophyLog {
  std::vector<TrophyType> fired;
  // The callback holds this object's address, so a TrophyLog must stay where it was made. It is
  // declared after fired so that the list exists before the first signal and outlives the
  // subscription.
  SignalBusLogic::SignalSubscription subscription = SignalBus<SignalArgs<TrophyType>>::SubscribeScoped(
      SignalNames::REACH_ACHIEVEMENT, [this](const SignalArgs<TrophyType>& a) { fired.push_back(a.Value); });
  int Count(TrophyType t) const { return static_cast<int>(std::count(fired.begin(), fired.end(), t)); }
};

TEST_F(IncomeTest, ATapCreditsTheTapValueWithAPopupAndCountsForQuests) {
  ASSERT_TRUE(h.BootToMain());
  std::vector<std::pair<Quests::QuestActionType, int64_t>> quests;
  auto questSubscription = SignalBus<Quests::QuestActionArgs>::SubscribeScoped(
      SignalNames::QUEST_ACTION_COMPLETED,
      [&](const Quests::QuestActionArgs& a) { quests.emplace_back(a.Type, a.Amount); });
  PopupPool& pool = *h.FindObjectOfType<PopupPool>();
  // Taken before the tap, so that the check below needs no knowledge of the pool's size.
  const size_t idle = pool.IdleCount();

  ASSERT_TRUE(h.Tap(kEarnArea)) << h.LastError();

  EXPECT_DOUBLE_EQ(wallet().BalanceValue(), 1.0);
  EXPECT_FLOAT_EQ(income().TotalEarnedInClicker(), 1.0f);
  EXPECT_EQ(pool.IdleCount(), idle - 1);
  // Counts the reports that match both the type and an amount of 1; a report with another amount
  // would not be found.
  auto reported = [&](Quests::QuestActionType type) {
    return std::count(quests.begin(), quests.end(), std::pair<Quests::QuestActionType, int64_t>{type, 1});
  };
  EXPECT_EQ(reported(Quests::QuestActionType::Tap), 1);
  EXPECT_EQ(reported(Quests::QuestActionType::EarnClickMoney), 1);
  // rfind with position 0 tries the start of the text alone, so this is a prefix test that leaves
  // the wording after the amount open.
  EXPECT_EQ(h.Find("IncomeCanvas/ClickValueText")->GetComponent<ui::Text>()->text().rfind("$1.00 ", 0), 0u);
}

TEST_F(IncomeTest, TheBoosterCreditsTheBoostedValueAndKeepsItThroughALevelPurchase) {
  ASSERT_TRUE(h.BootToMain());
  Income& tap = income();
  tap.SetClickBoostValue();
  ASSERT_TRUE(h.Tap(kEarnArea));
  EXPECT_DOUBLE_EQ(wallet().BalanceValue(), 3.0);  // level 1 boosted, no premium card

  // Brings the balance from 3 to 25, the exact price of the first upgrade, so LevelUp leaves
  // nothing. The unboosted tap at the end then pays the level 2 value, and the balance is 2.
  Credit(22);
  tap.LevelUp();
  EXPECT_EQ(tap.CurrentLevel(), 2);
  // Level 2 is worth 2 a tap and the boost triples it, as it made 3 of 1 at level 1. A purchase
  // that dropped the boost would give 2 here.
  EXPECT_FLOAT_EQ(tap.ClickValue(), 6.0f);

  tap.SetClassicClick();
  ASSERT_TRUE(h.Tap(kEarnArea));
  EXPECT_DOUBLE_EQ(wallet().BalanceValue(), 2.0);
}

TEST_F(IncomeTest, TheRemoteVariantPicksTheTable) {
  struct Case {
    std::string remote;
    std::string activeId;
    float firstPrice;
    std::string log;
  };
  // The name is trimmed, put in lower case and stripped of a leading "click_": "
  // Click_15_NEW_PRICE " becomes "15_new_price". A blank value selects 15_base as a normal
  // variant, while an unknown name ends at the same table through the fallback, with a different
  // log line that quotes the name.
  const std::vector<Case> cases = {
      {"  Click_15_NEW_PRICE ", "15_new_price", 18, "[Income] Applied income config variant: 15_new_price"},
      {"40_base", "40_base", 20, "[Income] Applied income config variant: 40_base"},
      {"CLICK_40_New_Price", "40_new_price", 15, "[Income] Applied income config variant: 40_new_price"},
      {"   ", "15_base", 25, "[Income] Applied income config variant: 15_base"},
      {"click_30_base", "15_base", 25,
       "[Income] Income config variant 'click_30_base' not found. Using serialized fallback config."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("remote '" + c.remote + "'");
    // Each case boots a game of its own, because the variant is chosen at the start. The fixture's
    // h is not booted in this test.
    testsupport::GameHarness run;
    // The name is pasted into the JSON as it is, so a case must not contain quotes or backslashes.
    WriteFile(run.SaveFile("remote_config.json"), "{\"click_income_variant\": \"" + c.remote + "\"}");
    ASSERT_TRUE(run.BootToMain());
    const auto* remote =
        run.FindObjectOfType<di::SceneContext>()->Container()->TryResolve<Services::AdsRemoteConfig>();
    // GTEST_SKIP returns from the whole test, so the remaining cases are skipped with this one.
    if (!remote || !remote->IsInitialized())
      GTEST_SKIP() << "the game does not load its remote configuration yet";
    Income& tap = *run.FindObjectOfType<Income>();
    EXPECT_EQ(tap.ActiveIncomeVariantId(), c.activeId);
    EXPECT_FLOAT_EQ(tap.CurrentPriceToUpgrade(), c.firstPrice);
    EXPECT_TRUE(run.Logs().Contains(c.log));
    // The pause makes the game write its income record, which must name the table really in use
    // and not the remote text.
    run.Pause();
    SaveWrappers::IncomeData saved;
    ASSERT_TRUE(serial::FromJson(ReadFile(run.SaveFile("IncomeData.json")), saved));
    EXPECT_EQ(saved.IncomeVariantId, c.activeId);
  }
}

TEST_F(IncomeTest, AChangedVariantKeepsTheSavedLevelWithinTheNewTable) {
  // Level 30 exists in the table of 40 but not in the 15 levels of 15_base, which applies here as
  // no remote variant is set. The level is cut to 15 and the earned total is carried over
  // unchanged.
  WriteFile(h.SaveFile("IncomeData.json"),
            R"({"CurrentLevel":30,"TotalEarning":512.5,"IncomeVariantId":"40_base"})");
  ASSERT_TRUE(h.BootToMain());
  EXPECT_TRUE(h.Logs().Contains("[Income] Income config variant changed: 40_base -> 15_base"));
  EXPECT_EQ(income().CurrentLevel(), 15);
  EXPECT_TRUE(income().IsMaxLevel());
  EXPECT_FLOAT_EQ(income().TotalEarnedInClicker(), 512.5f);
}

TEST_F(IncomeTest, BuyingALevelPaysItsPriceAndSavesTheLevelAtOnce) {
  ASSERT_TRUE(h.BootToMain());
  std::vector<int> newLevels;
  auto levelSubscription = SignalBus<SignalArgs<int>>::SubscribeScoped(
      SignalNames::NEW_LEVEL, [&](const SignalArgs<int>& a) { newLevels.push_back(a.Value); });
  EXPECT_FALSE(h.Click(kUpgradeButton));  // hidden while the balance is short of the price
  // The first upgrade costs 25, so 5 is left. The next costs 60, which is why the button is hidden
  // again after the purchase.
  Credit(30);
  ASSERT_TRUE(h.Click(kUpgradeButton)) << h.LastError();

  EXPECT_DOUBLE_EQ(wallet().BalanceValue(), 5.0);
  EXPECT_EQ(income().CurrentLevel(), 2);
  EXPECT_FLOAT_EQ(income().ClickValue(), 2.0f);
  EXPECT_FLOAT_EQ(income().CurrentPriceToUpgrade(), 60.0f);
  EXPECT_EQ(newLevels, std::vector<int>{2});
  EXPECT_FALSE(h.Find(kUpgradeButton)->activeSelf());
  // Written with the purchase, not only at the next pause.
  ASSERT_TRUE(SavedIncome().has_value());
  // Read before any pause or restart, so the purchase itself must have written the file.
  EXPECT_EQ(SavedIncome()->CurrentLevel, 2);

  ASSERT_TRUE(h.Restart());
  EXPECT_EQ(income().CurrentLevel(), 2);
  ASSERT_TRUE(h.Tap(kEarnArea));
  // The credited 30 was not earned by tapping, so the total holds just this one tap at the level 2
  // value.
  EXPECT_FLOAT_EQ(income().TotalEarnedInClicker(), 2.0f);
}

TEST_F(IncomeTest, LevelUpWithTooLittleMoneyChangesNothing) {
  ASSERT_TRUE(h.BootToMain());
  // Half a unit short of the price of 25.
  Credit(24.5);
  int movements = 0;
  // Subscribed after the credit, which travels on the same signal and would otherwise be counted
  // as a movement.
  auto currency = SignalBus<Services::MoneyMovementArgs>::SubscribeScoped(
      SignalNames::CHANGE_CURRENCY_VALUE, [&](const Services::MoneyMovementArgs&) { ++movements; });
  income().LevelUp();
  income().LevelUp();
  EXPECT_EQ(movements, 0);
  EXPECT_DOUBLE_EQ(wallet().BalanceValue(), 24.5);
  EXPECT_EQ(income().CurrentLevel(), 1);
}

TEST_F(IncomeTest, TheMaximumLevelHidesTheBarAndTheButtonAndGrantsItsTrophies) {
  ASSERT_TRUE(h.BootToMain());
  // Made after the boot, so it holds nothing that loading may have fired.
  TrophyLog trophies;
  // Has to cover every upgrade up to the maximum. LevelUp does nothing when the money is short, so
  // with too little the loops below would not end.
  Credit(1e7);
  Income& tap = income();
  while (tap.CurrentLevel() < 11) tap.LevelUp();
  // Going from level 1 to level 11 takes ten purchases: the trophy for ten upgrades comes once,
  // while LevelUp comes with each of them.
  EXPECT_EQ(trophies.Count(TrophyType::UpdateLevelClicker10Times), 1);
  EXPECT_EQ(trophies.Count(TrophyType::LevelUp), 10);
  EXPECT_EQ(trophies.Count(TrophyType::MaxLevelClicker), 0);

  while (!tap.IsMaxLevel()) tap.LevelUp();
  EXPECT_EQ(tap.CurrentLevel(), 15);
  EXPECT_EQ(trophies.Count(TrophyType::MaxLevelClicker), 1);
  EXPECT_EQ(h.Find("IncomeCanvas/FillBar/PriceText")->GetComponent<ui::Text>()->text(), "");
  EXPECT_FALSE(h.Find("IncomeCanvas/FillBar")->activeSelf());
  EXPECT_FALSE(h.Find(kUpgradeButton)->activeSelf());

  // At the maximum a further LevelUp must neither charge money nor move past the last level.
  const double balance = wallet().BalanceValue();
  tap.LevelUp();
  EXPECT_EQ(tap.CurrentLevel(), 15);
  EXPECT_DOUBLE_EQ(wallet().BalanceValue(), balance);
}

TEST_F(IncomeTest, LoadingASavedLevelGrantsOnlyTheMaximumLevelTrophies) {
  struct Case {
    int savedLevel;
    std::vector<TrophyType> expected;
  };
  // Level 12 already lies beyond ten upgrades, yet loading it fires nothing. Level 15 fires all
  // three, and the comparison below checks their order as well.
  const std::vector<Case> cases = {
      {12, {}},
      {15, {TrophyType::LevelUp, TrophyType::UpdateLevelClicker10Times, TrophyType::MaxLevelClicker}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.savedLevel));
    testsupport::GameHarness run;
    WriteFile(run.SaveFile("IncomeData.json"), "{\"CurrentLevel\":" + std::to_string(c.savedLevel) +
                                                   ",\"TotalEarning\":0,\"IncomeVariantId\":\"15_base\"}");
    // Subscribed before the boot, because the trophies for a loaded level are fired while the game
    // starts.
    TrophyLog trophies;
    ASSERT_TRUE(run.BootToMain());
    EXPECT_EQ(trophies.fired, c.expected);
  }
}

TEST_F(IncomeTest, TapsOnAnotherTabCreditWithoutAPopup) {
  ASSERT_TRUE(h.BootToMain());
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
  PopupPool& pool = *h.FindObjectOfType<PopupPool>();
  const size_t idle = pool.IdleCount();
  // Called directly, as the earn area belongs to the tab that was just left.
  income().AutoClick();
  income().AutoClick();
  EXPECT_DOUBLE_EQ(wallet().BalanceValue(), 2.0);
  EXPECT_FLOAT_EQ(income().TotalEarnedInClicker(), 2.0f);
  // An unchanged count means that no label was taken from the pool, though both taps were paid.
  EXPECT_EQ(pool.IdleCount(), idle);
}

// The analytics lines of one event, as the analytics service stand-in writes them.
std::vector<std::string> EventLines(const testsupport::GameHarness& h, const std::string& name) {
  // Each event is one line of JSON, matched as plain text. The search depends on the name being
  // written without a blank after the colon, and a missing file gives no lines.
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(h.SaveFile("analytics.jsonl")));
  for (std::string line; std::getline(in, line);)
    if (line.find("\"name\":\"" + name + "\"") != std::string::npos) lines.push_back(line);
  return lines;
}

TEST_F(IncomeTest, LeavingTheTabSummarizesTheTapsSinceTheLastSummary) {
  ASSERT_TRUE(h.BootToMain());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.Tap(kEarnArea));
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab"));
  std::vector<std::string> summaries = EventLines(h, "tap_session_summary");
  ASSERT_EQ(summaries.size(), 1u);
  // Three taps at level 1 are worth 1 each, so the count and the sum are both 3.
  EXPECT_NE(summaries[0].find("\"taps_count\":3"), std::string::npos) << summaries[0];
  EXPECT_NE(summaries[0].find("\"total_earned\":3"), std::string::npos) << summaries[0];

  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/IncomeTab"));
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab"));
  // The file keeps the earlier summary, so one line means that the second departure added none.
  EXPECT_EQ(EventLines(h, "tap_session_summary").size(), 1u);  // no taps, no summary
}

TEST_F(IncomeTest, ABurstOfTapsGrowsThePoolOnceAndReusesEveryLabel) {
  ASSERT_TRUE(h.BootToMain());
  PopupPool& pool = *h.FindObjectOfType<PopupPool>();
  ASSERT_EQ(pool.CreatedCount(), 25u);
  // One tap more than the 25 labels made in advance. None has come back by the last tap, so the
  // pool has to create a single extra label.
  for (int i = 0; i < 26; ++i) ASSERT_TRUE(h.Tap(kEarnArea)) << h.LastError();
  EXPECT_EQ(pool.CreatedCount(), 26u);
  EXPECT_EQ(pool.IdleCount(), 0u);
  // Long enough for every label to finish and return. The second burst then finds 26 idle labels
  // and creates none.
  h.Play(2);
  EXPECT_EQ(pool.IdleCount(), 26u);
  for (int i = 0; i < 26; ++i) ASSERT_TRUE(h.Tap(kEarnArea));
  EXPECT_EQ(pool.CreatedCount(), 26u);
}

}  // namespace
