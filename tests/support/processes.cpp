/*
 * Starts and stops the child processes that tests need, with fork, exec and pipes. The X server
 * and the general child each send text back through a pipe, and the parent closes its own write
 * end so that a read can see the end of the output. Waits on the general child turn a number of
 * seconds into one deadline, which successive reads share. Destructors reap what is still running
 * and put changed environment variables back.
 */
#include "tests/support/processes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace testsupport {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

Deadline After(double seconds) {
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

int MillisecondsLeft(Deadline deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  // Clamped at zero because poll takes a negative time-out as no limit at all.
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

Xvfb::Xvfb() {
  int fds[2];
  // A plain pipe, without close-on-exec: Xvfb must inherit the write end, whose number it gets
  // through -displayfd.
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1200x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    // _exit skips the exit handlers and stream buffers copied from the parent, which exit would
    // run and flush a second time.
    _exit(127);
  }
  close(fds[1]);
  // Xvfb writes its display number once it accepts connections; give it two seconds.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, 2000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  // Reading "5" gives ":5"; reading nothing leaves the name empty.
  if (!number.empty()) display_ = ":" + number;
}

Xvfb::~Xvfb() {
  // After a failed pipe or fork pid_ is -1, and kill with -1 would signal every process it may
  // reach.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
  // The old value is copied, since setenv may invalidate the pointer from getenv. A variable that
  // was set but empty comes back as empty, not removed. The name is kept as a pointer, so its text
  // must outlive this object.
  if (const char* old = std::getenv(name)) old_ = old;
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    setenv(name_, old_->c_str(), 1);
  else
    unsetenv(name_);
}

TellTaleProgram::TellTaleProgram(const std::string& name) {
  const std::filesystem::path program = dir_.Path() / name;
  // The temporary stream closes at the end of the statement, so the script is complete before it
  // is made executable.
  std::ofstream(program) << "#!/bin/sh\ntouch '" << (dir_.Path() / "ran").string() << "'\nexit 1\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

std::string TellTaleProgram::SearchPath() const { return dir_.Path().string() + ":/usr/bin:/bin"; }

bool TellTaleProgram::Ran() const { return std::filesystem::exists(dir_.Path() / "ran"); }

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<EnvChange>& env) {
  // Everything the child needs is built here: between fork and exec only async-signal-safe
  // calls may run.
  std::vector<std::string> environment;
  // Inherited entries named in env are dropped first, then those with a value are added. With
  // DISPLAY=:0 inherited, a change to ":5" leaves one entry, DISPLAY=:5, and a change with no
  // value leaves none.
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    bool changed = false;
    for (const EnvChange& c : env) changed = changed || c.first == name;
    if (!changed) environment.push_back(entry);
  }
  for (const EnvChange& c : env)
    if (c.second) environment.push_back(c.first + "=" + *c.second);
  std::vector<char*> envp, argv{const_cast<char*>(program.c_str())};
  // These pointers lead into the strings of environment, which must not grow or change from here
  // on.
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    // The copies made by dup2 lack the close-on-exec flag, so the program keeps the pipe only as
    // its output and error, and the original descriptors close at exec.
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    execve(program.c_str(), argv.data(), envp.data());
    // A program that can't be run still counts as started, because the fork succeeded; Wait then
    // gives 127.
    _exit(127);
  }
  close(fds[1]);
  if (pid_ > 0)
    out_ = fds[0];
  else
    close(fds[0]);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) close(out_);
}

bool ChildProcess::ReadSome(double seconds) {
  if (out_ < 0) return false;
  pollfd p{out_, POLLIN, 0};
  // Zero seconds still takes output that is already there.
  if (poll(&p, 1, static_cast<int>(seconds * 1000)) <= 0) return false;
  char buffer[4096];
  const ssize_t n = read(out_, buffer, sizeof buffer);
  if (n <= 0) return false;
  output_.append(buffer, static_cast<size_t>(n));
  return true;
}

bool ChildProcess::WaitForOutput(std::string_view text, double seconds) {
  const Deadline deadline = After(seconds);
  // Searches everything read so far, so text that came earlier succeeds at once.
  while (output_.find(text) == std::string::npos)
    if (!ReadSome(MillisecondsLeft(deadline) / 1000.0)) return false;
  return true;
}

void ChildProcess::Signal(int signal) {
  if (pid_ > 0) kill(pid_, signal);
}

std::optional<int> ChildProcess::Wait(double seconds) {
  if (pid_ <= 0) return std::nullopt;
  const Deadline deadline = After(seconds);
  // The output ends when the child does.
  while (ReadSome(MillisecondsLeft(deadline) / 1000.0)) {
  }
  if (MillisecondsLeft(deadline) == 0) return std::nullopt;  // the destructor kills it
  int status = 0;
  waitpid(pid_, &status, 0);
  // Once reaped, the number may belong to another process; clearing it keeps Signal and the
  // destructor away from it.
  pid_ = -1;
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace testsupport
