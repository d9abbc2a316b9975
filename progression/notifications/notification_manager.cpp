/*
 * Asks for notification permission at most once per calendar day, schedules reminders on the first
 * launch and shows those that fall due while the game runs. Construct decides whether this is the
 * first launch, Start handles the request and the schedule, and Update then polls for refused and
 * due notifications, using the in-game toast when the desktop does not show one. The day of the
 * last request lives in _data and reaches the save only on pause, loss of focus or quit. Reminder
 * times are local, while the request's day comes from the time service when there is one.
 */
#include "progression/notifications/notification_manager.h"

#include "core/save/save_data_service.h"
#include "core/time/time_service.h"
#include "economy/wallet/wallet_save.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/text/date_format.h"
#include "progression/notifications/notification_save.h"

namespace Notifications {

namespace {

// Used for both writing and reading the saved date, so a change here makes dates already saved
// unreadable.
constexpr const char* kDatePattern = "yyyy-MM-dd";
// How often the schedule is checked for reminders whose time has come, in real seconds.
constexpr float kDueCheckSeconds = 1;

// One reminder: a number of days after the launch day, an hour of that local day and the
// localization keys of its texts.
struct Reminder {
  int days;
  int hour;
  const char* titleKey;
  const char* textKey;
};
constexpr Reminder kFirstLaunchReminders[] = {
    {1, 12, "Push.D1.12.Title", "Push.D1.12.Description"}, {1, 18, "Push.D1.18.Title", "Push.D1.18.Description"},
    {2, 12, "Push.D2.12.Title", "Push.D2.12.Description"}, {2, 18, "Push.D2.18.Title", "Push.D2.18.Description"},
    {3, 12, "Push.D3.12.Title", "Push.D3.12.Description"}, {3, 18, "Push.D3.18.Title", "Push.D3.18.Description"},
};

base::DateTime LocalNow() { return text::ToLocal(engine::Time::UtcNow()); }

}  // namespace

// A launch counts as the first when no wallet balance can be loaded; without a save service it
// never does.
void NotificationManager::Construct(di::Container& container) {
  _saveDataService = container.TryResolve<Services::SaveDataService>();
  _timeService = container.TryResolve<Services::TimeService>();
  // Before anything of this launch writes the wallet.
  _is1stLaunch = _saveDataService && !Services::LoadBalance(*_saveDataService);
}

void NotificationManager::Start() {
  const base::DateTime today = (_timeService ? _timeService->CurrentTime() : engine::Time::UtcNow()).Date();
  const base::DateTime yesterday = today - base::TimeSpan::FromDays(1);
  std::optional<SaveWrappers::NotificationData> saved;
  if (_saveDataService) saved = Services::LoadNotificationData(*_saveDataService);
  // With no record the last request is taken as yesterday's, which makes the check below ask on
  // this very start.
  _data = saved ? *saved : SaveWrappers::NotificationData{text::FormatDate(yesterday, kDatePattern)};

  base::DateTime last = yesterday;
  if (!text::TryParseDate(_data.Date, kDatePattern, last)) {
    // An unreadable date must not stop the requests for good.
    engine::Log::Warning("[Notifications] Unreadable NotificationData date '" + _data.Date +
                         "'; taken as the previous day");
    last = yesterday;
  }
  // Whole days are compared: a request made at 23:00 allows another after midnight, but a second
  // start on the same day does not ask. A saved day later than today also holds the request back
  // until that day has passed.
  if (last < today) {
    _data.Date = text::FormatDate(today, kDatePattern);
    RequestNotificationPermission();
  }
  // Reminders of a time when the game was closed would all show at once now; they are dropped.
  if (const int missed = sdk::LocalNotifications::DropPast(LocalNow()))
    engine::Log::Info("[Notifications] Reminders that fell due while the game was closed, dropped: " +
                      std::to_string(missed));
  // The reminders are sent to this channel, so it is registered before any is scheduled.
  SetupAndroidChannels();
  ScheduleNotification();
  if (_toast) _toast->SetActive(false);
}

void NotificationManager::RequestNotificationPermission() {
  _permission = sdk::LocalNotifications::RequestPermission();
}

void NotificationManager::SetupAndroidChannels() {
  sdk::LocalNotifications::RegisterChannel({.id = CHANNEL_ID,
                                            .name = "Gildmoor's Notifications",
                                            .description = "Game Notifications",
                                            .importance = 4,
                                            .canShowBadge = true,
                                            .enableLights = false,
                                            .enableVibration = false,
                                            .canBypassDnd = false});
}

void NotificationManager::ScheduleNotification() {
  if (_is1stLaunch) ScheduleAndroidNotifications();
}

void NotificationManager::ScheduleAndroidNotifications() {
  // Counting from midnight makes the hour of the launch irrelevant: after a first launch at 20:00,
  // the entry {1, 12} fires at noon the next day.
  const base::DateTime midnight = LocalNow().Date();
  for (const Reminder& r : kFirstLaunchReminders)
    Schedule(r.titleKey, r.textKey,
             midnight + base::TimeSpan::FromDays(r.days) + base::TimeSpan::FromHours(r.hour));
}

void NotificationManager::Schedule(const char* titleKey, const char* textKey, base::DateTime localFireTime) {
  sdk::LocalNotifications::SendNotification(
      {loc::GetText(titleKey), loc::GetText(textKey), SMALL_ICON_NAME, BIG_ICON_NAME, localFireTime}, CHANNEL_ID);
}

void NotificationManager::Update() {
  // The request is held only while its answer is pending; the answer itself is not used here.
  if (_permission && _permission->Status() != sdk::PermissionStatus::Pending) _permission.reset();
  if (_toastLeft > 0) {
    // Unscaled time lets the toast run out even while the game's time scale is 0.
    _toastLeft -= engine::Time::UnscaledDeltaTime();
    if (_toastLeft <= 0 && _toast) _toast->SetActive(false);
  }
  // The desktop answers in its own time; what it refused shows here instead.
  for (const sdk::LocalNotification& refused : sdk::LocalNotifications::TakeRefused()) ShowToast(refused);
  _sinceDueCheck += engine::Time::UnscaledDeltaTime();
  if (_sinceDueCheck < kDueCheckSeconds) return;
  // Starts again from 0 and drops the excess, so checks are at least one interval apart and a long
  // frame causes one check, not several.
  _sinceDueCheck = 0;
  ShowDueReminders();
}

void NotificationManager::ShowDueReminders() {
  // A due reminder goes to the desktop first; the toast is the fallback when Display reports
  // failure.
  for (const sdk::ScheduledNotification& due : sdk::LocalNotifications::TakeDue(LocalNow()))
    if (!sdk::LocalNotifications::Display(due.notification)) ShowToast(due.notification);
}

void NotificationManager::ShowToast(const sdk::LocalNotification& notification) {
  if (!_toast) return;
  if (_toastTitle) _toastTitle->SetText(notification.title);
  if (_toastText) _toastText->SetText(notification.text);
  _toast->SetActive(true);
  // A later notification replaces the texts and starts the full display time again.
  _toastLeft = _toastSeconds;
}

void NotificationManager::Save() {
  if (_saveDataService) Services::SaveNotficationData(*_saveDataService, _data);
}

void NotificationManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  // The desktop pauses or quits without losing focus first.
  Save();
  // The two reminders below are for the first launch only, and the flag keeps later pauses from
  // scheduling them again. Their times count from this pause: leaving at 15:30 gives 16:30 and
  // 17:30.
  if (!_is1stLaunch || _is1stPause) return;
  _is1stPause = true;
  const base::DateTime now = LocalNow();
  Schedule("Push.D0.1HourAfterQuit.Title", "Push.D0.1HourAfterQuit.Description", now + base::TimeSpan::FromHours(1));
  Schedule("Push.D0.2HoursAfterQuit.Title", "Push.D0.2HoursAfterQuit.Description", now + base::TimeSpan::FromHours(2));
}

void NotificationManager::OnApplicationFocus(bool focused) {
  if (!focused) Save();
}

void NotificationManager::OnApplicationQuit() { Save(); }

}  // namespace Notifications
