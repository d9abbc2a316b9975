#pragma once
// Other processes for tests: an X server of the test's own, the environment changed for a
// scope, a stand-in that tells whether a program was started, and a program (such as the game's
// own binary) run with its arguments and environment, its output read as it comes and signals
// sent to it.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/harness.h"

namespace testsupport {

// An X server on a display it picks itself; stopped with the object. Display() is empty when
// it could not be started.
class Xvfb {
 public:
  Xvfb();
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Sets (or, with no value, removes) an environment variable for the scope, then puts back what
// was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A stand-in for the program `name`, in a folder of its own, that only leaves a mark when it runs:
// with SearchPath() as PATH, whether anything started the program.
class TellTaleProgram {
 public:
  explicit TellTaleProgram(const std::string& name);
  std::string SearchPath() const;  // its folder, then the system's
  bool Ran() const;

 private:
  TempDir dir_;
};

// A variable to set for a child process over this process's environment; no value removes it.
using EnvChange = std::pair<std::string, std::optional<std::string>>;

// A program run with its standard output and error read together through one pipe. A child
// still running when the object goes is killed.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::vector<EnvChange>& env = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // Reads output until it holds `text`; false when the child ends or `seconds` pass first.
  bool WaitForOutput(std::string_view text, double seconds);
  void Signal(int signal);
  // Reads to the end of the output and reaps the child: its exit status, or nothing when it was
  // ended by a signal or did not end within `seconds` (it is then killed).
  std::optional<int> Wait(double seconds);
  const std::string& Output() const { return output_; }

 private:
  // Reads what is there within `seconds`; false at the end of the output or on time-out.
  bool ReadSome(double seconds);
  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
};

}  // namespace testsupport
