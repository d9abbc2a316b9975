#pragma once
// The network-time request and the reading of its answer.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/base/datetime.h"

namespace Services {

struct Sntp {
  static constexpr size_t kPacketSize = 48;
  // The day this version of the game was released, 2025-12-01 (Unix seconds): no true time lies
  // before it. Moved forward with each release; a fixed date, unlike the compiler's, keeps builds
  // alike and lets tests answer with fixed times.
  static constexpr int64_t kReleaseUnixSeconds = 1'764'547'200;

  // All zero but the first byte, 0x1B (version 3, client mode), and the transmit timestamp
  // `transmit` (NTP format: seconds since the era's start in the high 32 bits) at bytes 40 to 47,
  // which a server echoes as the originate timestamp of its answer.
  static std::array<uint8_t, kPacketSize> Request(uint64_t transmit);
  // A transmit timestamp for a request: the device's time, with a random fraction so that only an
  // answer to this very request echoes it.
  static uint64_t NewTransmitTimestamp(base::DateTime deviceNow);

  // The transmit time of a server's answer to `request`, in milliseconds since 1900-01-01 (the
  // fraction rounded down; a seconds value with its top bit clear lies in the era after
  // 2036-02-07). An answer that is short, not from a server (mode 4) of version 3 or 4, from an
  // unsynchronised server (leap indicator 3, stratum 0 or above 15), with a zero transmit time,
  // not echoing the request's transmit timestamp, or before the release date is refused with the
  // reason: trusting it would move "now" to where the answer says and pay or undo hours of income.
  static std::optional<uint64_t> TransmitMilliseconds(std::span<const uint8_t> answer,
                                                      std::span<const uint8_t> request, std::string* why = nullptr);
  static base::DateTime FromNtpMilliseconds(uint64_t ms);
};

}  // namespace Services
