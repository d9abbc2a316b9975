#include "core/time/sntp.h"

namespace Services {
namespace {
uint32_t BigEndian32(std::span<const uint8_t> b, size_t at) {
  return (static_cast<uint32_t>(b[at]) << 24) | (static_cast<uint32_t>(b[at + 1]) << 16) |
         (static_cast<uint32_t>(b[at + 2]) << 8) | static_cast<uint32_t>(b[at + 3]);
}
constexpr int64_t kNtpToUnixSeconds = 2'208'988'800LL;  // 1900-01-01 to 1970-01-01
}  // namespace

std::array<uint8_t, Sntp::kPacketSize> Sntp::Request() {
  std::array<uint8_t, kPacketSize> r{};
  r[0] = 0x1B;
  return r;
}

std::optional<uint64_t> Sntp::TransmitMilliseconds(std::span<const uint8_t> a, std::string* why) {
  auto refuse = [&](const char* reason) -> std::optional<uint64_t> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (a.size() < kPacketSize) return refuse("answer shorter than 48 bytes");
  if ((a[0] & 0x07) != 4) return refuse("answer not in server mode");
  if (a[1] == 0) return refuse("answer with stratum 0");
  const uint64_t seconds = BigEndian32(a, 40);
  const uint64_t fraction = BigEndian32(a, 44);
  if (seconds == 0 && fraction == 0) return refuse("answer with a zero transmit time");
  return seconds * 1000 + (fraction * 1000) / 0x100000000ULL;
}

base::DateTime Sntp::FromNtpMilliseconds(uint64_t ms) {
  return base::DateTime::FromUnixMilliseconds(static_cast<int64_t>(ms) - kNtpToUnixSeconds * 1000);
}

}  // namespace Services
