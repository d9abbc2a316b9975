#pragma once
// Clocks are injected so that no game code reads the OS clock: the app uses SystemClock, tests
// a ManualClock they advance by hand.
#include "platform/base/datetime.h"

namespace engine {

class IClock {
 public:
  virtual ~IClock() = default;
  // The device's UTC wall clock; the player may move it.
  virtual base::DateTime UtcNow() const = 0;
  // Monotonic seconds that keep counting while the game is in the background (as a phone's
  // elapsed-realtime clock does); only differences are meaningful.
  virtual double MonotonicSeconds() const = 0;
  // Time moves only as the game is played, however fast its frames run (tests, --fast runs).
  virtual bool IsSimulated() const { return false; }
};

class SystemClock final : public IClock {
 public:
  base::DateTime UtcNow() const override;
  double MonotonicSeconds() const override;
};

// A clock the host can move forward by hand, as when the phone sleeps or the game is closed.
class AdvanceableClock : public IClock {
 public:
  // Both clocks move together, as real time passing.
  virtual void Advance(double seconds) = 0;
};

// The system clocks plus an offset that Advance() adds to.
class OffsetClock final : public AdvanceableClock {
 public:
  base::DateTime UtcNow() const override { return system_.UtcNow() + base::TimeSpan::FromSeconds(offset_); }
  double MonotonicSeconds() const override { return system_.MonotonicSeconds() + offset_; }
  void Advance(double seconds) override { offset_ += seconds; }

 private:
  SystemClock system_;
  double offset_ = 0;
};

// Time moves only when advanced: tests and --fast runs.
class ManualClock final : public AdvanceableClock {
 public:
  explicit ManualClock(base::DateTime start = base::DateTime::FromCivil(2026, 1, 1, 12)) : utc_(start) {}
  base::DateTime UtcNow() const override { return utc_; }
  double MonotonicSeconds() const override { return mono_; }
  bool IsSimulated() const override { return true; }

  void Advance(double seconds) override {
    utc_ += base::TimeSpan::FromSeconds(seconds);
    mono_ += seconds;
  }
  // Only the device clock moves, as when the player changes the phone's time.
  void SetUtc(base::DateTime t) { utc_ = t; }

 private:
  base::DateTime utc_;
  double mono_ = 1000.0;
};

}  // namespace engine
