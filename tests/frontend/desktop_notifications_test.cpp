// The desktop notifications against a session bus of the test's own (a private dbus-daemon) with
// a notification service on it that answers, takes calls and never answers, or is not there;
// and with no session bus at all.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frontend/desktop_notifications.h"
#include "platform/engine/log.h"
#include "tests/support/harness.h"
#include "tests/support/processes.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The limit given to MakeDesktopNotifications and the base of the tests' time bounds: a tenth of
// it (100 ms) for five Show calls, a quarter (250 ms) for a quit. Changing it moves these bounds,
// while the fixed margins such as 3s stay.
constexpr std::chrono::milliseconds kAnswerTime = 1000ms;

// A session bus listening at Socket(), with no services to start; stopped with the object.
class PrivateBus {
 public:
  PrivateBus() {
    const std::string config = dir_ / "bus.conf";
    // The stream is a temporary, closed and flushed at the end of this statement, so the daemon
    // started next reads a complete file.
    std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << Socket()
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
                             "</policy></busconfig>\n";
    // With --nofork the daemon stays the very process that daemon_ started, so ending that child
    // ends the bus.
    daemon_.emplace("/usr/bin/dbus-daemon",
                    std::vector<std::string>{"--config-file=" + config, "--nofork", "--print-address"});
    // The address (with the bus's id) is printed once it listens; a warning may come first.
    listening_ = daemon_->WaitForOutput("guid=", 5);
  }
  // False when no address was printed in time. The constructor does not report this in any other
  // way, so a test asserts it before using the bus.
  bool Listening() const { return listening_; }
  std::string Socket() const { return dir_ / "bus"; }
  std::string Address() const { return "unix:path=" + Socket(); }
  const std::filesystem::path& Dir() const { return dir_.Path(); }

 private:
  // Declared before daemon_ and so destroyed after it: the folder with the socket and the config
  // outlives the process using them.
  testsupport::TempDir dir_;
  std::optional<testsupport::ChildProcess> daemon_;
  bool listening_ = false;
};

// GDBus checks incoming calls against this signature before OnCall sees them, which lets OnCall
// read arguments by position without checking types: counted from 0, argument 2 is the icon and 6
// the hints.
constexpr const char* kServiceXml =
    "<node><interface name='org.freedesktop.Notifications'><method name='Notify'>"
    "<arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>"
    "<arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/>"
    "</method></interface></node>";

// org.freedesktop.Notifications on a thread and main loop of its own: records the icons of each
// Notify call, and answers it or holds it unanswered until the service stops.
class NotificationService {
 public:
  struct Call {
    std::string appIcon, imagePath;
  };

  // Returns only once Run has tried to take the bus name, so Owned() is final from the start and
  // the promise lent to the thread by reference is still alive when Run sets it. The thread starts
  // in the body, not in the initializer list, because Run uses members declared after thread_,
  // such as mutex_ and held_.
  NotificationService(const std::string& address, bool answers) : answers_(answers) {
    std::promise<bool> owned;
    std::future<bool> ownedNow = owned.get_future();
    thread_ = std::thread([this, address, &owned] { Run(address, owned); });
    owned_ = ownedNow.get();
  }

  ~NotificationService() {
    // Run by the loop itself, so that it cannot come before the loop runs.
    g_main_context_invoke(
        context_,
        [](gpointer loop) -> gboolean {
          g_main_loop_quit(static_cast<GMainLoop*>(loop));
          return G_SOURCE_REMOVE;
        },
        loop_);
    // Run uses loop_ and context_ up to its end, so both are released only after the join.
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }

