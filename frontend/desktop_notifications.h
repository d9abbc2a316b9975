#pragma once
// The desktop's notification service (org.freedesktop.Notifications on the session bus) behind
// the local-notification stand-in's display, so that a reminder due while the window runs shows
// as a desktop notification. The calls go out on a thread of the display's own, never in the
// frame loop; a notification the service refuses or does not answer within the answer time
// comes back from TakeRefused, to be shown in the game instead.
#include <chrono>
#include <memory>

#include "platform/sdk/notifications/local_notifications.h"

namespace frontend {

inline constexpr std::chrono::milliseconds kNotificationAnswerTime{2000};

// Where the environment names no session bus, libdbus (which SDL's X11 video starts) and GLib
// would start one of their own with dbus-launch; this names one that connects nowhere instead.
// It sets the environment, so it runs before any thread starts.
void KeepDBusFromLaunchingABus();

// Null when the environment names no session bus: GLib would otherwise start one of its own
// (dbus-launch) under X11, so nothing of GLib's is touched then.
std::shared_ptr<sdk::INotificationDisplay> MakeDesktopNotifications(
    std::chrono::milliseconds answerTime = kNotificationAnswerTime);

}  // namespace frontend
