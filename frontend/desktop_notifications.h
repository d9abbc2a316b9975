#pragma once
// The desktop's notification service (libnotify) behind the local-notification stand-in's
// display, so that a reminder due while the window runs shows as a desktop notification.
#include <memory>

#include "platform/sdk/notifications/local_notifications.h"

namespace frontend {

// Null when no notification service could be reached.
std::shared_ptr<sdk::INotificationDisplay> MakeDesktopNotifications();

}  // namespace frontend
