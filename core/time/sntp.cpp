/*
 * Builds a request and turns a server's answer into a time, without touching the network or
 * keeping state. A caller makes a transmit timestamp, puts it in a request, keeps that request and
 * hands it back with the answer, whose echoed copy ties the two together. The first check that
 * fails ends the reading and gives its reason.
 */
#include "core/time/sntp.h"

#include <algorithm>
#include <random>
#include <string>

namespace Services {
namespace {
// The caller must make sure that four bytes lie at `at`. Each byte is widened before the shift, as
// it would otherwise be shifted as a signed int. The bytes 00 00 01 02 read as 258.
uint32_t BigEndian32(std::span<const uint8_t> b, size_t at) {
  return (static_cast<uint32_t>(b[at]) << 24) | (static_cast<uint32_t>(b[at + 1]) << 16) |
         (static_cast<uint32_t>(b[at + 2]) << 8) | static_cast<uint32_t>(b[at + 3]);
}
constexpr int64_t kNtpToUnixSeconds = 2'208'988'800LL;  // 1900-01-01 to 1970-01-01
constexpr uint64_t kEraSeconds = 0x100000000ULL;         // one NTP era, 2^32 seconds
constexpr size_t kOriginate = 24;
constexpr size_t kTransmit = 40;
}  // namespace

std::array<uint8_t, Sntp::kPacketSize> Sntp::Request(uint64_t transmit) {
  std::array<uint8_t, kPacketSize> r{};
  r[0] = 0x1B;
  for (size_t i = 0; i < 8; ++i) r[kTransmit + i] = static_cast<uint8_t>(transmit >> (56 - 8 * i));
  return r;
}

uint64_t Sntp::NewTransmitTimestamp(base::DateTime deviceNow) {
  // The seconds wrap into the current era, as a server's do.
  const auto seconds = static_cast<uint32_t>(static_cast<uint64_t>(deviceNow.UnixSeconds() + kNtpToUnixSeconds));
  std::random_device random;
  return (uint64_t{seconds} << 32) | random();
}

std::optional<uint64_t> Sntp::TransmitMilliseconds(std::span<const uint8_t> a, std::span<const uint8_t> request,
                                                   std::string* why) {
  auto refuse = [&](std::string reason) -> std::optional<uint64_t> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // The length comes first because the later checks read up to byte 47. A first byte of 0x24 (bits
  // 00 100 100) passes the next three tests: mode 4, version 4, leap indicator 0.
  if (a.size() < kPacketSize) return refuse("answer shorter than 48 bytes");
  if ((a[0] & 0x07) != 4) return refuse("answer not in server mode");
  const int version = (a[0] >> 3) & 0x07;
  if (version != 3 && version != 4) return refuse("answer of version " + std::to_string(version));
  if ((a[0] >> 6) == 3) return refuse("answer with leap indicator 3 (server not synchronised)");
  if (a[1] == 0 || a[1] > 15) return refuse("answer with stratum " + std::to_string(a[1]));
  uint64_t seconds = BigEndian32(a, kTransmit);
  const uint64_t fraction = BigEndian32(a, kTransmit + 4);
  // Tested before the era step below, which would turn zero into a date in 2036 that passes the
  // release check.
  if (seconds == 0 && fraction == 0) return refuse("answer with a zero transmit time");
  if (request.size() < kPacketSize ||
      !std::equal(a.begin() + kOriginate, a.begin() + kOriginate + 8, request.begin() + kTransmit))
    return refuse("answer that does not echo our request");
  // RFC 4330: a seconds value with its top bit clear counts from 2036-02-07T06:28:16Z.
  if ((seconds & 0x80000000u) == 0) seconds += kEraSeconds;
  // A fraction of 0x80000000 is half a second and gives 500; both products fit in 64 bits.
  const uint64_t ms = seconds * 1000 + (fraction * 1000) / kEraSeconds;
  if (static_cast<int64_t>(seconds) - kNtpToUnixSeconds < kReleaseUnixSeconds)
    return refuse("answer before the game's release date (" + FromNtpMilliseconds(ms).ToIso8601() + ")");
  return ms;
}

base::DateTime Sntp::FromNtpMilliseconds(uint64_t ms) {
  return base::DateTime::FromUnixMilliseconds(static_cast<int64_t>(ms) - kNtpToUnixSeconds * 1000);
}

}  // namespace Services
