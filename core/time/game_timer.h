#pragma once
// A countdown to a fixed end time that ticks once a second and completes once.
#include <functional>

#include "platform/base/datetime.h"
#include "platform/base/event.h"
#include "platform/rx/rx.h"

namespace Services {

class GameTimer {
 public:
  // Throws std::invalid_argument naming "getCurrentTime" when no clock is given.
  GameTimer(base::DateTime endTime, std::function<base::DateTime()> getCurrentTime);
  ~GameTimer() { Dispose(); }
  GameTimer(const GameTimer&) = delete;
  GameTimer& operator=(const GameTimer&) = delete;

  base::Event<>& Tick() { return _tick; }
  base::Event<>& Complete() { return _complete; }
  base::DateTime StartTime() const { return _startTime; }
  base::DateTime EndTime() const { return _endTime; }
  base::TimeSpan Duration() const { return _duration; }
  base::TimeSpan TimeLeft() const { return _timeLeft; }
  bool Completed() const { return _completed; }
  void Stop();
  void Dispose() { Stop(); }

 private:
  base::TimeSpan ComputeTimeLeft() const;
  void OnTick();

  const std::function<base::DateTime()> _getCurrentTime;
  const base::DateTime _endTime;
  base::DateTime _startTime;
  base::TimeSpan _duration;
  base::TimeSpan _timeLeft;
  bool _completed = false;
  bool _isStopped = false;
  rx::Subscription _timerSubscription;
  base::Event<> _tick;
  base::Event<> _complete;
};

}  // namespace Services
