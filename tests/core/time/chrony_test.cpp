// The client against a real NTP server: Debian's chronyd, serving the machine's clock on
// 127.0.0.1 from a configuration of its own (no upstream servers, no control port, the system
// clock left alone). Needs the chrony package and root; without them the test is skipped.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/time/sntp.h"
#include "core/time/time_service.h"
#include "platform/engine/engine.h"
#include "platform/net/udp_exchange.h"
#include "tests/support/harness.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A UDP port on 127.0.0.1 that was free a moment ago.
uint16_t FreePort() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  uint16_t port = 0;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

std::string FindChronyd() {
  for (const char* path : {"/usr/sbin/chronyd", "/sbin/chronyd", "/usr/local/sbin/chronyd"})
    if (::access(path, X_OK) == 0) return path;
  return {};
}

// chronyd in the foreground, stopped with the test.
class Chronyd {
 public:
  Chronyd(const std::string& program, const testsupport::TempDir& dir, uint16_t port) : log_(dir / "chronyd.log") {
    const std::string conf = dir / "chrony.conf";
    std::ofstream(conf) << "port " << port << "\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\n"
                        << "cmdport 0\npidfile " << (dir / "chronyd.pid") << "\ndriftfile " << (dir / "chrony.drift")
                        << "\n";
    // -d: foreground, -x: never touch the system clock, -u root: keep writing to the temporary folder.
    std::vector<std::string> args = {program, "-d", "-x", "-u", "root", "-f", conf};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
  }
  ~Chronyd() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  bool Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == 0) return true;
    pid_ = -1;  // it has ended, and is reaped
    return false;
  }
  std::string Log() const {
    std::ifstream in(log_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string log_;
  pid_t pid_ = -1;
};

TEST(Chrony, ARealServerOnTheLoopbackIsTrusted) {
  const std::string program = FindChronyd();
  if (program.empty()) GTEST_SKIP() << "chronyd is not installed (the chrony package; scripts/setup installs it)";
  if (::geteuid() != 0) GTEST_SKIP() << "chronyd runs only as root";
  testsupport::TempDir dir;
  const uint16_t port = FreePort();
  ASSERT_NE(port, 0);
  Chronyd server(program, dir, port);

  // Until it has bound its port a request is refused at once, and for a moment after that it calls
  // itself unsynchronised (leap indicator 3) until its local reference is selected: ask again until
  // it gives an answer the client would take, for at most twenty seconds (a loaded machine is slow).
  bool answering = false;
  std::string lastRefusal;
  const auto giveUp = std::chrono::steady_clock::now() + 20s;
  while (!answering && server.Running() && std::chrono::steady_clock::now() < giveUp) {
    const auto request = Services::Sntp::Request(Services::Sntp::NewTransmitTimestamp(
        base::DateTime::FromUnixSeconds(std::chrono::duration_cast<std::chrono::seconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count())));
    const auto answer = net::Exchange("127.0.0.1", port, request, 200ms);
    answering = answer.Ok() && Services::Sntp::TransmitMilliseconds(answer.Value(), request, &lastRefusal).has_value();
    if (!answering) std::this_thread::sleep_for(50ms);
  }
  if (!server.Running()) GTEST_SKIP() << "chronyd could not run here: " << server.Log();
  ASSERT_TRUE(answering) << lastRefusal << "\n" << server.Log();

  engine::ManualClock clock{base::DateTime::FromCivil(2026, 6, 1, 12)};
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  engine::LogCapture logs;
  Services::TimeService service({"127.0.0.1", port, 2, 60});
  ASSERT_TRUE(service.IsCurrentTimeLoaded()) << [&] {
    std::string all;
    for (const auto& line : logs.Lines()) all += line.text + "\n";
    return all;
  }();
  // It serves the machine's clock.
  const auto machine = base::DateTime::FromUnixMilliseconds(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
  EXPECT_LT(std::abs((service.CurrentTime() - machine).TotalSeconds()), 5.0);
  EXPECT_FALSE(logs.Contains("Ignored a network-time"));
}

}  // namespace