  bool Owned() const { return owned_; }
  // Returns a copy taken under the lock, since the service thread may append at any moment. Two
  // calls in a row can therefore differ in length.
  std::vector<Call> Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  void Run(const std::string& address, std::promise<bool>& owned) {
    // GDBus delivers calls for a registered object on the context that is the thread's default at
    // registration. Pushed first, context_ makes OnCall run in this thread's loop; otherwise the
    // calls would go to the global context, which nothing here runs.
    g_main_context_push_thread_default(context_);
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    bool named = false;
    if (connection) {
      static const GDBusInterfaceVTable vtable{&NotificationService::OnCall, nullptr, nullptr, {}};
      GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kServiceXml, nullptr);
      // Registered before the name is requested, so a client that finds the name owned also finds
      // the object. The registration keeps its own reference to the interface, which is why node
      // can be released right after.
      g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", node->interfaces[0], &vtable,
                                        this, nullptr, nullptr);
      g_dbus_node_info_unref(node);
      // 4: fail rather than queue; 1: the primary owner.
      GVariant* reply = g_dbus_connection_call_sync(
          connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
          g_variant_new("(su)", "org.freedesktop.Notifications", 4u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
          2000, nullptr, nullptr);
      if (reply) {
        guint32 code = 0;
        g_variant_get(reply, "(u)", &code);
        // With flag 4 a name that is already taken gives another code than 1, and Owned() is then
        // false.
        named = code == 1;
        g_variant_unref(reply);
      }
    }
    // Has to be reached on every path, also without a connection, and before the loop starts: the
    // constructor blocks on it.
    owned.set_value(named);
    if (connection) g_main_loop_run(loop_);
    // Each invocation belongs to the handler until it is answered, so the held ones are finished
    // here with an error. The loop has stopped and OnCall runs on this same thread, so held_ can
    // no longer grow and needs no lock.
    for (GDBusMethodInvocation* held : held_)
      g_dbus_method_invocation_return_dbus_error(held, "org.freedesktop.DBus.Error.Failed", "stopped");
    if (connection) {
      // Replies are only queued when they are returned; the flush gets them out before the
      // connection is let go.
      g_dbus_connection_flush_sync(connection, nullptr, nullptr);
      g_object_unref(connection);
    }
    g_main_context_pop_thread_default(context_);
  }

  static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                     GDBusMethodInvocation* invocation, gpointer self) {
    auto& service = *static_cast<NotificationService*>(self);
    Call call;
    const gchar* text = nullptr;
    // "&s" lends a pointer into the variant instead of copying. The assignment to a std::string
    // makes the copy, which for the hint below must happen before hints is released.
    g_variant_get_child(parameters, 2, "&s", &text);
    call.appIcon = text;
    GVariant* hints = g_variant_get_child_value(parameters, 6);
    if (g_variant_lookup(hints, "image-path", "&s", &text)) call.imagePath = text;
    g_variant_unref(hints);
    {
      std::lock_guard lock(service.mutex_);
      // Recorded before the answer goes out, so a client that has its reply can count on the call
      // being in Calls(). The lock ends before the reply is made.
      service.calls_.push_back(std::move(call));
    }
    if (service.answers_)
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 1u));
    else
      service.held_.push_back(invocation);
  }

  const bool answers_;
  // Declared before loop_, whose initializer uses it.
  GMainContext* const context_ = g_main_context_new();
  GMainLoop* const loop_ = g_main_loop_new(context_, FALSE);
  std::thread thread_;
  bool owned_ = false;
  std::mutex mutex_;
  std::vector<Call> calls_;
  std::vector<GDBusMethodInvocation*> held_;  // the service thread's only
};

sdk::LocalNotification Reminder(std::string largeIcon = "icon_big_new") {
  return {"Lunch break, boss?", "Your businesses are waiting", "icon_small_new", std::move(largeIcon), {}};
}

// Polls until `done` holds or `within` passed; whether it held.
bool Within(Clock::duration within, const std::function<bool()>& done) {
  for (const Clock::time_point end = Clock::now() + within; Clock::now() < end; std::this_thread::sleep_for(5ms))
    if (done()) return true;
  // One more look after the deadline catches a condition that came true during the last sleep. It
  // also means that `done` is called at least once, even with a zero `within`.
  return done();
}

