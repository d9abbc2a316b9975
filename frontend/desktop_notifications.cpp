#include "frontend/desktop_notifications.h"

#include <libnotify/notify.h>

#include <string>

#include "platform/engine/log.h"

namespace frontend {

namespace {

class DesktopNotifications : public sdk::INotificationDisplay {
 public:
  ~DesktopNotifications() override { notify_uninit(); }

  bool Show(const std::string& title, const std::string& text) override {
    NotifyNotification* notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    if (!notification) return false;
    GError* error = nullptr;
    const bool shown = notify_notification_show(notification, &error);
    if (error) {
      engine::Log::Warning(std::string("[Notifications] The desktop did not take a notification: ") + error->message);
      g_error_free(error);
    }
    g_object_unref(notification);
    return shown;
  }
};

}  // namespace

std::shared_ptr<sdk::INotificationDisplay> MakeDesktopNotifications() {
  if (!notify_init("Gildmoor")) return nullptr;
  return std::make_shared<DesktopNotifications>();
}

}  // namespace frontend
