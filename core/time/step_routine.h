#pragma once
// Work done in steps of game time, owned by a component: a step each time an interval of game
// time has passed since the last one (the interval is read anew as each wait begins, and at most
// one step falls in a poll, as a routine resumes at most once a frame), and the steps an absence
// is worth when the game comes back. The owner passes its clocks in and polls once a frame.
#include <cstdint>
#include <functional>

#include "platform/base/datetime.h"

namespace Services {

// floor(span / max(1 s, interval)), at most `cap`; a negative span (the clock was set back)
// and a non-finite interval count 0.
int64_t StepsOfAbsence(base::TimeSpan span, double intervalSeconds, int64_t cap);

class StepRoutine {
 public:
  // `gameSeconds`: the owner's game clock (it stands still while the game is paused);
  // `intervalSeconds`: the wait before each step; `step`: the work of one step.
  StepRoutine(std::function<double()> gameSeconds, std::function<double()> intervalSeconds,
              std::function<void()> step);

  // Begins the first wait now.
  void Start();
  // Performs the step whose wait has ended, if any, and begins the next wait.
  void Poll();
  bool IsRunning() const { return _running; }

 private:
  double CurrentInterval() const;

  std::function<double()> _gameSeconds;
  std::function<double()> _intervalSeconds;
  std::function<void()> _step;
  double _nextStepAt = 0;
  bool _running = false;
};

}  // namespace Services