// The refusals the display reports until `count` came back or `within` passed.
std::vector<sdk::LocalNotification> RefusalsWithin(sdk::INotificationDisplay& display, size_t count,
                                                   Clock::duration within) {
  std::vector<sdk::LocalNotification> refused;
  // The predicate collects as it polls, so refusals that arrive apart add up: 3 in one poll and 2
  // in a later one satisfy a count of 5. On a timeout the caller gets the fewer that came, and one
  // poll can also bring more than `count`.
  Within(within, [&] {
    for (sdk::LocalNotification& n : display.TakeRefused()) refused.push_back(std::move(n));
    return refused.size() >= count;
  });
  return refused;
}

TEST(DesktopNotifications, AServiceThatNeverAnswersHoldsNoFrameAndItsNotificationsComeBack) {
  PrivateBus bus;
  ASSERT_TRUE(bus.Listening());
  NotificationService service(bus.Address(), /*answers=*/false);
  ASSERT_TRUE(service.Owned());
  testsupport::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address());
  auto display = frontend::MakeDesktopNotifications(kAnswerTime);
  ASSERT_TRUE(display);

  const Clock::time_point start = Clock::now();
  constexpr size_t kShown = 5;
  for (size_t i = 0; i < kShown; ++i) EXPECT_TRUE(display->Show(Reminder()));
  // Five calls in under 100 ms, with a service that answers none of them, show that Show does not
  // wait for a reply.
  EXPECT_LT(Clock::now() - start, kAnswerTime / 10);
  EXPECT_TRUE(display->TakeRefused().empty());

  engine::LogCapture logs;
  const auto refused = RefusalsWithin(*display, kShown, kAnswerTime + 3s);
  // Not before the full second: the refusals come from the answer limit running out, not from an
  // early failure.
  EXPECT_GE(Clock::now() - start, kAnswerTime);
  ASSERT_EQ(refused.size(), kShown);
  EXPECT_EQ(refused[0].title, "Lunch break, boss?");
  EXPECT_EQ(logs.Count("The desktop did not take a notification"), kShown);
  ASSERT_FALSE(service.Calls().empty());
  EXPECT_EQ(service.Calls()[0].appIcon, "icon_small_new");
  EXPECT_EQ(service.Calls()[0].imagePath, "icon_big_new");

  // Quitting while a call waits for the service does not wait for it.
  const size_t calls = service.Calls().size();
  display->Show(Reminder());
  // The quit has to happen while the call is pending, so wait until the service has it. That takes
  // at most about 500 ms of the 1000 ms limit; a destructor that sat out the rest would need some
  // 500 ms more and break the 250 ms bound below.
  ASSERT_TRUE(Within(kAnswerTime / 2, [&] { return service.Calls().size() > calls; }));
  const Clock::time_point quit = Clock::now();
  display.reset();
  EXPECT_LT(Clock::now() - quit, kAnswerTime / 4);
}

TEST(DesktopNotifications, AServiceThatAnswersTakesThemWithTheirIcons) {
  PrivateBus bus;
  ASSERT_TRUE(bus.Listening());
  NotificationService service(bus.Address(), /*answers=*/true);
  ASSERT_TRUE(service.Owned());
  // The bus found where the session's runtime folder has it.
  testsupport::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
  // PrivateBus names its socket "bus", the name looked for in the runtime folder when no address
  // is set. KeepDBusFromLaunchingABus must then leave the variable unset, unlike in the last test,
  // where it writes "disabled:".
  testsupport::ScopedEnv runtime("XDG_RUNTIME_DIR", bus.Dir().string());
  frontend::KeepDBusFromLaunchingABus();
  EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
  auto display = frontend::MakeDesktopNotifications(kAnswerTime);
  ASSERT_TRUE(display);

  EXPECT_TRUE(display->Show(Reminder("/opt/game icons/big.png")));
  // No refusal is expected, so this waits the whole 1300 ms, past the answer limit, by when a lost
  // reply would have come back as a refusal.
  EXPECT_TRUE(RefusalsWithin(*display, 1, kAnswerTime + 300ms).empty());
  ASSERT_EQ(service.Calls().size(), 1u);
  EXPECT_EQ(service.Calls()[0].appIcon, "icon_small_new");
  // An absolute path arrives as a file URI with its space escaped, while the plain name in the
  // first test arrives unchanged.
  EXPECT_EQ(service.Calls()[0].imagePath, "file:///opt/game%20icons/big.png");
}

