#pragma once
// IPv4 addresses and host-name lookup with a time-out.
//
// getaddrinfo() has no time-out of its own, so a name lookup runs on a detached worker thread and the
// caller waits only as long as it chooses. The worker shares its result slot with the caller through a
// shared_ptr, so an answer that arrives after the caller gave up is simply dropped.
#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/result.h"

namespace net {

// An IPv4 address and port, both kept in host byte order.
class Endpoint {
 public:
  constexpr Endpoint() = default;
  constexpr Endpoint(uint32_t address, uint16_t port) : address_(address), port_(port) {}

  // Dotted-quad text only ("127.0.0.1"); anything else is nullopt.
  static std::optional<Endpoint> ParseNumeric(std::string_view text, uint16_t port);
  static Endpoint FromSockaddr(const sockaddr_in& addr);

  constexpr uint32_t Address() const { return address_; }
  constexpr uint16_t Port() const { return port_; }
  sockaddr_in ToSockaddr() const;
  std::string ToString() const;  // "127.0.0.1:123"

  constexpr bool operator==(const Endpoint&) const = default;

 private:
  uint32_t address_ = 0;
  uint16_t port_ = 0;
};

// A name lookup in flight. Cheap to move; dropping it abandons the lookup safely.
class PendingLookup {
 public:
  PendingLookup() = default;  // no lookup: never ready

  // Numeric IPv4 text and names that can't resolve are answered at once, without a thread;
  // anything else starts a worker. Never blocks.
  static PendingLookup Start(std::string_view host, uint16_t port);

  // The answer, if it is in. Never waits.
  std::optional<Result<Endpoint>> TryGet() const;
  // Waits until the answer is in or `until` has passed.
  std::optional<Result<Endpoint>> WaitUntil(std::chrono::steady_clock::time_point until) const;

 private:
  struct Shared;
  explicit PendingLookup(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
  std::shared_ptr<Shared> shared_;
};

// Resolves `host` to its first IPv4 address, waiting at most `timeout` for the lookup.
Result<Endpoint> Resolve(std::string_view host, uint16_t port, std::chrono::milliseconds timeout);

}  // namespace net
