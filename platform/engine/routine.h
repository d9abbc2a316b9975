#pragma once
// Timed routines as C++20 coroutines. A function returning Routine may co_await:
//   WaitForSeconds{s}          play time (scaled by the time scale)
//   WaitForSecondsRealtime{s}  real time since start-up (keeps counting in the background)
//   WaitUntil{pred} / WaitWhile{pred}   checked once a frame
//   NextFrame{} / WaitFrames{n}
//   another Routine            runs it at once, resumes when it has finished
//   anything with IsDone()     an async operation, a tween...: checked once a frame
// No wait completes in the frame it began; every wait is checked in the routine phase of the
// frame (see engine.h).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineState;

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};
struct NextFrame {};
struct WaitFrames {
  int frames;
};

template <class T>
concept Completable = requires(const T& t) {
  { t.IsDone() } -> std::convertible_to<bool>;
};

struct Wait {
  enum class Kind : uint8_t { None, Frames, Scaled, Realtime, Predicate, Child };
  Kind kind = Kind::None;
  int64_t beganFrame = 0;
  int64_t untilFrame = 0;
  double until = 0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> child;
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Suspend {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    struct MaybeSuspend {
      bool suspend;
      bool await_ready() const noexcept { return !suspend; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Suspend await_transform(WaitForSeconds w);
    Suspend await_transform(WaitForSecondsRealtime w);
    Suspend await_transform(WaitUntil w);
    Suspend await_transform(WaitWhile w);
    Suspend await_transform(NextFrame);
    Suspend await_transform(WaitFrames w);
    MaybeSuspend await_transform(Routine child);
    template <Completable T>
    Suspend await_transform(T op) {
      return Predicate([op = std::move(op)] { return static_cast<bool>(op.IsDone()); });
    }

   private:
    Suspend Predicate(std::function<bool()> p);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, nullptr); }
  bool Valid() const { return static_cast<bool>(h_); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_ = nullptr;
};

// A started routine, as StartCoroutine returns it; a weak handle that can stop it.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RoutineState> state_;
};

// Starts a routine owned by any object whose life token is given (for plain services); it
// stops when the token expires. Behaviours use Behaviour::StartCoroutine.
Coroutine StartRoutine(Routine routine, std::weak_ptr<const void> ownerToken);

}  // namespace engine
