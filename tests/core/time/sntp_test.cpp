#include <gtest/gtest.h>

#include "core/time/sntp.h"
#include "tests/support/udp_peer.h"

namespace {

using Services::Sntp;

TEST(Sntp, RequestIsVersionThreeClientMode) {
  const auto r = Sntp::Request();
  EXPECT_EQ(r.size(), 48u);
  EXPECT_EQ(r[0], 0x1B);
  for (size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i], 0) << i;
}

TEST(Sntp, TransmitTimeAndFractionRounding) {
  const uint32_t s = 3'976'000'000u;
  struct Case {
    uint32_t fraction;
    uint64_t ms;
  } cases[] = {{0, 0}, {0x80000000u, 500}, {0xFFFFFFFFu, 999}, {0x00418938u, 1}, {0x00418937u, 0}};
  for (const Case& c : cases) {
    const auto ms = Sntp::TransmitMilliseconds(testsupport::SntpAnswer(s, c.fraction));
    ASSERT_TRUE(ms) << c.fraction;
    EXPECT_EQ(*ms, uint64_t{s} * 1000 + c.ms) << c.fraction;
  }
  // 1900 + 3,976,000,000 s is 2025-12-29T12:26:40Z.
  EXPECT_EQ(Sntp::FromNtpMilliseconds(uint64_t{s} * 1000).ToIso8601(), "2025-12-29T12:26:40Z");
}

TEST(Sntp, RefusesAnswersThatCantBeTrusted) {
  std::vector<uint8_t> shortAnswer = testsupport::SntpAnswer(3'976'000'000u, 0);
  shortAnswer.resize(47);
  struct Case {
    const char* name;
    std::vector<uint8_t> answer;
    const char* why;
  } cases[] = {
      {"short", shortAnswer, "answer shorter than 48 bytes"},
      {"zero", std::vector<uint8_t>(48, 0), "answer not in server mode"},
      {"client mode", testsupport::SntpAnswer(3'976'000'000u, 0, 3), "answer not in server mode"},
      {"stratum 0", testsupport::SntpAnswer(3'976'000'000u, 0, 4, 0), "answer with stratum 0"},
      {"zero time", testsupport::SntpAnswer(0, 0), "answer with a zero transmit time"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(Sntp::TransmitMilliseconds(c.answer, &why)) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
  }
}

}  // namespace
