#include "core/time/step_routine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Services {

int64_t StepsOfAbsence(base::TimeSpan span, double intervalSeconds, int64_t cap) {
  const double seconds = std::trunc(span.TotalSeconds());
  if (!(seconds > 0) || !std::isfinite(intervalSeconds) || cap <= 0) return 0;
  const double steps = std::floor(seconds / std::max(1.0, intervalSeconds));
  return steps >= static_cast<double>(cap) ? cap : static_cast<int64_t>(steps);
}

StepRoutine::StepRoutine(std::function<double()> gameSeconds, std::function<double()> intervalSeconds,
                         std::function<void()> step)
    : _gameSeconds(std::move(gameSeconds)), _intervalSeconds(std::move(intervalSeconds)), _step(std::move(step)) {}

double StepRoutine::CurrentInterval() const {
  const double interval = _intervalSeconds ? _intervalSeconds() : 0;
  return std::isfinite(interval) ? std::max(0.0, interval) : 0.0;
}

void StepRoutine::Start() {
  _running = true;
  _nextStepAt = _gameSeconds() + CurrentInterval();
}

void StepRoutine::Poll() {
  if (!_running) return;
  const double now = _gameSeconds();
  if (now < _nextStepAt) return;
  const double interval = CurrentInterval();
  // The next wait begins where this one ended, so the pace does not follow the frame rate; a
  // stall longer than a whole interval is not made up (the absence's steps are counted apart).
  const double from = now - _nextStepAt < interval ? _nextStepAt : now;
  _nextStepAt = from + interval;
  if (_step) _step();
}

}  // namespace Services
