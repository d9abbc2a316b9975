#pragma once
// Error-carrying return values for the network layer: every call reports failure as a value, never by
// throwing, so a missing network can't take the game down.
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace net {

enum class ErrorKind {
  LookupFailed,   // the name could not be resolved (unknown host, bad name, resolver error)
  NoAddress,      // the name exists but has no IPv4 address (IPv6 addresses are not supported)
  SocketFailed,   // no socket could be opened
  SendFailed,     // the request could not be sent
  Refused,        // the peer answered with "port unreachable"
  ReceiveFailed,  // the socket reported an error while waiting for the answer
  TimedOut,       // nothing (or no name) arrived within the time allowed
};

const char* ToString(ErrorKind kind);

struct Error {
  ErrorKind kind = ErrorKind::LookupFailed;
  std::string message;
};

template <typename T>
class Result {
 public:
  // Implicit, so a function can simply `return value;` or `return Error{...};`.
  Result(T value) : v_(std::move(value)) {}
  Result(::net::Error error) : v_(std::move(error)) {}

  bool Ok() const { return v_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  const T& Value() const& { assert(Ok()); return std::get<0>(v_); }
  T& Value() & { assert(Ok()); return std::get<0>(v_); }
  T&& Value() && { assert(Ok()); return std::get<0>(std::move(v_)); }
  const ::net::Error& Error() const { assert(!Ok()); return std::get<1>(v_); }

 private:
  std::variant<T, ::net::Error> v_;
};

}  // namespace net
