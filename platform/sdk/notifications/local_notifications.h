#pragma once
// Stand-in for the phone's local-notification service: channels, scheduled notifications and
// the permission request. The desktop has no such service, so the schedule is kept in
// "notifications.json" in the save folder (each entry with its fire time on the device's local
// clock and whether it was delivered) and every request is logged as a JSON line in
// "notifications_log.jsonl". At launch DropPast removes the entries whose time passed while the
// game was closed; while it runs, TakeDue hands over the entries whose time has come, once each.
// Display hands one to the desktop's notification service when the window has set one (headless
// runs never do); the service answers later, and what it refused or left unanswered comes back
// from TakeRefused. The permission is granted on the frame after the request. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/datetime.h"

namespace sdk {

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;
  bool canShowBadge = true, enableLights = false, enableVibration = false, canBypassDnd = false;
};

struct LocalNotification {
  std::string title, text, smallIcon, largeIcon;
  base::DateTime fireTime;  // the device's local wall clock
};

struct ScheduledNotification {
  std::string channelId;
  LocalNotification notification;
  bool delivered = false;
};

enum class PermissionStatus { Pending, Allowed, Denied };

class PermissionRequest {
 public:
  PermissionRequest();
  PermissionStatus Status() const;

 private:
  int64_t frame_;
};

// The desktop's notification service, set by the window. Show must not wait for the service.
class INotificationDisplay {
 public:
  virtual ~INotificationDisplay() = default;
  // False when the notification can't be handed over at all.
  virtual bool Show(const LocalNotification& notification) = 0;
  // The notifications shown that the service has since refused or not answered in time, once each.
  virtual std::vector<LocalNotification> TakeRefused() = 0;
};

struct LocalNotifications {
  static void RegisterChannel(const NotificationChannel& channel);
  static void SendNotification(const LocalNotification& notification, const std::string& channelId);
  static PermissionRequest RequestPermission();

  // The schedule in the save folder; empty when there is none or it can't be read.
  static std::vector<ScheduledNotification> Scheduled();
  // Removes the entries whose time is before `localNow`, delivered or not; returns how many of
  // them were never delivered.
  static int DropPast(base::DateTime localNow);
  // The entries due at `localNow` not yet delivered, marked delivered in the file.
  static std::vector<ScheduledNotification> TakeDue(base::DateTime localNow);

  static void SetDisplay(std::shared_ptr<INotificationDisplay> display);
  // False when no display is set or it could not take the notification.
  static bool Display(const LocalNotification& notification);
  // What the display took but then could not show; empty without a display.
  static std::vector<LocalNotification> TakeRefused();
};

}  // namespace sdk
