#include "frontend/desktop_notifications.h"

#include <gio/gio.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/log.h"

namespace frontend {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kObjectPath = "/org/freedesktop/Notifications";

// An address of no transport that libdbus or GLib knows: they connect nowhere and start nothing.
constexpr const char* kNoBus = "disabled:";

// The session bus's address from the environment, empty when it names none. An address that
// would have GLib start a bus of its own ("autolaunch:") counts as none.
std::string SessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
    const std::string_view named(address);
    return named == kNoBus || named.find("autolaunch:") != std::string_view::npos ? "" : address;
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return {};
  const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
  std::error_code ec;
  if (!std::filesystem::is_socket(socket, ec)) return {};
  gchar* escaped = g_dbus_address_escape_value(socket.c_str());
  std::string address = std::string("unix:path=") + escaped;
  g_free(escaped);
  return address;
}

// D-Bus strings must be UTF-8, and the schedule is a file in the save folder.
std::string Utf8(const std::string& s) {
  gchar* valid = g_utf8_make_valid(s.c_str(), static_cast<gssize>(s.size()));
  std::string out(valid);
  g_free(valid);
  return out;
}

// The service takes an icon as a theme name or a file URI: a path becomes a URI, a name (as the
// game's own reminders give) goes as it is.
std::string IconValue(const std::string& icon) {
  if (!g_path_is_absolute(icon.c_str())) return Utf8(icon);
  gchar* uri = g_filename_to_uri(icon.c_str(), nullptr, nullptr);
  std::string out = uri ? uri : "";
  g_free(uri);
  return out;
}

// Notify's arguments: the small icon is the application's icon, the large one the image.
GVariant* NotifyArguments(const sdk::LocalNotification& n) {
  GVariantBuilder actions, hints;
  g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  if (!n.largeIcon.empty())
    g_variant_builder_add(&hints, "{sv}", "image-path", g_variant_new_string(IconValue(n.largeIcon).c_str()));
  return g_variant_new("(susssasa{sv}i)", "Gildmoor", 0u, IconValue(n.smallIcon).c_str(), Utf8(n.title).c_str(),
                       Utf8(n.text).c_str(), &actions, &hints, -1);
}

// libnotify's calls wait in the calling thread with no time-out of the caller's, so the service is
// called through GDBus on a worker: each request carries a deadline, the call waits at most until
// it, and the frame thread counts a request unanswered by then as refused whatever the worker is
// doing. The worker's calls (the connection too) take a cancellable that the destructor cancels,
// so quitting never waits for the service.
class DesktopNotifications : public sdk::INotificationDisplay {
 public:
  DesktopNotifications(std::string address, std::chrono::milliseconds answerTime)
      : address_(std::move(address)), answerTime_(answerTime), cancel_(g_cancellable_new()), worker_([this] { Run(); }) {}

