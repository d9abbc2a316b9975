/*
 * Checks the SNTP packet code on bytes alone, with no socket or server. One fixed request is
 * shared by the tests: answers are built as replies to it and passed to Sntp::TransmitMilliseconds
 * together with it, which yields milliseconds since 1900 or nothing plus a reason.
 * FromNtpMilliseconds then turns accepted values into dates. An answer built without that request
 * fails the echo check, whatever its time.
 */
#include <gtest/gtest.h>

#include "core/time/sntp.h"
#include "tests/support/udp_peer.h"

namespace {

using Services::Sntp;

const auto kRequest = Sntp::Request(0x0123456789ABCDEFULL);

std::vector<uint8_t> Answer(uint32_t seconds, uint32_t fraction = 0, uint8_t mode = 4, uint8_t stratum = 2) {
  return testsupport::SntpAnswer(kRequest, seconds, fraction, mode, stratum);
}

// The answer with its first byte's leap indicator and version replaced.
std::vector<uint8_t> WithHeader(std::vector<uint8_t> answer, int leap, int version) {
  // Two bits of leap indicator, three of version, three of mode. Leap 3 and version 4 over mode 4
  // give 192 + 32 + 4 = 0xE4; the mask keeps the mode the answer was built with.
  answer[0] = static_cast<uint8_t>((leap << 6) | (version << 3) | (answer[0] & 0x07));
  return answer;
}

TEST(Sntp, RequestIsVersionThreeClientModeWithItsTransmitTime) {
  const auto r = Sntp::Request(0x0123456789ABCDEFULL);
  EXPECT_EQ(r.size(), 48u);
  // 0x1B is leap 0, version 3 (3 << 3 = 24) and mode 3.
  EXPECT_EQ(r[0], 0x1B);
  for (size_t i = 1; i < 40; ++i) EXPECT_EQ(r[i], 0) << i;
  EXPECT_EQ(std::vector<uint8_t>(r.begin() + 40, r.end()),
            (std::vector<uint8_t>{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}));
  // The seconds are the device's, in the current era; the fraction is new every time.
  const base::DateTime now = base::DateTime::FromCivil(2026, 3, 2, 9);
  const uint64_t stamp = Sntp::NewTransmitTimestamp(now);
  EXPECT_EQ(stamp >> 32, static_cast<uint64_t>(now.UnixSeconds() + 2'208'988'800LL) & 0xFFFFFFFFu);
  // Both stamps come from the same `now`, so only the fraction can make them differ.
  EXPECT_NE(Sntp::NewTransmitTimestamp(now), stamp);
}

TEST(Sntp, TransmitTimeAndFractionRounding) {
  const uint32_t s = 3'976'000'000u;
  struct Case {
    uint32_t fraction;
    // Fractions round down: 0x00418938 is 4,294,968 / 2^32 s, just over 1 ms, and one unit less is
    // still 0 ms.
    uint64_t ms;
  } cases[] = {{0, 0}, {0x80000000u, 500}, {0xFFFFFFFFu, 999}, {0x00418938u, 1}, {0x00418937u, 0}};
  for (const Case& c : cases) {
    const auto ms = Sntp::TransmitMilliseconds(Answer(s, c.fraction), kRequest);
    ASSERT_TRUE(ms) << c.fraction;
    EXPECT_EQ(*ms, uint64_t{s} * 1000 + c.ms) << c.fraction;
  }
  // 1900 + 3,976,000,000 s is 2025-12-29T12:26:40Z.
  EXPECT_EQ(Sntp::FromNtpMilliseconds(uint64_t{s} * 1000).ToIso8601(), "2025-12-29T12:26:40Z");
}

TEST(Sntp, RefusesAnswersThatCantBeTrusted) {
  const uint32_t good = 3'976'000'000u;
  std::vector<uint8_t> shortAnswer = Answer(good);
  shortAnswer.resize(47);
  // The last second before the release date, in NTP seconds.
  const auto beforeRelease = static_cast<uint32_t>(Sntp::kReleaseUnixSeconds + 2'208'988'800LL - 1);
  // The all-zero packet breaks the version, stratum and time rules too, so its expected reason
  // also pins that the mode is checked before them.
  struct Case {
    const char* name;
    std::vector<uint8_t> answer;
    const char* why;
  } cases[] = {
      {"short", shortAnswer, "answer shorter than 48 bytes"},
      {"zero", std::vector<uint8_t>(48, 0), "answer not in server mode"},
      {"client mode", Answer(good, 0, 3), "answer not in server mode"},
      {"version 2", WithHeader(Answer(good), 0, 2), "answer of version 2"},
      {"version 5", WithHeader(Answer(good), 0, 5), "answer of version 5"},
      {"leap indicator 3", WithHeader(Answer(good), 3, 4), "answer with leap indicator 3 (server not synchronised)"},
      {"stratum 0", Answer(good, 0, 4, 0), "answer with stratum 0"},
      {"stratum 16", Answer(good, 0, 4, 16), "answer with stratum 16"},
      {"zero time", Answer(0, 0), "answer with a zero transmit time"},
      {"no echo", testsupport::SntpAnswer(good, 0), "answer that does not echo our request"},
      {"before the release", Answer(beforeRelease), "answer before the game's release date (2025-11-30T23:59:59Z)"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(Sntp::TransmitMilliseconds(c.answer, kRequest, &why)) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
  }
  // Version 4, the leap indicators 1 and 2, stratum 15 and the release date itself are fine.
  for (const auto& answer : {WithHeader(Answer(good), 1, 4), WithHeader(Answer(good), 2, 3), Answer(good, 0, 4, 15),
                             Answer(beforeRelease + 1)})
    EXPECT_TRUE(Sntp::TransmitMilliseconds(answer, kRequest));
}

TEST(Sntp, SecondsWithTheTopBitClearLieInTheNextEra) {
  // 3600 has its top bit clear, so it counts from 2^32 s after 1900, which is
  // 2036-02-07T06:28:16Z; one hour and a half second more give the expected date.
  const auto ms = Sntp::TransmitMilliseconds(Answer(3600, 0x80000000u), kRequest);
  ASSERT_TRUE(ms);
  EXPECT_EQ(Sntp::FromNtpMilliseconds(*ms).ToIso8601(), "2036-02-07T07:28:16.500000Z");
}

}  // namespace
