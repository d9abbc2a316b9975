/*
 * Converts IPv4 endpoints between text, sockaddr_in and host byte order, and resolves host names
 * without holding up the caller. Start first tries the answers that need no resolver and puts them
 * straight into the shared slot; otherwise a detached worker runs LookUp and fills the slot under
 * the mutex. TryGet and WaitUntil hand out copies of the slot, so asking twice gives the same
 * answer. Resolve is the blocking form, built from Start and WaitUntil.
 */
#include "platform/net/resolve.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/net/deadline.h"

namespace net {

std::optional<Endpoint> Endpoint::ParseNumeric(std::string_view text, uint16_t port) {
  // inet_pton wants a terminated string; anything longer than "255.255.255.255" isn't a dotted quad.
  char buf[INET_ADDRSTRLEN];
  // INET_ADDRSTRLEN is 16, so at most 15 characters pass and the terminator still fits in buf.
  if (text.empty() || text.size() >= sizeof buf) return std::nullopt;
  std::memcpy(buf, text.data(), text.size());
  buf[text.size()] = '\0';
  in_addr addr{};
  if (inet_pton(AF_INET, buf, &addr) != 1) return std::nullopt;
  return Endpoint(ntohl(addr.s_addr), port);
}

Endpoint Endpoint::FromSockaddr(const sockaddr_in& addr) {
  return Endpoint(ntohl(addr.sin_addr.s_addr), ntohs(addr.sin_port));
}

sockaddr_in Endpoint::ToSockaddr() const {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port_);
  addr.sin_addr.s_addr = htonl(address_);
  return addr;
}

std::string Endpoint::ToString() const {
  const in_addr addr{htonl(address_)};
  char buf[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &addr, buf, sizeof buf);
  return std::string(buf) + ':' + std::to_string(port_);
}

// The slot shared by caller and worker. The result goes from empty to set once; when a worker is
// running, the mutex guards it and ready announces it.
struct PendingLookup::Shared {
  std::mutex mutex;
  std::condition_variable ready;
  std::optional<Result<Endpoint>> result;
};

namespace {

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Answers that need no resolver: malformed names, IPv6 literals, and names under the reserved
// "invalid" top-level domain, which RFC 6761 asks resolver libraries to refuse at once.
std::optional<Error> RejectLocally(std::string_view host) {
  const std::string shown(host);
  if (host.find(':') != std::string_view::npos) {
    return Error{ErrorKind::NoAddress, "'" + shown + "' is an IPv6 address; only IPv4 is supported"};
  }
  std::string_view name = host;
  // One closing dot marks a fully qualified name and is dropped; a second one stays and makes an
  // empty label.
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);
  const Error malformed{ErrorKind::LookupFailed, "bad host name '" + shown + "'"};
  // 253 characters for the name and 63 for a label are the limits of DNS.
  if (name.empty() || name.size() > 253) return malformed;
  std::string_view lastLabel;
  // The test is <= so that an empty last label is seen too: "a.." is cut to "a.", the label "a"
  // moves start to 2, which equals the size, and the empty label found there is malformed. For
  // "a.b" start ends at 4 and the loop stops.
  for (size_t start = 0; start <= name.size();) {
    size_t end = name.find('.', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view label = name.substr(start, end - start);
    bool valid = !label.empty() && label.size() <= 63;
    for (char c : label) valid = valid && IsNameChar(c);
    if (!valid) return malformed;
    lastLabel = label;
    start = end + 1;
  }
  if (EqualsIgnoreCase(lastLabel, "invalid")) {
    return Error{ErrorKind::LookupFailed, "cannot resolve '" + shown + "': reserved invalid domain"};
  }
  return std::nullopt;
}

Result<Endpoint> LookUp(const std::string& host, uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  // Naming one socket type keeps the resolver from listing the same address once per type.
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* list = nullptr;
  const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &list);
  if (rc != 0) {
    // Tells a name that exists without an IPv4 address from one that failed to resolve. EAI_NODATA
    // is not defined on all platforms, hence the guard.
    bool noAddress = rc == EAI_ADDRFAMILY;
#ifdef EAI_NODATA
    noAddress = noAddress || rc == EAI_NODATA;
#endif
    return Error{noAddress ? ErrorKind::NoAddress : ErrorKind::LookupFailed,
                 "cannot resolve '" + host + "': " + gai_strerror(rc)};
  }
  std::optional<Endpoint> found;
  for (const addrinfo* p = list; p != nullptr && !found; p = p->ai_next) {
    if (p->ai_family != AF_INET || p->ai_addrlen < sizeof(sockaddr_in)) continue;
    sockaddr_in addr;
    // Copied rather than read through a cast pointer, which avoids alignment and aliasing trouble;
    // the length was checked just above.
    std::memcpy(&addr, p->ai_addr, sizeof addr);
    found = Endpoint(ntohl(addr.sin_addr.s_addr), port);
  }
  freeaddrinfo(list);
  if (!found) return Error{ErrorKind::NoAddress, "'" + host + "' has no IPv4 address"};
  return *found;
}

}  // namespace

PendingLookup PendingLookup::Start(std::string_view host, uint16_t port) {
  auto shared = std::make_shared<Shared>();
  if (auto numeric = Endpoint::ParseNumeric(host, port)) {
    shared->result = *numeric;
    return PendingLookup(std::move(shared));
  }
  if (auto rejected = RejectLocally(host)) {
    shared->result = std::move(*rejected);
    return PendingLookup(std::move(shared));
  }
  try {
    // The worker owns its own reference to the result slot and its own copy of the name, so it
    // touches nothing of the caller's if the caller has moved on.
    std::thread([shared, name = std::string(host), port] {
      // Runs outside the lock, so TryGet isn't held up while the resolver works.
      Result<Endpoint> answer = LookUp(name, port);
      {
        std::lock_guard lock(shared->mutex);
        shared->result = std::move(answer);
      }
      shared->ready.notify_all();
    }).detach();
  } catch (const std::system_error& e) {
    // The thread could not be created, so nothing else uses the slot and the failure becomes an
    // ordinary answer.
    shared->result = Error{ErrorKind::LookupFailed, std::string("cannot start name lookup: ") + e.what()};
  }
  return PendingLookup(std::move(shared));
}

std::optional<Result<Endpoint>> PendingLookup::TryGet() const {
  if (!shared_) return std::nullopt;
  std::lock_guard lock(shared_->mutex);
  return shared_->result;
}

std::optional<Result<Endpoint>> PendingLookup::WaitUntil(std::chrono::steady_clock::time_point until) const {
  if (!shared_) return std::nullopt;
  std::unique_lock lock(shared_->mutex);
  // The predicate covers an answer that came before the wait began as well as spurious wake-ups.
  // If `until` has passed, the slot is returned as it is, perhaps empty.
  shared_->ready.wait_until(lock, until, [this] { return shared_->result.has_value(); });
  return shared_->result;
}

Result<Endpoint> Resolve(std::string_view host, uint16_t port, std::chrono::milliseconds timeout) {
  const PendingLookup lookup = PendingLookup::Start(host, port);
  // A numeric host succeeds even with a time-out of zero, because Start has filled the slot
  // already.
  if (auto answer = lookup.WaitUntil(detail::DeadlineAfter(timeout))) return *answer;
  return Error{ErrorKind::TimedOut, "lookup of '" + std::string(host) + "' took longer than " +
                                        std::to_string(timeout.count()) + " ms"};
}

}  // namespace net
