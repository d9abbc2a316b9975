// The quest engine on its own: a manual clock, a recording save and analytics, a fixed generator.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/signals/quest_events.h"
#include "platform/engine/log.h"
#include "progression/quests/quest_analytics.h"
#include "progression/quests/quest_service.h"
#include "progression/quests/quests_window.h"

namespace {

using base::DateTime;
using base::TimeSpan;
using namespace Quests;

// The reward is empty by default, for the tests that look only at selection or progress.
QuestDefinition Def(std::string id, QuestPeriod period, QuestActionType action, int64_t target, QuestReward reward = {}) {
  return {id, id + " name", period, action, target, reward};
}

// Four quests of each period; the first daily one counts money, the first weekly one taps.
std::vector<QuestDefinition> Catalogue() {
  // The order matters. The rig's generator picks the first of what is left, so the first three of
  // each period are assigned, and d.upgrade and w.stock stay over as the only candidates for a
  // reroll.
  return {Def("d.money", QuestPeriod::Daily, QuestActionType::EarnMoney, 10, {.Money = 100}),
          Def("d.tap", QuestPeriod::Daily, QuestActionType::Tap, 5, {.Money = 50, .AutoclickerSeconds = 30}),
          Def("d.ad", QuestPeriod::Daily, QuestActionType::WatchRewardedAd, 1, {.SkipAdTickets = 1}),
          Def("d.upgrade", QuestPeriod::Daily, QuestActionType::UpgradeBusiness, 3, {.Money = 10}),
          Def("w.tap", QuestPeriod::Weekly, QuestActionType::Tap, 20, {.Money = 500}),
          Def("w.upgrade", QuestPeriod::Weekly, QuestActionType::UpgradeBusiness, 2, {.Money = 300}),
          Def("w.buy", QuestPeriod::Weekly, QuestActionType::BuyBusiness, 2, {.Money = 200}),
          Def("w.stock", QuestPeriod::Weekly, QuestActionType::BuyStock, 2, {.Money = 100})};
}

struct Event {
  std::string name;
  AnalyticEvents::AnalyticParams params;
  // Gives an empty string when the key is absent. A parameter that holds a number makes std::get
  // throw, so this is for the text parameters only.
  std::string Text(const std::string& key) const {
    for (const auto& [k, v] : params)
      if (k == key) return std::get<std::string>(v);
    return "";
  }
};

// Everything the service reaches through its callbacks lives here and outlasts it, which lets a
// test end one run and start the next on the same clock, save and records. The callbacks hold the
// rig's address, so it must stay where it is. The service is declared last and is therefore
// destroyed first, while the members its callbacks use still exist.
struct Rig {
  DateTime now = DateTime::FromCivil(2025, 3, 5, 10, 0, 0);  // a Wednesday
  std::vector<QuestDefinition> definitions = Catalogue();
  // Plays the save file: it holds the last data written, and the next Start loads it unless the
  // test passes data of its own.
  std::optional<QuestData> saved;
  int saves = 0;
  std::vector<Event> events;
  std::vector<std::pair<std::string, QuestReward>> delivered;
  bool receiverFails = false;
  std::unique_ptr<QuestService> service;

  // Picks the first of what is left, so the lists follow the catalogue's order.
  QuestService& Start(std::optional<QuestData> data = std::nullopt) {
    // The old service goes before the new one is built. Reports reach the service through the
    // static QuestEvents, and two living services would both count them and both write to this
    // rig.
    service.reset();
    // Built anew at each start, so a test can change the definitions between two runs as a changed
    // configuration would.
    auto config = std::make_shared<QuestConfig>(QuestConfig{definitions});
    // Data passed by the test wins over what was saved. With neither, the service gets no data at
    // all and begins as on a first start.
    service = std::make_unique<QuestService>(
        [this] { return now; }, data ? data : saved,
        [this](const QuestData& d) {
          saved = d;
          ++saves;
        },
        config, [](int) { return 0; }, true, "", [this](const std::string& name, const AnalyticEvents::AnalyticParams& p) {
          events.push_back({name, p});
        });
    return *service;
  }
  // To be called after each Start, since the receiver belongs to the service and goes with it.
  // Setting it also hands over a reward left pending by an earlier run.
  void Receive() {
    service->SetRewardReceiver([this](const std::string& id, const QuestReward& reward) {
      // The throw comes before the reward is recorded, so a failed delivery leaves no trace in
      // delivered.
      if (receiverFails) throw std::logic_error("Quest autoclicker reward has no recipient.");
      delivered.emplace_back(id, reward);
    });
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const Event& e : events) n += e.name == name;
    return n;
  }
  // Searches the service's live list, so the reference shows the current state and must not be
  // kept across a new Start. An id that is not in the list throws and fails the test at once.
  const ActiveQuestData& Quest(QuestPeriod period, const std::string& id) {
    for (const ActiveQuestData& q : service->List(period))
      if (q.QuestId == id) return q;
    throw std::out_of_range(id);
  }
  void Complete(QuestPeriod period, const std::string& id) {
    const QuestDefinition* d = service->GetDefinition(period, id);
    // Reports the whole target in one go. The report is not tied to one quest: completing d.tap
    // with 5 also moves w.tap to 5 of 20.
    QuestEvents::Report(d->Action, d->Target);
  }
};