TEST(DesktopNotifications, WithoutAServiceOnTheBusTheyComeBackAtOnce) {
  PrivateBus bus;
  ASSERT_TRUE(bus.Listening());
  testsupport::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address());
  auto display = frontend::MakeDesktopNotifications(kAnswerTime);
  ASSERT_TRUE(display);

  const Clock::time_point start = Clock::now();
  // Show still returns true here: that nobody owns the name is learned later and reported through
  // TakeRefused.
  EXPECT_TRUE(display->Show(Reminder()));
  EXPECT_EQ(RefusalsWithin(*display, 1, kAnswerTime).size(), 1u);
  EXPECT_LT(Clock::now() - start, kAnswerTime);
}

// A bus that takes the connection into its backlog and never says a word.
TEST(DesktopNotifications, ABusThatNeverAnswersHoldsNeitherTheFramesNorTheQuit) {
  testsupport::TempDir dir;
  const std::string socketPath = dir / "bus";
  // A destructor closes the socket even when an ASSERT below leaves the test early.
  struct Listener {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ~Listener() { ::close(fd); }
  } mute;
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  // Copying at most the size less one leaves the last byte zero from where{}, so the path stays
  // terminated.
  std::strncpy(where.sun_path, socketPath.c_str(), sizeof where.sun_path - 1);
  ASSERT_EQ(::bind(mute.fd, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
  // Nothing calls accept. The kernel completes the client's connect through the backlog, and the
  // client is then left waiting for the bus's side of the handshake.
  ASSERT_EQ(::listen(mute.fd, 4), 0);
  testsupport::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socketPath);
  auto display = frontend::MakeDesktopNotifications(kAnswerTime);
  ASSERT_TRUE(display);

  const Clock::time_point start = Clock::now();
  EXPECT_TRUE(display->Show(Reminder()));
  EXPECT_EQ(RefusalsWithin(*display, 1, kAnswerTime + 3s).size(), 1u);
  EXPECT_GE(Clock::now() - start, kAnswerTime);
  const Clock::time_point quit = Clock::now();
  display.reset();
  EXPECT_LT(Clock::now() - quit, kAnswerTime / 4);
}

// No session bus in the environment: no display, GLib gets no chance to start one, and the
// environment is made to say so.
TEST(DesktopNotifications, WithoutASessionBusThereIsNoDisplayAndNothingStarts) {
  testsupport::TempDir runtime;
  const testsupport::TellTaleProgram launcher("dbus-launch");
  testsupport::ScopedEnv path("PATH", launcher.SearchPath());
  // Autolaunch is given up early without an X display, so one is named; otherwise the check that
  // dbus-launch never ran would prove nothing.
  testsupport::ScopedEnv display("DISPLAY", ":0");
  testsupport::ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.Path().string());

  for (const std::optional<std::string>& address :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("autolaunch:"),
        std::optional<std::string>("disabled:")}) {
    SCOPED_TRACE(address.value_or("(unset)"));
    testsupport::ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", address);
    // Called before KeepDBusFromLaunchingABus rewrites the variable, so it has to cope with each
    // raw value itself. The variable is set anew in every round for the same reason.
    EXPECT_EQ(frontend::MakeDesktopNotifications(), nullptr);
    frontend::KeepDBusFromLaunchingABus();
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
  }
  EXPECT_FALSE(launcher.Ran());
}

}  // namespace
