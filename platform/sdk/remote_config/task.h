#pragma once
// The outcome of an asynchronous call to a service stand-in, as the real services hand back a
// task: it completes on a later frame, on the main thread, with a result or an error text.
// Copies share one state; a routine waits for one with `co_await task`.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/rx/rx.h"

namespace sdk {

// What a faulted task's Result() throws; the text is the task's error.
class TaskError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the work of a call produced: a value, or an error text when it failed.
template <class T>
struct Outcome {
  T value{};
  std::string error;  // empty: success

  static Outcome Success(T v) { return {std::move(v), {}}; }
  static Outcome Failure(std::string why) { return {T{}, std::move(why)}; }
};

template <class T>
class Task {
 public:
  // Runs `work` on the frame loop once `delaySeconds` of real time have passed (never inside
  // this call: at the earliest on the next frame); its outcome completes the task. An infinite
  // delay never completes. Without a running engine the work never runs (rx logs why).
  static Task Later(double delaySeconds, std::function<Outcome<T>()> work) {
    Task task;
    rx::Timer(delaySeconds, /*unscaled=*/true)
        .Subscribe([state = task.state_, work = std::move(work)](int64_t) {
          state->outcome = work();
          state->done = true;
        });
    return task;
  }

  bool IsDone() const { return state_->done; }
  bool IsFaulted() const { return state_->done && !state_->outcome.error.empty(); }
  // Empty unless faulted.
  const std::string& Error() const { return state_->outcome.error; }
  // The value; throws TaskError when the task failed or has not completed yet.
  const T& Result() const {
    if (!state_->done) throw TaskError("the task has not completed");
    if (!state_->outcome.error.empty()) throw TaskError(state_->outcome.error);
    return state_->outcome.value;
  }

 private:
  struct State {
    bool done = false;
    Outcome<T> outcome;
  };
  Task() = default;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sdk
