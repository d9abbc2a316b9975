#pragma once
// Stand-in for the phone's local-notification service: channels, scheduled notifications and
// the permission request. The desktop has no such service, so the schedule is kept in
// "notifications.json" in the save folder (each entry with its fire time on the device's local
// clock and whether it was delivered) and every request is logged as a JSON line in
// "notifications_log.jsonl". While the game runs, TakeDue hands over the entries whose time has
// come, once each; Display shows one through the desktop's notification service when the window
// has set one (headless runs never do) and says whether it answered. The permission is granted
// on the frame after the request. Main thread only.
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

// The desktop's notification service, set by the window.
class INotificationDisplay {
 public:
  virtual ~INotificationDisplay() = default;
  // False when the service did not take it.
  virtual bool Show(const std::string& title, const std::string& text) = 0;
};

struct LocalNotifications {
  static void RegisterChannel(const NotificationChannel& channel);
  static void SendNotification(const LocalNotification& notification, const std::string& channelId);
  static PermissionRequest RequestPermission();

  // The schedule in the save folder; empty when there is none or it can't be read.
  static std::vector<ScheduledNotification> Scheduled();
  // The entries due at `localNow` not yet delivered, marked delivered in the file.
  static std::vector<ScheduledNotification> TakeDue(base::DateTime localNow);

  static void SetDisplay(std::shared_ptr<INotificationDisplay> display);
  static bool Display(const LocalNotification& notification);
};

}  // namespace sdk