TEST(QuestService, FirstStartAssignsThreeDistinctQuestsAPeriodAndSavesAtOnce) {
  Rig q;
  QuestService& s = q.Start();
  // Three daily and three weekly quests, each with its own event, but one save for all of them.
  EXPECT_EQ(q.Count("quest_assigned"), 6);
  EXPECT_EQ(q.saves, 1);
  ASSERT_EQ(s.Daily().size(), 3u);
  ASSERT_EQ(s.Weekly().size(), 3u);
  EXPECT_EQ(s.Daily()[0].QuestId, "d.money");
  EXPECT_EQ(s.Daily()[1].QuestId, "d.tap");
  EXPECT_EQ(s.Daily()[2].QuestId, "d.ad");
  EXPECT_EQ(q.saved->DailyPeriodId, "2025-03-05");
  EXPECT_EQ(q.saved->WeeklyPeriodId, "2025-W10");
  s.RefreshPeriods();
  EXPECT_EQ(q.saves, 1);  // nothing changed since
}

TEST(QuestService, ShortPoolsGiveShortListsAndIneligibleDefinitionsNeverEnter) {
  Rig q;
  // Of the five, two may enter. The second a is dropped because the first definition of an id
  // wins, the next has a target of 0 that any progress would meet, and the last has a blank id.
  q.definitions = {Def("a", QuestPeriod::Daily, QuestActionType::Tap, 1), Def("b", QuestPeriod::Daily, QuestActionType::Tap, 2),
                   Def("a", QuestPeriod::Daily, QuestActionType::Tap, 9), Def("zero", QuestPeriod::Daily, QuestActionType::Tap, 0),
                   Def("  ", QuestPeriod::Daily, QuestActionType::Tap, 3)};
  QuestService& s = q.Start();
  ASSERT_EQ(s.Daily().size(), 2u);
  EXPECT_EQ(s.Daily()[0].QuestId, "a");
  EXPECT_EQ(s.Daily()[1].QuestId, "b");
  // 1 and not 9: the lookup by id also finds the first definition.
  EXPECT_EQ(s.GetDefinition(QuestPeriod::Daily, "a")->Target, 1);
  EXPECT_FALSE(s.CanReroll(QuestPeriod::Daily, "a"));  // no candidate is left
  EXPECT_TRUE(s.Weekly().empty());
}

TEST(QuestService, DefinitionsSharingAnIdAreTellApartByPeriod) {
  Rig q;
  q.definitions = {Def("same", QuestPeriod::Daily, QuestActionType::Tap, 3),
                   Def("same", QuestPeriod::Weekly, QuestActionType::Tap, 30)};
  QuestService& s = q.Start();
  EXPECT_EQ(s.GetDefinition(QuestPeriod::Daily, "same")->Target, 3);
  EXPECT_EQ(s.GetDefinition(QuestPeriod::Weekly, "same")->Target, 30);
  // A single report feeds both lists: 3 of 3 completes the daily quest, and 3 of 30 leaves the
  // weekly one in progress.
  QuestEvents::Report(QuestActionType::Tap, 3);
  EXPECT_EQ(q.Quest(QuestPeriod::Daily, "same").Status, QuestStatus::Completed);
  EXPECT_EQ(q.Quest(QuestPeriod::Weekly, "same").Status, QuestStatus::InProgress);
  EXPECT_EQ(q.Quest(QuestPeriod::Weekly, "same").Progress, 3);
}