  ~DesktopNotifications() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    g_cancellable_cancel(cancel_);
    worker_.join();
    g_object_unref(cancel_);
  }

  bool Show(const sdk::LocalNotification& notification) override {
    {
      std::lock_guard lock(mutex_);
      requests_.push_back({nextId_++, notification, Clock::now() + answerTime_});
    }
    wake_.notify_one();
    return true;
  }

  std::vector<sdk::LocalNotification> TakeRefused() override {
    std::vector<sdk::LocalNotification> refused;
    std::vector<std::string> reasons;
    {
      std::lock_guard lock(mutex_);
      const Clock::time_point now = Clock::now();
      std::erase_if(requests_, [&](Request& r) {
        if (r.state == State::Shown) return true;
        if (r.state != State::Refused && now < r.deadline) return false;
        reasons.push_back(r.state == State::Refused
                              ? r.error
                              : "no answer within " + std::to_string(answerTime_.count()) + " ms");
        refused.push_back(std::move(r.notification));
        return true;
      });
    }
    for (const std::string& reason : reasons)
      engine::Log::Warning("[Notifications] The desktop did not take a notification (" + reason +
                           "); it shows in the game");
    return refused;
  }

 private:
  enum class State { Waiting, Sending, Shown, Refused };
  struct Request {
    uint64_t id;
    sdk::LocalNotification notification;
    Clock::time_point deadline;
    State state = State::Waiting;
    std::string error;
  };

  void Run() {
    // GDBus hands its callbacks to the creating thread's default context: this thread's own, so
    // that none waits in the main thread's, which nothing runs.
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    GDBusConnection* connection = nullptr;
    std::unique_lock lock(mutex_);
    while (true) {
      // Requests past their deadline were reported as refused already: never sent late.
      const auto next = [&] {
        const Clock::time_point now = Clock::now();
        return std::find_if(requests_.begin(), requests_.end(),
                            [&](const Request& r) { return r.state == State::Waiting && now < r.deadline; });
      };
      wake_.wait(lock, [&] { return stopping_ || next() != requests_.end(); });
      if (stopping_) break;
      Request& request = *next();
      request.state = State::Sending;
      const uint64_t id = request.id;
      const sdk::LocalNotification notification = request.notification;
      const Clock::time_point deadline = request.deadline;
      lock.unlock();
      std::string error;
      const bool shown = Send(connection, notification, deadline, error);
      lock.lock();
      // The frame thread may have taken it as refused meanwhile.
      for (Request& r : requests_)
        if (r.id == id) {
          r.state = shown ? State::Shown : State::Refused;
          r.error = std::move(error);
        }
    }
    lock.unlock();
    if (connection) g_object_unref(connection);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  static int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<int64_t>(left, 1, INT_MAX));
  }

  // GDBus's own greeting of a message bus (G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION) waits
  // up to 25 s and can't be cancelled, so the connection is opened as a plain one and the bus is
  // greeted here, within the deadline.
  GDBusConnection* Connect(Clock::time_point deadline, GError** failure) {
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        address_.c_str(), G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT, nullptr, cancel_, failure);
    if (!connection) return nullptr;
    GVariant* hello = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "Hello", nullptr, G_VARIANT_TYPE("(s)"),
                                                  G_DBUS_CALL_FLAGS_NONE, MillisecondsLeft(deadline), cancel_, failure);
    if (!hello) {
      g_object_unref(connection);
      return nullptr;
    }
    g_variant_unref(hello);
    return connection;
  }

  bool Send(GDBusConnection*& connection, const sdk::LocalNotification& notification, Clock::time_point deadline,
            std::string& error) {
    GError* failure = nullptr;
    if (connection && g_dbus_connection_is_closed(connection)) g_clear_object(&connection);
    if (!connection) connection = Connect(deadline, &failure);
    GVariant* reply = nullptr;
    if (connection)
      reply = g_dbus_connection_call_sync(connection, kService, kObjectPath, kService, "Notify",
                                          NotifyArguments(notification), G_VARIANT_TYPE("(u)"),
                                          G_DBUS_CALL_FLAGS_NONE, MillisecondsLeft(deadline), cancel_, &failure);
    if (reply) {
      g_variant_unref(reply);
      return true;
    }
    error = failure ? failure->message : "no connection";
    if (failure) g_error_free(failure);
    return false;
  }

  const std::string address_;
  const std::chrono::milliseconds answerTime_;
  GCancellable* const cancel_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Request> requests_;
  uint64_t nextId_ = 0;
  bool stopping_ = false;
  std::thread worker_;  // last: it starts once the rest is there
};

}  // namespace

void KeepDBusFromLaunchingABus() {
  if (SessionBusAddress().empty()) setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
}

std::shared_ptr<sdk::INotificationDisplay> MakeDesktopNotifications(std::chrono::milliseconds answerTime) {
  std::string address = SessionBusAddress();
  if (address.empty()) {
    engine::Log::Info("[Notifications] No session bus: reminders show in the game");
    return nullptr;
  }
  return std::make_shared<DesktopNotifications>(std::move(address), answerTime);
}

}  // namespace frontend
