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

  base::Event<>& Tick() { return tick_; }
  base::Event<>& Complete() { return complete_; }
  base::DateTime StartTime() const { return startTime_; }
  base::DateTime EndTime() const { return _endTime; }
  base::TimeSpan Duration() const { return duration_; }
  base::TimeSpan TimeLeft() const { return timeLeft_; }
  bool Completed() const { return completed_; }
  void Stop();
  void Dispose() { Stop(); }

 private:
  base::TimeSpan ComputeTimeLeft() const;
  void OnTick();

  const std::function<base::DateTime()> _getCurrentTime;
  const base::DateTime _endTime;
  base::DateTime startTime_;
  base::TimeSpan duration_;
  base::TimeSpan timeLeft_;
  bool completed_ = false;
  bool _isStopped = false;
  rx::Subscription _timerSubscription;
  base::Event<> tick_;
  base::Event<> complete_;
};

}  // namespace Services
