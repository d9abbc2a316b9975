#pragma once
// Time streams on the frame loop: intervals, one-shot timers and every-frame ticks.
//
//   rx::Interval(1.0).Subscribe([&](int64_t tick) { ... }).AddTo(*this);  // dies with the behaviour
//
// Driving
//  - One Update-phase frame hook per engine (engine.h, step 7), installed on first use and
//    removed when the engine quits; a later engine gets its own.
//  - A subscription counts from the moment it is made and is first checked on the next frame,
//    so one made during a tick never fires in that same pass.
//  - Ticks count from 0. An interval first fires once a full period has passed.
//  - Scaled streams measure play time (Time::GameTimeAsDouble); unscaled ones measure real time
//    since start-up (Time::RealtimeSinceStartupAsDouble), which keeps counting while the game is
//    in the background.
//  - An interval fires at most once per frame and then re-arms a full period from that frame's
//    time. So after a long gap (the phone slept, the time scale was high) it fires once at the
//    next frame rather than in a burst for every missed period, like a timer polled by the loop.
//  - Disposing (from anywhere, a tick included) stops further calls at once. A subscription tied
//    to an object with AddTo is disposed when that object is destroyed, before any further tick.
//  - With no running engine (or after it has quit), Subscribe returns a disposed subscription.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace rx {

namespace detail {
enum class StreamKind { Interval, Timer, EveryUpdate };
struct SubState;
}

class CompositeDisposable;

// A shared handle to one subscription; copies refer to the same one. A default handle is disposed.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<detail::SubState> state) : state_(std::move(state)) {}

  void Dispose() const;
  // Disposed, completed (a timer that fired) or its owner object destroyed.
  bool IsDisposed() const;
  // Disposes the subscription when the object is destroyed.
  const Subscription& AddTo(const engine::Object& owner) const;
  // Hands the subscription to a bag that disposes it with the rest.
  const Subscription& AddTo(CompositeDisposable& bag) const;

 private:
  std::shared_ptr<detail::SubState> state_;
};

// Owns subscriptions and disposes them all on Dispose() or destruction.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  ~CompositeDisposable() { Dispose(); }
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;

  // Once this bag is disposed, anything added is disposed at once.
  void Add(Subscription s);
  // Disposes everything held; the bag stays usable.
  void Clear();
  // Disposes everything held and everything added later.
  void Dispose();
  bool IsDisposed() const { return disposed_; }
  size_t Count() const { return items_.size(); }

 private:
  std::vector<Subscription> items_;
  bool disposed_ = false;
};

// A description of a time stream; each Subscribe starts its own clock.
class Observable {
 public:
  // onCompleted runs after a timer's single tick; intervals and EveryUpdate never complete.
  Subscription Subscribe(std::function<void(int64_t tick)> onNext, std::function<void()> onCompleted = {}) const;

 private:
  friend Observable Interval(double, bool);
  friend Observable Timer(double, bool);
  friend Observable EveryUpdate();
  using Kind = detail::StreamKind;
  Observable(Kind kind, double seconds, bool unscaled) : kind_(kind), seconds_(seconds), unscaled_(unscaled) {}
  Kind kind_;
  double seconds_;
  bool unscaled_;
};

// Ticks every `seconds` (at most once a frame; 0 means every frame). A negative or NaN period is
// refused: Subscribe logs an error and returns a disposed subscription.
Observable Interval(double seconds, bool unscaled = false);
// Ticks once (tick 0) after `seconds`, then completes. Same refusal as Interval.
Observable Timer(double seconds, bool unscaled = false);
// Ticks every frame from the next one on.
Observable EveryUpdate();

}  // namespace rx
