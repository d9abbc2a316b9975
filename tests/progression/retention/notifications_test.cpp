// The reminders through the real main scene: the permission asked once per trusted day, six
// reminders in the first launch only and two at its first pause, kept in the stand-in's schedule;
// those due while the game was closed dropped at launch, and the toast for what the desktop's
// service does not take.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/notifications/local_notifications.h"
#include "platform/text/date_format.h"
#include "progression/notifications/notification_manager.h"
#include "tests/support/harness.h"

namespace {

// The stand-in's permission requests logged in the save folder.
int PermissionRequests(const testsupport::GameHarness& h) {
  std::ifstream in(h.SaveFile("notifications_log.jsonl"));
  int count = 0;
  for (std::string line; std::getline(in, line);) count += line.find("\"request\":\"permission\"") != std::string::npos;
  return count;
}

// A desktop service that takes, refuses at once, or refuses later (when the test says) what it
// is shown.
class FakeDisplay : public sdk::INotificationDisplay {
 public:
  enum class Answer { Take, Refuse, RefuseLater };
  explicit FakeDisplay(Answer answer) : answer_(answer) {}
  bool Show(const sdk::LocalNotification& n) override {
    shown.push_back(n);
    if (answer_ == Answer::RefuseLater) unanswered_.push_back(n);
    return answer_ != Answer::Refuse;
  }
  std::vector<sdk::LocalNotification> TakeRefused() override { return std::exchange(refused_, {}); }
  void RefuseUnanswered() { refused_ = std::exchange(unanswered_, {}); }
  std::vector<sdk::LocalNotification> shown;

 private:
  Answer answer_;
  std::vector<sdk::LocalNotification> unanswered_, refused_;
};

class Reminders : public ::testing::Test {
 protected:
  void SetUp() override { setenv("TZ", "UTC", 1); }
  void TearDown() override { sdk::LocalNotifications::SetDisplay(nullptr); }
  std::shared_ptr<FakeDisplay> SetDisplay(FakeDisplay::Answer answer) {
    auto display = std::make_shared<FakeDisplay>(answer);
    sdk::LocalNotifications::SetDisplay(display);
    return display;
  }
};

TEST_F(Reminders, SixInTheFirstLaunchTwoAtItsFirstPauseNoneLater) {
  testsupport::HarnessOptions options;
  options.start = base::DateTime::FromCivil(2026, 3, 2, 23, 30, 0);
  testsupport::GameHarness h(options);
  ASSERT_TRUE(h.BootToMain());
  EXPECT_TRUE(h.FindObjectOfType<Notifications::NotificationManager>()->Is1stLaunch());
  auto scheduled = sdk::LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 6u);
  EXPECT_EQ(scheduled[0].notification.fireTime, base::DateTime::FromCivil(2026, 3, 3, 12, 0, 0));
  EXPECT_EQ(scheduled[1].notification.fireTime, base::DateTime::FromCivil(2026, 3, 3, 18, 0, 0));
  EXPECT_EQ(scheduled[5].notification.fireTime, base::DateTime::FromCivil(2026, 3, 5, 18, 0, 0));
  EXPECT_EQ(scheduled[0].channelId, "Gildmoor");
  EXPECT_EQ(scheduled[0].notification.smallIcon, "icon_small_new");

  h.Pause();
  h.Resume();
  h.Pause();
  h.Resume();
  scheduled = sdk::LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 8u);
  EXPECT_EQ(scheduled[6].notification.title, "Your businesses earned");
  EXPECT_GT(scheduled[7].notification.fireTime, scheduled[6].notification.fireTime);

  ASSERT_TRUE(h.Restart());
  EXPECT_FALSE(h.FindObjectOfType<Notifications::NotificationManager>()->Is1stLaunch());
  h.Pause();
  EXPECT_EQ(sdk::LocalNotifications::Scheduled().size(), 8u);
}

TEST_F(Reminders, ThePermissionIsAskedOncePerTrustedDay) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  EXPECT_EQ(PermissionRequests(h), 1);
  EXPECT_EQ(h.FindObjectOfType<Notifications::NotificationManager>()->Data().Date, "2026-03-02");
  ASSERT_TRUE(h.Restart());
  EXPECT_EQ(PermissionRequests(h), 1);
  h.Quit();
  h.AdvanceClock(24 * 3600);
  ASSERT_TRUE(h.Restart());
  EXPECT_EQ(PermissionRequests(h), 2);
  ASSERT_TRUE(h.Restart());
  EXPECT_EQ(PermissionRequests(h), 2);
}

TEST_F(Reminders, AnUnreadableDateIsTakenAsThePreviousDay) {
  testsupport::GameHarness h;
  std::ofstream(h.SaveFile("NotificationData.json")) << R"({"Date":"02/03/2026"})";
  ASSERT_TRUE(h.BootToMain());
  EXPECT_EQ(PermissionRequests(h), 1);
  EXPECT_TRUE(h.Logs().Contains("Unreadable NotificationData date"));
}

