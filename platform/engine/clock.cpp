/*
 * Reads wall time from the system clock and elapsed seconds from a kernel clock.
 */
#include "platform/engine/clock.h"

#include <time.h>

#include <chrono>

namespace engine {

base::DateTime SystemClock::UtcNow() const { return base::DateTime::FromSystem(std::chrono::system_clock::now()); }

double SystemClock::MonotonicSeconds() const {
  timespec ts{};
  // CLOCK_BOOTTIME keeps counting through suspend, unlike CLOCK_MONOTONIC.
  if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) clock_gettime(CLOCK_MONOTONIC, &ts);
  // Joins both fields: 2 s and 500000000 ns give 2.5.
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace engine
