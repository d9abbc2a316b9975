#pragma once
// A non-blocking IPv4 UDP socket. Connected use only: Connect() fixes the peer, so the kernel drops
// datagrams from anyone else and reports an ICMP "port unreachable" as ECONNREFUSED.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/net/resolve.h"
#include "platform/net/result.h"

namespace net {

enum class IoStatus {
  Ok,          // `bytes` were sent or received
  WouldBlock,  // nothing to read (or no room to send) right now
  TimedOut,    // ReceiveFor: nothing arrived within the time-out
  Error,       // `error` holds the errno value
};

struct IoResult {
  IoStatus status = IoStatus::Error;
  size_t bytes = 0;
  int error = 0;

  bool Refused() const;  // the peer's port is closed
  std::string Message() const;
};
using SendResult = IoResult;
using RecvResult = IoResult;

class UdpSocket {
 public:
  // Opens an unbound, non-blocking socket.
  static Result<UdpSocket> Open();

  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  ~UdpSocket();

  bool IsOpen() const { return fd_ >= 0; }
  bool Connect(const Endpoint& peer);
  SendResult Send(std::span<const uint8_t> datagram);
  // One datagram; a datagram longer than `buffer` is cut to its size.
  RecvResult TryReceive(std::span<uint8_t> buffer);
  // Like TryReceive, but waits up to `timeout` for a datagram. For start-up code, never a frame.
  RecvResult ReceiveFor(std::span<uint8_t> buffer, std::chrono::milliseconds timeout);

 private:
  explicit UdpSocket(int fd) : fd_(fd) {}
  void Close();
  int fd_ = -1;
};

}  // namespace net
