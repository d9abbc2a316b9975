#pragma once
// Automated play from a text file, one action a line ('#' starts a comment):
//   tap PATH [N]   click PATH   type PATH TEXT   wait SECONDS   advance-clock SECONDS
//   pause   resume   quit   restart   dump [PATH]   screenshot FILE
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/game_host.h"

namespace app {

struct ScriptAction {
  int line = 0;
  std::string verb;
  std::string path;
  std::string text;  // the text of "type", the file of "screenshot"
  double number = 0;  // seconds, or the count of "tap"
};

// Checks the whole script first; an unknown action or a bad argument names its line.
bool ParseScript(std::string_view source, std::vector<ScriptAction>& out, std::string& error);

class ScriptRunner {
 public:
  // Takes a picture of the screen as it is into the file; false with the reason.
  using Screenshot = std::function<bool(const std::string& file, std::string& error)>;

  // Without a screenshot function, "screenshot" fails.
  ScriptRunner(host::GameHost& host, std::ostream& out, Screenshot screenshot = {})
      : host_(host), out_(out), screenshot_(std::move(screenshot)) {}
  // Runs the actions in order; false with a message naming the line when one fails.
  bool Run(const std::vector<ScriptAction>& actions, std::string& error);

 private:
  bool Step(const ScriptAction& a, std::string& error);
  host::GameHost& host_;
  std::ostream& out_;
  Screenshot screenshot_;
};

}  // namespace app
