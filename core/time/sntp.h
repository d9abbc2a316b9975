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
  // All zero but the first byte, 0x1B: version 3, client mode.
  static std::array<uint8_t, kPacketSize> Request();
  // The transmit time of a server answer, in milliseconds since 1900-01-01 (the fraction rounded
  // down). An answer that is short, not from a server (mode 4), from an unsynchronised server
  // (stratum 0) or with a zero transmit time is refused with the reason: trusting it would put
  // "now" in 1900 and undo every journaled change.
  static std::optional<uint64_t> TransmitMilliseconds(std::span<const uint8_t> answer, std::string* why = nullptr);
  static base::DateTime FromNtpMilliseconds(uint64_t ms);
};

}  // namespace Services
