/*
 * Runs the UDP socket, the polled exchange on top of it and the blocking helper against peers on
 * the loopback address. A peer with the Echo handler answers each request, while one without a
 * handler stays silent and lets time-outs be tested. An exchange goes from Idle through Pending to
 * Done or Failed, and it moves on only as the caller keeps polling. The last test checks the SNTP
 * packet built by the test support code itself.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/net/udp_exchange.h"
#include "platform/net/udp_socket.h"
#include "tests/support/udp_peer.h"

namespace {

using namespace std::chrono_literals;
using net::ErrorKind;
using net::ExchangeState;

// Zero bytes inside and at the second place would cut the request short if it were ever handled as
// a C string.
const std::vector<uint8_t> kRequest = {0x1B, 0x00, 0xFF, 0x7F, 0x00, 0x80};

// Answers with a marker byte followed by the request, so both directions are checked byte for byte.
std::optional<std::vector<uint8_t>> Echo(std::span<const uint8_t> request) {
  std::vector<uint8_t> out{0xA5};
  out.insert(out.end(), request.begin(), request.end());
  return out;
}

// Can dereference without a check because Echo returns a value for every request.
std::vector<uint8_t> Echoed(const std::vector<uint8_t>& request) { return *Echo(request); }

// A port on 127.0.0.1 with nobody listening: bound once to learn it, then released.
uint16_t ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  // Zeroed, so the port is 0 and bind lets the system pick a free one.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  // Overwrites addr with the port that was picked; it has to run before the socket is closed.
  EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// The frame loop: Poll until the exchange settles.
ExchangeState PollUntilSettled(net::UdpExchange& exchange) {
  // Has no limit of its own: it ends only when the exchange leaves Pending, so it relies on the
  // time-out given to Start.
  ExchangeState state;
  while ((state = exchange.Poll()) == ExchangeState::Pending) std::this_thread::yield();
  return state;
}

TEST(UdpSocket, SendsReceivesAndReportsNothingYetWithoutWaiting) {
  testsupport::UdpPeer peer;
  auto opened = net::UdpSocket::Open();
  ASSERT_TRUE(opened.Ok()) << opened.Error().message;
  net::UdpSocket socket = std::move(opened).Value();
  ASSERT_TRUE(socket.Connect(net::Endpoint(0x7F000001, peer.Port())));

  std::vector<uint8_t> buffer(64);
  // Nothing has been sent yet, so the socket must report that at once and not wait.
  EXPECT_EQ(socket.TryReceive(buffer).status, net::IoStatus::WouldBlock);

  // Set before the send, so that the request already finds a handler.
  peer.SetHandler(Echo);
  const net::SendResult sent = socket.Send(kRequest);
  ASSERT_EQ(sent.status, net::IoStatus::Ok) << sent.Message();
  EXPECT_EQ(sent.bytes, kRequest.size());
  const net::RecvResult got = socket.ReceiveFor(buffer, 10s);
  ASSERT_EQ(got.status, net::IoStatus::Ok) << got.Message();
  // Cuts the 64-byte buffer to what arrived, here the marker and the six request bytes.
  buffer.resize(got.bytes);
  EXPECT_EQ(buffer, Echoed(kRequest));

  net::UdpSocket moved = std::move(socket);
  EXPECT_FALSE(socket.IsOpen());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
  EXPECT_EQ(socket.Send(kRequest).status, net::IoStatus::Error);
  EXPECT_TRUE(moved.IsOpen());
}

TEST(UdpSocket, ClosedPortIsRefused) {
  auto socket = net::UdpSocket::Open();
  ASSERT_TRUE(socket.Ok());
  // The socket has to be connected for the system to report a closed port back to it.
  ASSERT_TRUE(socket.Value().Connect(net::Endpoint(0x7F000001, ClosedPort())));
  // The send itself succeeds, because the refusal comes back only afterwards and shows up in the
  // receive.
  ASSERT_EQ(socket.Value().Send(kRequest).status, net::IoStatus::Ok);
  std::vector<uint8_t> buffer(64);
  const net::RecvResult got = socket.Value().ReceiveFor(buffer, 10s);
  EXPECT_TRUE(got.Refused()) << got.Message();
}

class UdpExchangeHosts : public ::testing::TestWithParam<const char*> {};

TEST_P(UdpExchangeHosts, RequestGetsItsAnswerIntact) {
  testsupport::UdpPeer peer(Echo);
  net::UdpExchange exchange;
  EXPECT_EQ(exchange.Poll(), ExchangeState::Idle);
  exchange.Start(GetParam(), peer.Port(), kRequest, 10s);
  EXPECT_EQ(exchange.State(), ExchangeState::Pending);

  ASSERT_EQ(PollUntilSettled(exchange), ExchangeState::Done) << exchange.Error().message;
  EXPECT_EQ(exchange.Answer(), Echoed(kRequest));
  EXPECT_EQ(exchange.Peer(), net::Endpoint(0x7F000001, peer.Port()));
  // The exchange was polled many times, yet the request went out only once.
  EXPECT_EQ(peer.RequestCount(), 1);
  // Polling a settled exchange changes nothing, so a frame loop may go on calling it.
  EXPECT_EQ(exchange.Poll(), ExchangeState::Done);
}

// The numeric address and the name must end at the same peer; the name adds a lookup before the
// send.
INSTANTIATE_TEST_SUITE_P(Loopback, UdpExchangeHosts, ::testing::Values("127.0.0.1", "localhost"));

TEST(UdpExchange, SilentPeerTimesOutWhilePollKeepsReturning) {
  // Has no handler, so the request gets no answer and only the time-out can end the exchange.
  testsupport::UdpPeer peer;
  net::UdpExchange exchange;
  exchange.Start("127.0.0.1", peer.Port(), kRequest, 500ms);
  // A Poll that waited for the answer would only come back once the time-out had already passed.
  EXPECT_EQ(exchange.Poll(), ExchangeState::Pending);
  ASSERT_EQ(PollUntilSettled(exchange), ExchangeState::Failed);
  EXPECT_EQ(exchange.Error().kind, ErrorKind::TimedOut) << exchange.Error().message;
  EXPECT_TRUE(exchange.Answer().empty());
}

TEST(UdpExchange, ClosedPortIsRefusedOrTimesOut) {
  net::UdpExchange exchange;
  exchange.Start("127.0.0.1", ClosedPort(), kRequest, 2s);
  ASSERT_EQ(PollUntilSettled(exchange), ExchangeState::Failed);
  // Either ending is accepted, since it depends on whether the system's report of the closed port
  // arrives before the time-out.
  EXPECT_TRUE(exchange.Error().kind == ErrorKind::Refused || exchange.Error().kind == ErrorKind::TimedOut)
      << exchange.Error().message;
}

struct BadHostCase {
  const char* host;
  ErrorKind kind;
};

class UdpExchangeBadHosts : public ::testing::TestWithParam<BadHostCase> {};

TEST_P(UdpExchangeBadHosts, FailsBeforeSendingAnything) {
  // This peer would answer, so a failure can only come from the host text.
  testsupport::UdpPeer peer(Echo);
  net::UdpExchange exchange;
  exchange.Start(GetParam().host, peer.Port(), kRequest, 10s);
  ASSERT_EQ(PollUntilSettled(exchange), ExchangeState::Failed);
  EXPECT_EQ(exchange.Error().kind, GetParam().kind) << exchange.Error().message;
  // No address was ever found, so there is no peer to name.
  EXPECT_FALSE(exchange.Peer().has_value());
}

INSTANTIATE_TEST_SUITE_P(Hosts, UdpExchangeBadHosts,
                         ::testing::Values(BadHostCase{"time.nowhere.invalid", ErrorKind::LookupFailed},
                                           BadHostCase{"::1", ErrorKind::NoAddress}));

TEST(UdpExchange, RestartAbandonsTheEarlierExchange) {
  testsupport::UdpPeer silent;
  testsupport::UdpPeer answering(Echo);
  net::UdpExchange exchange;
  exchange.Start("localhost", silent.Port(), kRequest, 10s);  // its lookup is still on the worker
  exchange.Start("127.0.0.1", answering.Port(), kRequest, 10s);
  ASSERT_EQ(PollUntilSettled(exchange), ExchangeState::Done) << exchange.Error().message;
  EXPECT_EQ(exchange.Answer(), Echoed(kRequest));
  // The first exchange was replaced before it sent anything, so its finished lookup must not set
  // off a late send.
  EXPECT_EQ(silent.RequestCount(), 0);
}

TEST(Exchange, BlockingHelperReturnsAnswerOrReason) {
  testsupport::UdpPeer peer(Echo);
  const auto answered = net::Exchange("localhost", peer.Port(), kRequest, 10s);
  ASSERT_TRUE(answered.Ok()) << answered.Error().message;
  EXPECT_EQ(answered.Value(), Echoed(kRequest));

  // Removes the handler, turning the same peer silent for the second call.
  peer.SetHandler({});
  const auto unanswered = net::Exchange("127.0.0.1", peer.Port(), kRequest, 300ms);
  ASSERT_FALSE(unanswered.Ok());
  EXPECT_EQ(unanswered.Error().kind, ErrorKind::TimedOut);
  // Both requests arrived, which shows that the second failed for lack of an answer and not
  // because it was never sent.
  EXPECT_EQ(peer.RequestCount(), 2);
}

TEST(SntpAnswer, LaysOutAVersion3ServerPacket) {
  const std::vector<uint8_t> packet = testsupport::SntpAnswer(0xE1234567, 0x80000001);
  ASSERT_EQ(packet.size(), 48u);
  EXPECT_EQ(packet[0], 0x1C);  // leap 0, version 3, mode 4
  EXPECT_EQ(packet[1], 2);
  // The last eight bytes are the transmit time, with the seconds first, then the fraction, each
  // with its highest byte first.
  const std::vector<uint8_t> transmit(packet.begin() + 40, packet.end());
  EXPECT_EQ(transmit, (std::vector<uint8_t>{0xE1, 0x23, 0x45, 0x67, 0x80, 0x00, 0x00, 0x01}));
  const std::vector<uint8_t> other = testsupport::SntpAnswer(1, 0, 5, 1);
  // The low three bits hold the mode: with 5 in place of 4, 0x1C becomes 0x1D. The last argument
  // goes into the second byte, which was 2 by default.
  EXPECT_EQ(other[0], 0x1D);
  EXPECT_EQ(other[1], 1);
}

}  // namespace
