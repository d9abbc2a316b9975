#pragma once
// One UDP request and its answer, driven from the frame loop.
//
//   Start(host, port, request, timeout)   never blocks: the name lookup runs on a worker thread
//   Poll() once a frame                   never blocks: checks the lookup, sends, checks for the answer
//
// The time-out covers the whole exchange, lookup included, measured on the steady clock. The first
// datagram from the peer is the answer; checking that it makes sense is the caller's business.
// An exchange belongs to one thread; only the lookup worker runs elsewhere, and it touches nothing here.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/resolve.h"
#include "platform/net/result.h"
#include "platform/net/udp_socket.h"

namespace net {

enum class ExchangeState { Idle, Pending, Done, Failed };

class UdpExchange {
 public:
  UdpExchange() = default;

  // Begins a new exchange, abandoning any earlier one.
  void Start(std::string_view host, uint16_t port, std::span<const uint8_t> request,
             std::chrono::milliseconds timeout);
  // Advances the exchange as far as it can without waiting.
  ExchangeState Poll();
  // Like Poll, but may wait up to `maxWait` for the lookup or the answer. For start-up code only.
  ExchangeState PollFor(std::chrono::milliseconds maxWait);

  ExchangeState State() const { return state_; }
  const std::vector<uint8_t>& Answer() const { return answer_; }  // when Done
  const ::net::Error& Error() const { return error_; }             // when Failed
  const std::optional<Endpoint>& Peer() const { return peer_; }   // once the name is resolved

 private:
  enum class Step { Lookup, Send, Receive };
  ExchangeState Advance(std::chrono::steady_clock::time_point waitUntil);
  ExchangeState Fail(ErrorKind kind, std::string message);
  std::string Target() const;

  ExchangeState state_ = ExchangeState::Idle;
  Step step_ = Step::Lookup;
  std::string host_;
  uint16_t port_ = 0;
  std::vector<uint8_t> request_;
  std::chrono::milliseconds timeout_{0};
  std::chrono::steady_clock::time_point deadline_;
  PendingLookup lookup_;
  std::optional<Endpoint> peer_;
  std::optional<UdpSocket> socket_;
  std::vector<uint8_t> buffer_;
  std::vector<uint8_t> answer_;
  ::net::Error error_;
};

// Start + PollFor until the exchange ends, at most `timeout` in all. For the one start-up query.
Result<std::vector<uint8_t>> Exchange(std::string_view host, uint16_t port, std::span<const uint8_t> request,
                                      std::chrono::milliseconds timeout);

}  // namespace net