TEST_F(Reminders, ADueReminderShowsAsTheToastWithoutADesktopService) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  EXPECT_FALSE(h.Find("ReminderToastCanvas/Toast")->activeSelf());
  h.AdvanceClock(27 * 3600);  // past tomorrow 12:00
  h.Play(2);
  EXPECT_TRUE(h.Find("ReminderToastCanvas/Toast")->activeSelf());
  EXPECT_EQ(h.Component<ui::Text>("ReminderToastCanvas/Toast/Title")->text(), "Lunch break, boss?");
  const auto scheduled = sdk::LocalNotifications::Scheduled();
  EXPECT_TRUE(scheduled[0].delivered);
  EXPECT_FALSE(scheduled[1].delivered);
  h.Play(10);
  EXPECT_FALSE(h.Find("ReminderToastCanvas/Toast")->activeSelf());
}

// The schedule is polled every second but read again only when its file changes: a change made
// by another program between two polls is still seen.
TEST_F(Reminders, AScheduleChangedOnDiskIsReadAgain) {
  testsupport::GameHarness h;  // 2026-03-02 09:00
  ASSERT_TRUE(h.BootToMain());
  h.Play(2);
  ASSERT_EQ(sdk::LocalNotifications::Scheduled().size(), 6u);
  std::ofstream(h.SaveFile("notifications.json"))
      << R"({"Scheduled": [{"Channel": "game", "Title": "Edited", "Text": "By hand", "SmallIcon": "", )"
      << R"("LargeIcon": "", "FireTime": "2026-03-02T09:00:30", "Delivered": false}]})";
  h.Play(60);
  EXPECT_EQ(h.Component<ui::Text>("ReminderToastCanvas/Toast/Title")->text(), "Edited");
  const auto scheduled = sdk::LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_TRUE(scheduled[0].delivered);
}

TEST_F(Reminders, ThoseDueWhileTheGameWasClosedAreDroppedAtLaunchUnshown) {
  testsupport::GameHarness h;  // 2026-03-02 09:00: six reminders from 03-03 12:00 to 03-05 18:00
  ASSERT_TRUE(h.BootToMain());
  h.AdvanceClock(27 * 3600);  // 03-03 12:00: the first one shows while the game runs
  h.Play(2);
  ASSERT_TRUE(sdk::LocalNotifications::Scheduled()[0].delivered);
  h.Pause();  // the first pause adds two for an hour and two hours on
  h.Quit();
  h.AdvanceClock(31 * 3600);  // 03-04 19:00
  const auto display = SetDisplay(FakeDisplay::Answer::Take);
  ASSERT_TRUE(h.Restart());
  h.Play(3);

  const auto scheduled = sdk::LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].notification.fireTime, base::DateTime::FromCivil(2026, 3, 5, 12, 0, 0));
  EXPECT_EQ(scheduled[1].notification.fireTime, base::DateTime::FromCivil(2026, 3, 5, 18, 0, 0));
  EXPECT_FALSE(scheduled[0].delivered || scheduled[1].delivered);
  EXPECT_TRUE(display->shown.empty());
  EXPECT_FALSE(h.Find("ReminderToastCanvas/Toast")->activeSelf());
  EXPECT_EQ(h.Logs().Count("fell due while the game was closed"), 1u);
  EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Info, "fell due while the game was closed, dropped: 5"));

  h.AdvanceClock(17 * 3600);  // 03-05 12:00: still shown while the game runs
  h.Play(2);
  EXPECT_EQ(display->shown.size(), 1u);
}

// What the desktop's service takes shows there only; what it refuses, at once or later, shows as
// the toast.
struct DesktopAnswerCase {
  const char* name;
  FakeDisplay::Answer answer;
  bool toastAtOnce, toastOnceRefused;
};

void PrintTo(const DesktopAnswerCase& c, std::ostream* os) { *os << c.name; }

class RemindersDesktopAnswer : public Reminders, public ::testing::WithParamInterface<DesktopAnswerCase> {};

TEST_P(RemindersDesktopAnswer, TheToastShowsWhatTheDesktopRefused) {
  const auto display = SetDisplay(GetParam().answer);
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  h.AdvanceClock(27 * 3600);  // past tomorrow 12:00
  h.Play(2);
  ASSERT_EQ(display->shown.size(), 1u);
  EXPECT_EQ(display->shown[0].smallIcon, Notifications::NotificationManager::SMALL_ICON_NAME);
  EXPECT_EQ(display->shown[0].largeIcon, Notifications::NotificationManager::BIG_ICON_NAME);
  EXPECT_EQ(h.Find("ReminderToastCanvas/Toast")->activeSelf(), GetParam().toastAtOnce);

  display->RefuseUnanswered();
  h.Frames(2);
  EXPECT_EQ(h.Find("ReminderToastCanvas/Toast")->activeSelf(), GetParam().toastOnceRefused);
  if (GetParam().toastOnceRefused) {
    EXPECT_EQ(h.Component<ui::Text>("ReminderToastCanvas/Toast/Title")->text(), "Lunch break, boss?");
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, RemindersDesktopAnswer,
                         ::testing::Values(DesktopAnswerCase{"Taken", FakeDisplay::Answer::Take, false, false},
                                           DesktopAnswerCase{"RefusedAtOnce", FakeDisplay::Answer::Refuse, true, true},
                                           DesktopAnswerCase{"RefusedLater", FakeDisplay::Answer::RefuseLater, false,
                                                             true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