TEST(QuestService, ACorruptSavedListIsRepairedOnceARun) {
  Rig q;
  QuestData data;
  data.DailyPeriodId = "2025-03-05";
  data.WeeklyPeriodId = "2025-W10";
  // Read in order: d.tap is kept and cut from 99 to 5, its repeat is dropped, gone has no
  // definition, w.tap belongs to the other period, d.money is raised from -4 to 0, and d.upgrade
  // at 3 of 3 is done. That makes three, so the valid d.ad at the end is dropped too.
  data.Daily = {{"d.tap", 99}, {"d.tap", 1}, {"gone", 0}, {"w.tap", 0}, {"d.money", -4}, {"d.upgrade", 3}, {"d.ad", 0}};
  data.Weekly = {{"w.tap", 0}, {"w.buy", 0}, {"w.stock", 0}};
  QuestService& s = q.Start(data);
  EXPECT_EQ(q.saves, 1);
  ASSERT_EQ(s.Daily().size(), 3u);
  EXPECT_EQ(s.Daily()[0].QuestId, "d.tap");
  EXPECT_EQ(s.Daily()[0].Progress, 5);  // clamped to the target, so completed
  EXPECT_EQ(s.Daily()[0].Status, QuestStatus::Completed);
  EXPECT_EQ(s.Daily()[1].QuestId, "d.money");
  EXPECT_EQ(s.Daily()[1].Progress, 0);
  EXPECT_EQ(s.Daily()[2].QuestId, "d.upgrade");
  EXPECT_EQ(s.Daily()[2].Status, QuestStatus::Completed);
  // Three usable quests were left, so no place had to be filled by a draw.
  EXPECT_EQ(q.Count("quest_assigned"), 0);
  EXPECT_EQ(q.Count("quest_completed"), 0);  // a repair sends no completion
  // The repaired list must pass the next check unchanged. If it did not, the service would write
  // the file again at each refresh.
  s.RefreshPeriods();
  s.Tick();
  EXPECT_EQ(q.saves, 1);
}

// A configuration that lost the definition of a quest done today keeps it done: it holds its
// place (no new quest is drawn in its stead), is written back as read, and counts again once the
// definition returns. One still in progress gives way to a new one.
TEST(QuestService, AQuestDoneTodayOutlivesItsDefinition) {
  Rig q;
  QuestData data;
  data.DailyPeriodId = "2025-03-05";
  data.WeeklyPeriodId = "2025-W10";
  // The values are the id, the whole progress, the fraction and the status. Two quests are done,
  // one claimed and one not, and the third has only been begun.
  data.Daily = {{"d.money", 10, 0, QuestStatus::Claimed}, {"d.tap", 5, 0, QuestStatus::Completed}, {"d.ad", 0}};
  data.Weekly = {{"w.tap", 0}, {"w.buy", 0}, {"w.stock", 0}};
  const std::vector<QuestDefinition> all = q.definitions;
  // Takes away the definitions of all three listed quests, which leaves d.upgrade as the only
  // daily quest that can be drawn.
  std::erase_if(q.definitions,
                [](const QuestDefinition& d) { return d.Id == "d.money" || d.Id == "d.tap" || d.Id == "d.ad"; });
  QuestService& s = q.Start(data);
  // The list shows only quests with a definition. The two done ones are held out of sight but
  // still take up two of the three places, so just one new quest is drawn.
  ASSERT_EQ(s.Daily().size(), 1u);
  EXPECT_EQ(s.Daily()[0].QuestId, "d.upgrade");  // in the place of the one in progress
  ASSERT_TRUE(q.saved);
  std::vector<std::string> written;
  for (const ActiveQuestData& quest : q.saved->Daily) written.push_back(quest.QuestId);
  // The visible quests are written first and the held ones after them.
  EXPECT_EQ(written, (std::vector<std::string>{"d.upgrade", "d.money", "d.tap"}));

  q.definitions = all;
  // Started on what the previous run wrote, so the held quests must have gone through the save
  // with their status intact.
  QuestService& again = q.Start();
  EXPECT_EQ(q.Quest(QuestPeriod::Daily, "d.money").Status, QuestStatus::Claimed);
  EXPECT_EQ(q.Quest(QuestPeriod::Daily, "d.tap").Status, QuestStatus::Completed);
  EXPECT_EQ(again.Daily().size(), 3u);
}

