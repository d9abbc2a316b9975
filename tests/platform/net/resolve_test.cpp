/*
 * Checks how host text becomes an IPv4 endpoint, from strict parsing of numeric addresses to name
 * lookups that finish on a worker. Endpoint takes and returns addresses and ports in host order,
 * and network order appears only in the sockaddr form. Resolve gives either an endpoint or an
 * error whose kind tells a failed lookup from a host without an IPv4 address.
 */
#include "platform/net/resolve.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono_literals;

TEST(Endpoint, ParsesOnlyDottedQuadsAndKeepsNetworkOrderAtTheEdge) {
  const auto ep = net::Endpoint::ParseNumeric("203.0.113.20", 123);
  ASSERT_TRUE(ep.has_value());
  // Each part is one byte, the first one highest: 203 is CB, 0 is 00, 113 is 71 and 20 is 14.
  EXPECT_EQ(ep->Address(), 0xCB007114u);
  EXPECT_EQ(ep->ToString(), "203.0.113.20:123");
  const sockaddr_in raw = ep->ToSockaddr();
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&raw.sin_addr)[0], 203);
  // Port 123 is 0x007B, so in network order the low byte comes second.
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&raw.sin_port)[1], 123);
  EXPECT_EQ(net::Endpoint::FromSockaddr(raw), *ep);

  // The whole text has to match: spaces are not trimmed, three parts are too few and 256 doesn't
  // fit a byte.
  for (const char* text : {"", "1.2.3", "256.0.0.1", " 1.2.3.4", "1.2.3.4 ", "::1", "host"}) {
    EXPECT_FALSE(net::Endpoint::ParseNumeric(text, 1).has_value()) << text;
  }
}

struct ResolveCase {
  const char* host;
  std::optional<net::ErrorKind> failure;  // nullopt: resolves to 127.0.0.1
};

class ResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveTest, ResolvesIpv4OrFailsWithReason) {
  const ResolveCase& c = GetParam();
  const auto result = net::Resolve(c.host, 4242, 10s);
  if (!c.failure) {
    ASSERT_TRUE(result.Ok()) << result.Error().message;
    EXPECT_EQ(result.Value(), net::Endpoint(0x7F000001, 4242));
  } else {
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().kind, *c.failure) << result.Error().message;
    EXPECT_FALSE(result.Error().message.empty());
  }
}

// IPv6 literals are valid addresses with no IPv4 form, hence NoAddress. Names under .invalid are
// reserved never to exist, and neither upper case nor a trailing dot changes that.
INSTANTIATE_TEST_SUITE_P(
    Hosts, ResolveTest,
    ::testing::Values(ResolveCase{"127.0.0.1", std::nullopt},
                      ResolveCase{"localhost", std::nullopt},  // through the lookup worker
                      ResolveCase{"::1", net::ErrorKind::NoAddress},
                      ResolveCase{"fe80::1%lo", net::ErrorKind::NoAddress},
                      ResolveCase{"time.nowhere.invalid", net::ErrorKind::LookupFailed},
                      ResolveCase{"NOWHERE.Invalid.", net::ErrorKind::LookupFailed},
                      ResolveCase{"", net::ErrorKind::LookupFailed},
                      ResolveCase{"bad host", net::ErrorKind::LookupFailed},
                      ResolveCase{"a..b", net::ErrorKind::LookupFailed}));

TEST(PendingLookup, AnAbandonedLookupFinishesSafely) {
  // The worker outlives its caller here; under the sanitizers this catches it touching freed state.
  { const auto dropped = net::PendingLookup::Start("localhost", 1); }
  const auto kept = net::PendingLookup::Start("localhost", 2);
  const auto answer = kept.WaitUntil(std::chrono::steady_clock::now() + 10s);
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->Ok());
  // A default-constructed lookup was never started, so it has no answer to give.
  EXPECT_FALSE(net::PendingLookup().TryGet().has_value());
}

}  // namespace
