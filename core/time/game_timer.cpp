/*
 * Each tick works out the time left anew from the clock passed in instead of counting down, so
 * late or missed ticks add no error.
 */
#include "core/time/game_timer.h"

#include <stdexcept>

namespace Services {

GameTimer::GameTimer(base::DateTime endTime, std::function<base::DateTime()> getCurrentTime)
    : _getCurrentTime(getCurrentTime ? std::move(getCurrentTime)
                                     : throw std::invalid_argument("getCurrentTime")),
      _endTime(endTime) {
  _startTime = _getCurrentTime();
  // An end time already past gives zero here, yet completion waits for the first tick, so the
  // creator can still subscribe to it.
  _duration = _timeLeft = ComputeTimeLeft();
  _timerSubscription = rx::Interval(1.0, /*unscaled=*/true).Subscribe([this](int64_t) { OnTick(); });
}

base::TimeSpan GameTimer::ComputeTimeLeft() const {
  const base::TimeSpan left = _endTime - _getCurrentTime();
  return left > base::TimeSpan::Zero() ? left : base::TimeSpan::Zero();
}

void GameTimer::OnTick() {
  if (_isStopped || _completed) return;
  _timeLeft = ComputeTimeLeft();
  _tick.Invoke();
  if (_timeLeft == base::TimeSpan::Zero()) {
    // Set before the event, so its listeners find the timer completed and stopped.
    _completed = true;
    Stop();
    _complete.Invoke();
  }
}

void GameTimer::Stop() {
  if (_isStopped) return;
  _isStopped = true;
  _timerSubscription.Dispose();
}

}  // namespace Services