TEST(QuestService, MoneyCarriesItsFractionAndAnOvershootClamps) {
  Rig q;
  QuestService& s = q.Start();
  // Three times 0.4 is 1.2: one whole unit goes into the progress and 0.2 is carried. Without the
  // carry each report would round down to 0 and small incomes would never count.
  for (int i = 0; i < 3; ++i) QuestEvents::ReportMoney(QuestActionType::EarnMoney, 0.4);
  EXPECT_EQ(q.Quest(QuestPeriod::Daily, "d.money").Progress, 1);
  EXPECT_NEAR(q.Quest(QuestPeriod::Daily, "d.money").FractionalProgress, 0.2, 1e-9);
  EXPECT_EQ(q.saves, 1);  // plain progress waits for the tick
  // The carried 0.2 and 2.5 make 2.7, so the progress goes from 1 to 3 and 0.7 is carried on.
  QuestEvents::ReportMoney(QuestActionType::EarnMoney, 2.5);
  EXPECT_EQ(q.Quest(QuestPeriod::Daily, "d.money").Progress, 3);
  EXPECT_NEAR(q.Quest(QuestPeriod::Daily, "d.money").FractionalProgress, 0.7, 1e-9);
  // Far beyond the target of 10. The progress stops there and the fraction is dropped, so a
  // finished quest carries nothing.
  QuestEvents::ReportMoney(QuestActionType::EarnMoney, 500.9);
  const ActiveQuestData& done = q.Quest(QuestPeriod::Daily, "d.money");
  EXPECT_EQ(done.Progress, 10);
  EXPECT_EQ(done.FractionalProgress, 0);
  EXPECT_EQ(done.Status, QuestStatus::Completed);
  EXPECT_EQ(q.saves, 2);  // a completion saves at once
  EXPECT_EQ(q.Count("quest_completed"), 1);
  // A completed quest takes no more progress, so it cannot complete and be reported a second time.
  QuestEvents::ReportMoney(QuestActionType::EarnMoney, 3);
  EXPECT_EQ(q.Quest(QuestPeriod::Daily, "d.money").Progress, 10);
  EXPECT_EQ(q.Count("quest_completed"), 1);
  (void)s;
}

TEST(QuestService, AnAmountNearTheLargestIntegerSaturates) {
  Rig q;
  q.Start();
  // Leaves a fraction behind, so that the next report has something to add to its already huge
  // amount.
  QuestEvents::ReportMoney(QuestActionType::EarnMoney, 0.75);
  // An int64_t ends at about 9.22e18, so this amount does not fit. The conversion and the sum must
  // stop at the limit, since a wrap to a negative number would take progress away instead of
  // completing the quest.
  QuestEvents::ReportMoney(QuestActionType::EarnMoney, 9.3e18);  // the largest int64_t and a fraction
  EXPECT_EQ(q.Quest(QuestPeriod::Daily, "d.money").Progress, 10);
  EXPECT_EQ(q.Quest(QuestPeriod::Daily, "d.money").Status, QuestStatus::Completed);
}

TEST(QuestService, PlainProgressIsSavedAtMostOnceAClockSecond) {
  Rig q;
  QuestService& s = q.Start();
  s.Tick();
  // Counted after a first tick, so that the start's own save and anything that tick writes are
  // left out.
  const int before = q.saves;
  // The clock stands still during all fifteen taps. The daily quest completes at 5 and saves at
  // once, while the weekly one climbs to 15 of 20 and only waits to be written.
  for (int i = 0; i < 15; ++i) {
    QuestEvents::Report(QuestActionType::Tap, 1);
    s.Tick();
  }
  EXPECT_EQ(q.saves, before + 1);  // the daily quest's completion at the fifth only
  // From 10:00:00.0 to 10:00:00.4, which is still the same clock second.
  q.now = q.now + TimeSpan::FromMilliseconds(400);
  s.Tick();
  EXPECT_EQ(q.saves, before + 1);  // the same second
  // Now 10:00:01.4. The second has changed and there is unsaved progress, so this tick writes.
  q.now = q.now + TimeSpan::FromSeconds(1);
  s.Tick();
  EXPECT_EQ(q.saves, before + 2);
  // The save at the daily completion had the weekly quest at 5. The ten taps after it reach the
  // file only here.
  EXPECT_EQ(q.saved->Weekly[0].Progress, 15);
  s.Tick();
  EXPECT_EQ(q.saves, before + 2);  // nothing new to write
}

