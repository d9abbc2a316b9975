/*
 * Carries one UDP request through lookup, send and receive. Poll and PollFor both call Advance,
 * which resumes at step_ and falls through to the next step as soon as one is finished, so a
 * numeric host can get from lookup to waiting for the answer in one call. An exchange ends in Done
 * or through Fail; both release the socket and buffer, and the state then stays put until the next
 * Start.
 */
#include "platform/net/udp_exchange.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/net/deadline.h"

namespace net {

namespace {
constexpr size_t kMaxDatagram = 65535;  // the largest UDP payload IPv4 can carry, rounded up
}

void UdpExchange::Start(std::string_view host, uint16_t port, std::span<const uint8_t> request,
                        std::chrono::milliseconds timeout) {
  state_ = ExchangeState::Pending;
  step_ = Step::Lookup;
  host_ = std::string(host);
  port_ = port;
  // The request is copied, so the caller's bytes need not outlive this call.
  request_.assign(request.begin(), request.end());
  timeout_ = timeout;
  deadline_ = detail::DeadlineAfter(timeout);
  peer_.reset();
  socket_.reset();
  answer_.clear();
  error_ = {};
  lookup_ = PendingLookup::Start(host, port);
}

ExchangeState UdpExchange::Poll() { return Advance(detail::Clock::now()); }

ExchangeState UdpExchange::PollFor(std::chrono::milliseconds maxWait) {
  return Advance(detail::DeadlineAfter(maxWait));
}

ExchangeState UdpExchange::Advance(detail::Clock::time_point waitUntil) {
  if (state_ != ExchangeState::Pending) return state_;
  // Caps the wait at the exchange's own deadline, however long PollFor was asked to wait.
  waitUntil = std::min(waitUntil, deadline_);

  if (step_ == Step::Lookup) {
    // Poll passes the current time, which is no longer in the future here, so it takes the TryGet
    // branch and doesn't wait.
    const auto found = waitUntil > detail::Clock::now() ? lookup_.WaitUntil(waitUntil) : lookup_.TryGet();
    if (!found) {
      // Tested after looking for the answer, so one that is in by the deadline still counts.
      if (detail::Clock::now() < deadline_) return state_;
      return Fail(ErrorKind::TimedOut,
                  "lookup of '" + host_ + "' took longer than " + std::to_string(timeout_.count()) + " ms");
    }
    lookup_ = {};
    if (!found->Ok()) return Fail(found->Error().kind, found->Error().message);
    peer_ = found->Value();
    auto opened = UdpSocket::Open();
    if (!opened) return Fail(opened.Error().kind, opened.Error().message);
    socket_.emplace(std::move(opened).Value());
    if (!socket_->Connect(*peer_)) {
      return Fail(ErrorKind::SendFailed, "cannot connect to " + Target() + ": " + std::strerror(errno));
    }
    // The large receive buffer is held from here until the exchange ends, not while the name is
    // being looked up.
    buffer_.assign(kMaxDatagram, 0);
    step_ = Step::Send;
  }

  if (step_ == Step::Send) {
    const SendResult sent = socket_->Send(request_);
    if (sent.Refused()) return Fail(ErrorKind::Refused, Target() + " refused the request");
    if (sent.status == IoStatus::Error) {
      return Fail(ErrorKind::SendFailed, "cannot send to " + Target() + ": " + sent.Message());
    }
    if (sent.status == IoStatus::Ok) step_ = Step::Receive;  // on WouldBlock, try again next time
  }

  if (step_ == Step::Receive) {
    const int waitMs = detail::MillisecondsUntil(waitUntil);
    const RecvResult got = waitMs > 0 ? socket_->ReceiveFor(buffer_, std::chrono::milliseconds(waitMs))
                                      : socket_->TryReceive(buffer_);
    if (got.status == IoStatus::Ok) {
      // Keeps just the bytes received: a 48-byte datagram gives a 48-byte answer, and an empty
      // datagram gives an empty answer that still ends in Done.
      answer_.assign(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(got.bytes));
      buffer_ = {};
      socket_.reset();
      state_ = ExchangeState::Done;
      return state_;
    }
    if (got.Refused()) return Fail(ErrorKind::Refused, Target() + " refused the request (port unreachable)");
    if (got.status == IoStatus::Error) {
      return Fail(ErrorKind::ReceiveFailed, "error waiting for " + Target() + ": " + got.Message());
    }
  }

  // Reached when the send would block or no datagram has come yet; the exchange stays Pending
  // until the deadline.
  if (detail::Clock::now() < deadline_) return state_;
  return Fail(ErrorKind::TimedOut,
              "no answer from " + Target() + " within " + std::to_string(timeout_.count()) + " ms");
}

ExchangeState UdpExchange::Fail(ErrorKind kind, std::string message) {
  state_ = ExchangeState::Failed;
  error_ = {kind, std::move(message)};
  lookup_ = {};
  socket_.reset();
  buffer_ = {};
  return state_;
}

std::string UdpExchange::Target() const {
  const std::string named = host_ + ":" + std::to_string(port_);
  if (!peer_ || peer_->ToString() == named) return named;
  return named + " (" + peer_->ToString() + ")";
}

// Loops because a single PollFor can return Pending early, for example when the send would block.
Result<std::vector<uint8_t>> Exchange(std::string_view host, uint16_t port, std::span<const uint8_t> request,
                                      std::chrono::milliseconds timeout) {
  UdpExchange exchange;
  exchange.Start(host, port, request, timeout);
  // PollFor never waits past the exchange's own deadline, so this ends within `timeout`.
  while (exchange.PollFor(timeout) == ExchangeState::Pending) {
  }
  if (exchange.State() == ExchangeState::Done) return exchange.Answer();
  return exchange.Error();
}

}  // namespace net
