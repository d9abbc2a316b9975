// The achievements through the real main scene: one change, event, toast and save per kind
// however often it is fired, reached cards newest first, and the all-achievements trophy first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/money/money_movement.h"
#include "core/signals/signal_bus.h"
#include "core/signals/signal_names.h"
#include "platform/ui/text.h"
#include "progression/achievements/trophy.h"
#include "progression/achievements/trophy_handler.h"
#include "progression/achievements/trophy_view.h"
#include "tests/support/analytics_log.h"
#include "tests/support/harness.h"

namespace {

using namespace SignalBusLogic;
using Items::Trophy;
using Items::TrophyHandler;

// Goes through the signal bus, not the handler, and the tests look at the results straight after,
// so the whole reaction has to happen within Fire.
void Reach(TrophyType type) { SignalBus<SignalArgs<TrophyType>>::Fire(SignalNames::REACH_ACHIEVEMENT, SignalArgs<TrophyType>(type)); }

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  // The last argument turns parse exceptions off: an absent or broken file gives a discarded value
  // and does not throw.
  return nlohmann::json::parse(in, nullptr, false);
}

std::vector<std::string> Names(const std::vector<nlohmann::json>& events) {
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(e["achievement_name"]);
  return names;
}

TEST(Trophies, AKindFiredTwiceChangesOneCardSendsOneEventShowsOneToastAndIsSavedAtOnce) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  auto* handler = h.FindObjectOfType<TrophyHandler>();
  auto* view = h.FindObjectOfType<Items::TrophyView>();
  ASSERT_NE(handler, nullptr);
  // Later counts are relative to this, so the test does not depend on how many trophies are open
  // after booting.
  const int opened = handler->OpenedCount();
  Reach(TrophyType::BuyIsland);
  Reach(TrophyType::BuyIsland);
  EXPECT_EQ(handler->OpenedCount(), opened + 1);
  EXPECT_TRUE(view->IsShowing());
  // The toast on show is not part of the queue, so 0 here means the second signal added no toast.
  EXPECT_EQ(view->QueuedCount(), 0u);
  const auto events = testsupport::LoggedEvents(h.SaveDir(), "achievement_unlocked");
  ASSERT_EQ(events.size(), static_cast<size_t>(opened + 1));
  EXPECT_EQ(events.back()["achievement_name"], "the_islander");
  EXPECT_EQ(events.back()["achievement_number"], 10);
  EXPECT_EQ(events.back()["total_unlocked"], opened + 1);
  // Read with no time played since the signal, which proves the save is immediate. The entry's Id
  // is the same 10 that the event sent as its number.
  const nlohmann::json saved = ReadJson(h.SaveFile("TrophiesData.json"));
  bool found = false;
  for (const auto& entry : saved["Trophies"]) found = found || entry["Id"] == 10;
  EXPECT_TRUE(found);
  Trophy* card = handler->Card(TrophyType::BuyIsland);
  EXPECT_EQ(card->transform().parent()->gameObject().name(), "Reached");
  // Ten characters are the length of a dd.mm.yyyy date.
  EXPECT_EQ(card->Date.size(), 10u);
  EXPECT_EQ(h.Component<ui::Text>("TrophyToastCanvas/Bottom/Toast/Title")->text(), card->TitleText());
  h.Play(5);
  EXPECT_FALSE(view->IsShowing());
}

// The controls a tap could reach under the toast once it rests, by name.
std::vector<std::string> UnderTheToast(testsupport::GameHarness& h) {
  h.Play(0.6);  // slid in
  const engine::Rect toast = h.Find("TrophyToastCanvas/Bottom/Toast")->rectTransform()->WorldRect();
  std::vector<std::string> covered;
  // An overlap counts only if it is more than one unit wide and high, so edges that touch or
  // differ by rounding are not reported.
  for (const auto& [control, rect] : h.ReachableControls())
    if (const engine::Rect shared = engine::Intersection(toast, rect); shared.width > 1 && shared.height > 1)
      covered.push_back(control->gameObject().name());
  return covered;
}

TEST(Trophies, TheToastRestsWhereItCoversNoControl) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  auto* view = h.FindObjectOfType<Items::TrophyView>();
  // Grants the money for the salon bought further down.
  SignalBus<Services::MoneyMovementArgs>::Fire(
      SignalNames::CHANGE_CURRENCY_VALUE,
      Services::MoneyMovementCatalog::Immediate(1000, Services::MoneyMovementCatalog::TypeReward, "test_grant"));
  // On the Income tab.
  Reach(TrophyType::BuyIsland);
  ASSERT_TRUE(view->IsShowing());
  EXPECT_EQ(UnderTheToast(h), std::vector<std::string>{});
  // Lets the first toast leave, so the one checked after the purchase belongs to the purchase.
  h.Play(5);
  // On the screen of a salon just bought, which reaches two: each in turn.
  ASSERT_TRUE(h.Click("TabBar/Dock/Panel/BusinessesTab")) << h.LastError();
  ASSERT_TRUE(h.Click("BusinessesCanvas/StartBusinessButton")) << h.LastError();
  ASSERT_TRUE(h.Click("BusinessCatalog/Scroll/Grid/Salon")) << h.LastError();
  ASSERT_TRUE(h.Type("TypeSimpleScreen/Panel/NameField", "Curl Up")) << h.LastError();
  ASSERT_TRUE(h.Click("TypeSimpleScreen/Panel/BuyButton")) << h.LastError();
  ASSERT_TRUE(view->IsShowing());
  EXPECT_EQ(UnderTheToast(h), std::vector<std::string>{});
  // Long enough for the first of the two toasts to give way to the second, whose place is then
  // checked.
  h.Play(3);
  EXPECT_EQ(UnderTheToast(h), std::vector<std::string>{});
  // On the Businesses tab with the salon in its list.
  h.Play(5);
  ASSERT_TRUE(h.Click("StoreFabricSalonScreen/BackButton")) << h.LastError();
  // Fired only to bring up a toast on this tab; any trophy not yet reached would do.
  Reach(TrophyType::BuyCar);
  ASSERT_TRUE(view->IsShowing());
  EXPECT_EQ(UnderTheToast(h), std::vector<std::string>{});
}

