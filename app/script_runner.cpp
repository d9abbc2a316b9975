/*
 * Parses a script into a list of actions, then plays that list against the game host. ParseScript
 * settles what the text alone can decide, so a mistake on the last line is reported before the
 * first action runs. Step relies on those checks and tests only what depends on the running game.
 * Run brings the game to its main scene, hands the actions to Step one by one and puts the line
 * number in front of its errors.
 */
#include "app/script_runner.h"

#include <sstream>

#include "host/interaction.h"
#include "platform/text/number_format.h"

namespace app {
namespace {

// The carriage return is trimmed too, so that a line ending in CR LF, split at the LF, leaves no
// stray character on its last word.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  const size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  // With no blank after the word, end is npos: the substr above then takes everything, but
  // substr(npos) here would throw, hence the separate case.
  rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
  return word;
}

}  // namespace

bool ParseScript(std::string_view source, std::vector<ScriptAction>& out, std::string& error) {
  out.clear();
  // Editors on some desktops save UTF-8 with a byte-order mark.
  if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
  int number = 0;
  while (!source.empty() || number == 0) {
    ++number;
    const size_t nl = source.find('\n');
    std::string_view line = source.substr(0, nl);
    source = nl == std::string_view::npos ? std::string_view() : source.substr(nl + 1);
    // Only a '#' with nothing but blanks before it starts a comment. In "type A/B #5" the '#'
    // stays part of the text.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos && Trim(line.substr(0, hash)).empty())
      line = {};
    std::string_view rest = Trim(line);
    if (rest.empty()) {
      if (source.empty()) break;
      continue;
    }
    ScriptAction a;
    a.line = number;
    a.verb = std::string(NextWord(rest));
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    auto seconds = [&](std::string_view w) {
      if (w.empty() || !text::TryParseDouble(w, a.number) || !(a.number >= 0) || a.number > 1e9)
        return fail("'" + a.verb + "' needs a number of seconds");
      return true;
    };
    if (a.verb == "tap") {
      a.path = std::string(NextWord(rest));
      if (a.path.empty()) return fail("'tap' needs an object path");
      a.number = 1;
      if (std::string_view n = NextWord(rest); !n.empty()) {
        int64_t count = 0;
        // The upper bound also serves Step, which casts the count from double back to int: a
        // million fits both exactly.
        if (!text::TryParseInt(n, count) || count < 1 || count > 1'000'000) return fail("'tap' count must be 1 or more");
        a.number = static_cast<double>(count);
      }
    } else if (a.verb == "click") {
      a.path = std::string(NextWord(rest));
      if (a.path.empty()) return fail("'click' needs an object path");
    } else if (a.verb == "type") {
      a.path = std::string(NextWord(rest));
      if (a.path.empty()) return fail("'type' needs an object path and a text");
      // The text is all that remains of the line, with its inner blanks kept: "type A/B two
      // words" gives "two  words". It may be empty.
      a.text = std::string(rest);
    } else if (a.verb == "wait" || a.verb == "advance-clock") {
      if (!seconds(NextWord(rest))) return false;
    } else if (a.verb == "screenshot") {
      a.text = std::string(rest);
      // The file name may contain blanks, so it takes the whole rest; without this reset the check
      // for leftovers below would refuse it.
      rest = {};
      if (a.text.empty()) return fail("'screenshot' needs a file name");
    } else if (a.verb == "dump") {
      a.path = std::string(NextWord(rest));
    } else if (a.verb == "network") {
      a.text = std::string(NextWord(rest));
      if (a.text != "on" && a.text != "off") return fail("'network' needs on or off");
    } else if (a.verb != "pause" && a.verb != "resume" && a.verb != "quit" && a.verb != "restart") {
      return fail("unknown action '" + a.verb + "'");
    }
    // For "type", rest still holds the text and is no leftover. For the others it must be used up:
    // "tap A/B 2 3" fails on '3'.
    if (a.verb != "type" && !Trim(rest).empty()) return fail("unexpected '" + std::string(rest) + "'");
    out.push_back(std::move(a));
  }
  return true;
}

bool ScriptRunner::Run(const std::vector<ScriptAction>& actions, std::string& error) {
  // A script plays the game, so it starts once the game is in its main scene. A stop signal ends
  // the script wherever it is, as closing the window ends play: that is no failure of the script.
  if (!host_.IsInMainScene() && host_.Running() && !host_.PlayUntilMainScene() && !host::StopRequested()) {
    error = "the game did not reach its main scene";
    return false;
  }
  for (const ScriptAction& a : actions) {
    // Tested before each action, so a stop skips the remaining ones and Run still returns true.
    if (host::StopRequested()) break;
    // After a quit only the clock and a restart make sense; anything else says the game is not running.
    if (!Step(a, error) && !host::StopRequested()) {
      error = "line " + std::to_string(a.line) + ": " + error;
      return false;
    }
  }
  return true;
}

bool ScriptRunner::Step(const ScriptAction& a, std::string& error) {
  // The order of the branches matters: restart, quit and advance-clock come before the Running()
  // test, so "quit", "advance-clock 60", "restart" works, while "quit", "wait 1" fails at that
  // test.
  if (a.verb == "restart") {
    host_.Restart();
    if (host_.PlayUntilMainScene()) return true;
    error = "the game did not reach its main scene after the restart";
    return false;
  }
  if (a.verb == "quit") {
    host_.Quit();
    return true;
  }
  if (a.verb == "advance-clock") {
    host_.AdvanceClock(a.number);
    return true;
  }
  if (!host_.Running()) {
    error = "the game is not running";
    return false;
  }
  if (a.verb == "wait") {
    host_.Play(a.number);
    return true;
  }
  if (a.verb == "network") {
    // As the phone's network coming and going, whatever the command line said.
    host_.Engine().SetReachabilityOverride(a.text == "on" ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                          : engine::NetworkReachability::NotReachable);
    return true;
  }
  if (a.verb == "pause") {
    host_.Pause();
    return true;
  }
  if (a.verb == "resume") {
    host_.Resume();
    return true;
  }
  if (a.verb == "screenshot") {
    if (!screenshot_) {
      error = "this run takes no screenshots";
      return false;
    }
    return screenshot_(a.text, error);
  }
  // Handled before the lookup below, which needs a path. A bare dump asks for whole trees, a dump
  // with a path for that object alone.
  if (a.verb == "dump" && a.path.empty()) {
    for (engine::Scene* s : host_.Engine().Scenes().LoadedScenes())
      for (auto& root : s->roots()) out_ << host::Describe(*root, true);
    return true;
  }
  engine::GameObject* target = host_.Find(a.path);
  if (!target) {
    error = "no object at '" + a.path + "'";
    return false;
  }
  if (a.verb == "dump") {
    out_ << host::Describe(*target, false);
    return true;
  }
  // Each action is followed by one frame, so each tap is its own press as a finger makes it.
  const int repeats = a.verb == "tap" ? static_cast<int>(a.number) : 1;
  // "tap A/B 3" makes three rounds of one tap and one frame. A failure ends the action at once,
  // and the rounds already played stay played.
  for (int i = 0; i < repeats; ++i) {
    const bool ok = a.verb == "click" ? host::Click(*target, error)
                    : a.verb == "type" ? host::Type(*target, a.text, error)
                                       : host::Tap(*target, error);
    if (!ok) return false;
    host_.PlayFrames(1);
  }
  return true;
}

}  // namespace app
