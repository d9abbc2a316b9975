// The reminders through the real main scene: the permission asked once per trusted day, six
// reminders in the first launch only and two at its first pause, kept in the stand-in's schedule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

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

class Reminders : public ::testing::Test {
 protected:
  void SetUp() override { setenv("TZ", "UTC", 1); }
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

}  // namespace