TEST(Trophies, ReachedCardsSortNewestFirstAndAnUnparsableDateLast) {
  testsupport::GameHarness h;
  // Written before booting, because the saved trophies are read on the way to the main scene. The
  // stream is a temporary, so the file is closed by the end of the statement.
  std::ofstream(h.SaveFile("TrophiesData.json"))
      << R"({"Trophies":[{"Id":2,"AchievementDate":"garbage","IsReached":true},)"
         R"({"Id":3,"AchievementDate":"15.02.2025","IsReached":true},)"
         R"({"Id":4,"AchievementDate":"on 01.03.2025 at noon","IsReached":true}]})";
  ASSERT_TRUE(h.BootToMain());
  auto* handler = h.FindObjectOfType<TrophyHandler>();
  const auto index = [&](TrophyType t) { return handler->Card(t)->transform().GetSiblingIndex(); };
  EXPECT_EQ(handler->Card(TrophyType::BuyFirstProperty)->Date, "01.03.2025");
  // The order is the reverse of the file's, so it can't come from loading. It isn't a text order
  // either: as text 15.02.2025 is greater than 01.03.2025, yet March must come before February.
  EXPECT_LT(index(TrophyType::BuyFirstProperty), index(TrophyType::BuyCryptocurrency));
  EXPECT_LT(index(TrophyType::BuyCryptocurrency), index(TrophyType::BuyShare));
  // A date that can't be parsed affects only the sorting; the trophy still counts as reached.
  EXPECT_EQ(handler->OpenedCount(), 3);
  EXPECT_EQ(h.Component<ui::Text>("TrophiesCanvas/Screen/Header/Count")->text(), "3 of 57");
}

TEST(Trophies, TheLastMissingOneReachesTheAllAchievementsTrophyFirst) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  auto* handler = h.FindObjectOfType<TrophyHandler>();
  auto* view = h.FindObjectOfType<Items::TrophyView>();
  // Numbers 0 to 56 are the 57 kinds. Two are left out, the trophy for having all and one ordinary
  // kind, so a single signal later completes the set.
  for (int i = 0; i <= 56; ++i)
    if (i != static_cast<int>(TrophyType::AwardedAllAchievements) && i != static_cast<int>(TrophyType::MovieMaxRating))
      Reach(static_cast<TrophyType>(i));
  EXPECT_FALSE(handler->Card(TrophyType::AwardedAllAchievements)->IsAchieved);
  // The toasts of the loop are still waiting, so the queue is compared with this count, not with
  // zero.
  const size_t queued = view->QueuedCount();
  Reach(TrophyType::MovieMaxRating);
  EXPECT_TRUE(handler->Card(TrophyType::AwardedAllAchievements)->IsAchieved);
  EXPECT_EQ(handler->OpenedCount(), 57);
  const std::vector<std::string> names = Names(testsupport::LoggedEvents(h.SaveDir(), "achievement_unlocked"));
  ASSERT_GE(names.size(), 2u);
  // The trophy for having all is logged before the one that completed the set, though that one's
  // signal set it off.
  EXPECT_EQ(names[names.size() - 2], "completionist");
  EXPECT_EQ(names.back(), "moviemaxrating");
  const auto events = testsupport::LoggedEvents(h.SaveDir(), "achievement_unlocked");
  EXPECT_EQ(events.back()["total_unlocked"], 57);
  // One signal queues two toasts, one for each card it opened.
  EXPECT_EQ(view->QueuedCount(), queued + 2);
  EXPECT_EQ(h.Component<ui::Text>("TrophiesCanvas/Screen/Header/Count")->text(), "57 of 57");
}

TEST(TrophyDates, NormalizedAndParsed) {
  EXPECT_EQ(Trophy::NormalizeDate("on 01.03.2025 at noon"), "01.03.2025");
  // Text with no date in it comes back unchanged, the empty string included.
  EXPECT_EQ(Trophy::NormalizeDate("March"), "March");
  EXPECT_EQ(Trophy::NormalizeDate(""), "");
  EXPECT_EQ(TrophyHandler::ParseDate("15.02.2025"), base::DateTime::FromCivil(2025, 2, 15));
  // Has the right shape but names no real day, so it gives the same minimum as garbage. Being the
  // earliest date, the minimum puts such cards last when the newest come first.
  EXPECT_EQ(TrophyHandler::ParseDate("31.02.2025"), base::DateTime::MinValue());
  EXPECT_EQ(TrophyHandler::ParseDate("garbage"), base::DateTime::MinValue());
  EXPECT_EQ(TrophyHandler::GetAchievementName(TrophyType::LevelUp), "the_beginning");
  // Some kinds have a name of their own, like the one above; this one reports its enumerator in
  // lower case.
  EXPECT_EQ(TrophyHandler::GetAchievementName(TrophyType::Complete10Movies), "complete10movies");
}

}  // namespace
