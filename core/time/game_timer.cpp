#include "core/time/game_timer.h"

#include <stdexcept>

namespace Services {

GameTimer::GameTimer(base::DateTime endTime, std::function<base::DateTime()> getCurrentTime)
    : _getCurrentTime(getCurrentTime ? std::move(getCurrentTime)
                                     : throw std::invalid_argument("getCurrentTime")),
      _endTime(endTime) {
  startTime_ = _getCurrentTime();
  duration_ = timeLeft_ = ComputeTimeLeft();
  _timerSubscription = rx::Interval(1.0, /*unscaled=*/true).Subscribe([this](int64_t) { OnTick(); });
}

base::TimeSpan GameTimer::ComputeTimeLeft() const {
  const base::TimeSpan left = _endTime - _getCurrentTime();
  return left > base::TimeSpan::Zero() ? left : base::TimeSpan::Zero();
}

void GameTimer::OnTick() {
  if (_isStopped || completed_) return;
  timeLeft_ = ComputeTimeLeft();
  tick_.Invoke();
  if (timeLeft_ == base::TimeSpan::Zero()) {
    completed_ = true;
    Stop();
    complete_.Invoke();
  }
}

void GameTimer::Stop() {
  if (_isStopped) return;
  _isStopped = true;
  _timerSubscription.Dispose();
}

}  // namespace Services