struct DatedCase {
  const char* name;
  TimeSpan offset;  // of the action's time from the clock
  // The progress expected in d.tap and w.tap after a report of 2 taps.
  int64_t daily, weekly;
};

class QuestDatedReports : public ::testing::TestWithParam<DatedCase> {};

TEST_P(QuestDatedReports, CountOnlyForTheListsOfTheirPeriod) {
  const DatedCase& c = GetParam();
  Rig q;
  q.Start();
  // The report carries its own time, and each list decides by that time, not by the clock, whether
  // the action falls into its period.
  QuestEvents::Report(QuestActionType::Tap, 2, q.now + c.offset);
  EXPECT_EQ(q.Quest(QuestPeriod::Daily, "d.tap").Progress, c.daily);
  EXPECT_EQ(q.Quest(QuestPeriod::Weekly, "w.tap").Progress, c.weekly);
}

// The clock stands at Wednesday 5 March, 10:00. Nine hours back is 01:00 the same day and counts
// for both lists, Tuesday counts for the week only, and 26 February for neither. One second ahead
// is refused by both, although it lies in the same day and week.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestDatedReports,
    ::testing::Values(DatedCase{"Now", TimeSpan::Zero(), 2, 2}, DatedCase{"EarlierToday", -TimeSpan::FromHours(9), 2, 2},
                      DatedCase{"YesterdaySameWeek", -TimeSpan::FromDays(1), 0, 2},
                      DatedCase{"LastWeek", -TimeSpan::FromDays(7), 0, 0},
                      DatedCase{"Future", TimeSpan::FromSeconds(1), 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct CalendarCase {
  DateTime at;
  const char* day;
  const char* week;
  DateTime nextWeekly;
};

class QuestCalendar : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(QuestCalendar, DayAndIsoWeekIdsAndTheWeeklyReset) {
  const CalendarCase& c = GetParam();
  EXPECT_EQ(DayId(c.at), c.day);
  EXPECT_EQ(WeekId(c.at), c.week);
  EXPECT_EQ(NextWeeklyReset(c.at), c.nextWeekly);
  // Needs no column of its own: whatever the time of day, the daily reset is the midnight that
  // ends it.
  EXPECT_EQ(NextDailyReset(c.at), c.at.Date() + TimeSpan::FromDays(1));
}

// An ISO week belongs to the year of its Thursday. Monday 30 December 2024 therefore opens week 1
// of 2025, and Sunday 2 January 2022 still closes week 52 of 2021, one second before its reset. A
// year taken from the date itself would give the wrong id in both.
INSTANTIATE_TEST_SUITE_P(Cases, QuestCalendar,
                         ::testing::Values(CalendarCase{DateTime::FromCivil(2024, 12, 30, 8), "2024-12-30", "2025-W01",
                                                        DateTime::FromCivil(2025, 1, 6)},
                                           CalendarCase{DateTime::FromCivil(2022, 1, 2, 23, 59, 59), "2022-01-02",
                                                        "2021-W52", DateTime::FromCivil(2022, 1, 3)},
                                           CalendarCase{DateTime::FromCivil(2025, 3, 5, 10), "2025-03-05", "2025-W10",
                                                        DateTime::FromCivil(2025, 3, 10)}));

TEST(QuestWindowTexts, TheCountdownOnAWednesdayAtTen) {
  const DateTime wednesday = DateTime::FromCivil(2025, 3, 5, 10, 0, 0);
  // From Wednesday 10:00 to Monday 00:00 is 4 days and 14 hours. The next line shows that the day
  // part is left out when there is no full day.
  EXPECT_EQ(QuestsWindow::FormatCountdown(NextWeeklyReset(wednesday) - wednesday), "Resets in 4 d. 14:00:00");
  EXPECT_EQ(QuestsWindow::FormatCountdown(NextDailyReset(wednesday) - wednesday), "Resets in 14:00:00");
  // A reset that is already past shows zeros, not a negative time, until the lists are refreshed.
  EXPECT_EQ(QuestsWindow::FormatCountdown(-TimeSpan::FromSeconds(5)), "Resets in 00:00:00");
  EXPECT_EQ(QuestsWindow::FormatDuration(TimeSpan::FromSeconds(90)), "1 min. 30 sec.");
  EXPECT_EQ(QuestsWindow::FormatDuration(TimeSpan::FromSeconds(3 * 3600 + 120)), "3 h. 2 min.");
}

TEST(QuestService, MidnightRollsTheDailyListOverAndExpiresWhatWasNotClaimed) {
  Rig q;
  QuestService& s = q.Start();
  q.Complete(QuestPeriod::Daily, "d.tap");
  EXPECT_TRUE(s.HasUnclaimedRewards());
  // Spends the free reroll, to show below that the new day gives it back. It puts d.upgrade in the
  // place of d.money.
  EXPECT_TRUE(s.TryFreeReroll(QuestPeriod::Daily, "d.money"));
  EXPECT_FALSE(s.HasFreeReroll());
  // Drops the events of the start and the reroll, so the counts below are those of the rollover
  // alone.
  q.events.clear();
  q.now = DateTime::FromCivil(2025, 3, 6, 0, 0, 0);
  s.Tick();
  // All three expire: d.tap, completed but not claimed, and the two still in progress. The
  // unclaimed reward is lost, not paid out at midnight.
  EXPECT_EQ(q.Count("quest_expired"), 3);
  EXPECT_EQ(q.Count("quest_assigned"), 3);
  EXPECT_FALSE(s.HasUnclaimedRewards());
  EXPECT_TRUE(s.HasFreeReroll());
  EXPECT_EQ(q.saved->DailyPeriodId, "2025-03-06");
  EXPECT_EQ(q.saved->WeeklyPeriodId, "2025-W10");  // the week goes on until Monday
}

TEST(QuestService, AClaimHandsTheRewardOverOnceUnderItsTransactionId) {
  Rig q;
  QuestService& s = q.Start();
  q.Complete(QuestPeriod::Daily, "d.tap");
  // Refused without a change to the quest: it stays completed, and the same claim succeeds once
  // there is a receiver.
  EXPECT_FALSE(s.TryClaim(QuestPeriod::Daily, "d.tap"));  // no receiver yet
  q.Receive();
  EXPECT_FALSE(s.TryClaim(QuestPeriod::Daily, "d.money"));  // in progress
  EXPECT_TRUE(s.TryClaim(QuestPeriod::Daily, "d.tap"));
  EXPECT_FALSE(s.TryClaim(QuestPeriod::Daily, "d.tap"));  // claimed
  ASSERT_EQ(q.delivered.size(), 1u);
  EXPECT_EQ(q.delivered[0].first.size(), 32u);
  // Only lower-case hexadecimal digits, 32 of them.
  EXPECT_EQ(q.delivered[0].first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(q.delivered[0].second.Money, 50);
  // The pending record is saved before the delivery and cleared after it, so the last save of a
  // successful claim holds none.
  EXPECT_FALSE(HasPendingReward(*q.saved));
  EXPECT_EQ(q.Quest(QuestPeriod::Daily, "d.tap").Status, QuestStatus::Claimed);
  ASSERT_EQ(q.Count("quest_reward_claimed"), 1);
  const Event& claimed = q.events.back();
  EXPECT_EQ(claimed.params.size(), 15u);  // the fourteen and the transaction id
  EXPECT_EQ(claimed.Text("transaction_id"), q.delivered[0].first);
  EXPECT_EQ(claimed.Text("claim_method"), "normal");
  EXPECT_EQ(claimed.Text("quest_status"), "claimed");
}

TEST(QuestService, ARewardNotDeliveredBeforeACrashIsDeliveredOnceAtTheNextStart) {
  Rig q;
  q.Start();
  q.Complete(QuestPeriod::Daily, "d.tap");
  // Completed as well, so that its refusal further down can only come from the pending reward and
  // not from its own state.
  q.Complete(QuestPeriod::Daily, "d.ad");
  q.receiverFails = true;
  q.Receive();
  // The receiver's exception passes out of TryClaim, and GuardDelivery turns it into false. By
  // then the claim has been saved with its pending reward.
  EXPECT_FALSE(GuardDelivery([&] { return q.service->TryClaim(QuestPeriod::Daily, "d.tap"); }));
  ASSERT_TRUE(HasPendingReward(*q.saved));
  // Kept to compare with the next run. The reward has to come back under the same id, or the
  // receiver could not tell a repeat from a new one.
  const std::string id = q.saved->PendingReward.TransactionId;
  // There is room for one pending record. A second claim would overwrite the first, and its reward
  // would be lost.
  EXPECT_FALSE(q.service->TryClaim(QuestPeriod::Daily, "d.ad"));  // one pending reward at a time

  q.receiverFails = false;
  q.Start();  // the next run, on what was saved
  // Setting the receiver is enough to deliver the reward: no claim is made in this run.
  q.Receive();
  ASSERT_EQ(q.delivered.size(), 1u);
  EXPECT_EQ(q.delivered[0].first, id);
  EXPECT_FALSE(HasPendingReward(*q.saved));
  // A third run finds the record cleared, so the count stays at one.
  q.Start();
  q.Receive();
  EXPECT_EQ(q.delivered.size(), 1u);
}

TEST(QuestService, ADoubledClaimDoublesMoneyAndSecondsButNeverTickets) {
  Rig q;
  QuestService& s = q.Start();
  q.Receive();
  q.Complete(QuestPeriod::Daily, "d.tap");
  q.Complete(QuestPeriod::Daily, "d.ad");
  // Its reward is one ticket and nothing else, so there is nothing to double and no ad may be
  // offered for it.
  EXPECT_FALSE(s.CanClaimDouble(QuestPeriod::Daily, "d.ad"));
  EXPECT_FALSE(s.PrepareDoubleReward(QuestPeriod::Daily, "d.ad"));
  auto request = s.PrepareDoubleReward(QuestPeriod::Daily, "d.tap");
  ASSERT_TRUE(request);
  EXPECT_FALSE(s.PrepareDoubleReward(QuestPeriod::Daily, "d.tap"));  // one request at a time
  // The true says that the ad was watched to its end. The request is used up by this call.
  EXPECT_TRUE(s.CompleteDoubleReward(*request, true));
  EXPECT_FALSE(s.CompleteDoubleReward(*request, true));  // a repeated completion is ignored
  ASSERT_EQ(q.delivered.size(), 1u);
  // The plain reward is 50 money and 30 seconds. Both are doubled within one delivery, so they
  // share one transaction id.
  EXPECT_EQ(q.delivered[0].second.Money, 100);
  EXPECT_EQ(q.delivered[0].second.AutoclickerSeconds, 60);
  EXPECT_EQ(q.Count("quest_reward_ad_completed"), 1);
  EXPECT_EQ(q.events.back().Text("claim_method"), "ad_x2");
}

TEST(QuestService, ADoubleAfterARolloverGrantsNothing) {
  Rig q;
  QuestService& s = q.Start();
  q.Receive();
  q.Complete(QuestPeriod::Daily, "d.tap");
  auto request = s.PrepareDoubleReward(QuestPeriod::Daily, "d.tap");
  ASSERT_TRUE(request);
  // The day changes while the ad is running, and no tick comes in between. The completion has to
  // notice the new day by itself, because the quest it was prepared for has expired.
  q.now = DateTime::FromCivil(2025, 3, 6, 0, 0, 1);
  EXPECT_FALSE(s.CompleteDoubleReward(*request, true));
  EXPECT_TRUE(q.delivered.empty());
}

TEST(QuestService, AfterTheFreeRerollTheNextNeedsAnAd) {
  Rig q;
  QuestService& s = q.Start();
  // An ad is not accepted while the free reroll is still there, so the player does not watch one
  // for nothing.
  EXPECT_FALSE(s.PrepareRewardedReroll(QuestPeriod::Daily, "d.money"));  // the free one is left
  EXPECT_TRUE(s.TryFreeReroll(QuestPeriod::Daily, "d.money"));
  // The list holds d.money, d.tap and d.ad, so d.upgrade is the only candidate. The quest given up
  // is not a candidate for its own place.
  EXPECT_EQ(s.Daily()[0].QuestId, "d.upgrade");  // in place, from what no list holds
  ASSERT_GE(q.events.size(), 2u);
  // The new quest is announced first and the reroll after it.
  EXPECT_EQ(q.events[q.events.size() - 2].name, "quest_assigned");
  EXPECT_EQ(q.events.back().name, "quest_reroll_used");
  EXPECT_EQ(q.events.back().Text("reroll_type"), "free");
  EXPECT_FALSE(s.TryFreeReroll(QuestPeriod::Daily, "d.tap"));
  // The free reroll was spent on a daily quest, yet the weekly one now needs an ad: both periods
  // share it.
  auto request = s.PrepareRewardedReroll(QuestPeriod::Weekly, "w.tap");
  ASSERT_TRUE(request);
  EXPECT_FALSE(s.CanReroll(QuestPeriod::Weekly, "w.upgrade"));  // while the ad runs
  // An ad broken off changes nothing but ends the request, so the same quest can be prepared
  // again.
  EXPECT_FALSE(s.CompleteRewardedReroll(*request, false));
  request = s.PrepareRewardedReroll(QuestPeriod::Weekly, "w.tap");
  ASSERT_TRUE(request);
  EXPECT_TRUE(s.CompleteRewardedReroll(*request, true));
  EXPECT_FALSE(s.CompleteRewardedReroll(*request, true));
  // w.stock was the one weekly quest outside the list.
  EXPECT_EQ(s.Weekly()[0].QuestId, "w.stock");
  // One event for two prepared ads, as the one broken off is not counted.
  EXPECT_EQ(q.Count("quest_reroll_ad_completed"), 1);
}

TEST(QuestService, AnalyticsFailuresAreLoggedAndTheOperationGoesOn) {
  // Has to be in place before the service is built, because the constructor already sends the
  // assignment events that fail.
  engine::LogCapture logs;
  auto config = std::make_shared<QuestConfig>(QuestConfig{Catalogue()});
  // The sink throws for each event, and the save callback is null. The three quests are assigned
  // all the same, since a failure in analytics is caught and logged one event at a time.
  QuestService s([] { return DateTime::FromCivil(2025, 3, 5); }, std::nullopt, nullptr, config, [](int) { return 0; }, true,
                 "B", [](const std::string&, const AnalyticEvents::AnalyticParams&) { throw std::runtime_error("sink down"); });
  EXPECT_EQ(s.Daily().size(), 3u);
  EXPECT_TRUE(logs.Contains("Quest analytics failed: sink down"));
  EXPECT_EQ(s.AbGroup(), "B");
}

TEST(QuestAnalytics, TheFourteenParametersInTheirOrder) {
  // Money and tickets together, so that the reward has no single type.
  const QuestDefinition d = Def("w.tap", QuestPeriod::Weekly, QuestActionType::Tap, 20, {.Money = 500, .SkipAdTickets = 2});
  const ActiveQuestData quest{"w.tap", 7, 0.25, QuestStatus::InProgress};
  const auto params = QuestAnalytics::Parameters("unassigned", &d, &quest, nullptr, "none", "free");
  const std::vector<std::string> names = {"quest_id", "quest_type", "progress", "progress_fractional", "target",
                                          "quest_status", "reward_type", "reward_amount", "reward_money",
                                          "reward_skip_ads_tickets", "reward_autoclicker_seconds", "claim_method",
                                          "reroll_type", "ab_group"};
  ASSERT_EQ(params.size(), names.size());
  // The order is checked as well as the names, so a new parameter must not be slipped in between
  // these.
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(params[i].first, names[i]);
  EXPECT_EQ(std::get<std::string>(params[1].second), "weekly");
  // std::get throws on another type, so these lines fix each parameter's type along with its
  // value: int64_t for progress, double for the amount, int32_t for tickets.
  EXPECT_EQ(std::get<int64_t>(params[2].second), 7);
  EXPECT_EQ(std::get<std::string>(params[5].second), "inprogress");
  EXPECT_EQ(std::get<std::string>(params[6].second), "mixed");
  // A mixed reward has no single amount, so this one is 0 and the parts stand in the parameters of
  // their own.
  EXPECT_EQ(std::get<double>(params[7].second), 0);
  EXPECT_EQ(std::get<int32_t>(params[9].second), 2);
  // Events that concern no single quest pass null for the definition and the quest. The type then
  // reads all, and the status and reward read none.
  const auto none = QuestAnalytics::Parameters("g", nullptr, nullptr, nullptr, "none", "none");
  EXPECT_EQ(std::get<std::string>(none[1].second), "all");
  EXPECT_EQ(std::get<std::string>(none[5].second), "none");
  EXPECT_EQ(std::get<std::string>(none[6].second), "none");
}

TEST(QuestService, AMissingConfigurationIsRefused) {
  // The fourth argument is the configuration. Definitions that yield no quests only make an empty
  // list, but having no configuration at all is an error of the caller and throws.
  EXPECT_THROW(QuestService([] { return DateTime(); }, std::nullopt, nullptr, nullptr, nullptr, true, "", nullptr),
               std::invalid_argument);
}

}  // namespace
