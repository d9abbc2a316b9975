#pragma once
// Internal: turning caller time-outs into steady-clock deadlines without overflow.
#include <algorithm>
#include <chrono>

namespace net::detail {

using Clock = std::chrono::steady_clock;

// Negative time-outs mean "don't wait"; absurdly long ones are capped at a day so that
// now() + timeout can't overflow the clock's representation.
inline Clock::time_point DeadlineAfter(std::chrono::milliseconds timeout) {
  using std::chrono::milliseconds;
  const auto capped = std::clamp(timeout, milliseconds(0), milliseconds(std::chrono::hours(24)));
  return Clock::now() + capped;
}

// Whole milliseconds left until `deadline`, rounded up so a poll() never wakes just short of it.
inline int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace net::detail
