/*
 * Owns one UDP descriptor and turns the results of its system calls into IoResult values. Open
 * creates the socket, Connect fixes the peer, and Send and TryReceive then return at once;
 * ReceiveFor adds waiting by alternating TryReceive with poll(). An fd_ of -1 means closed or
 * moved from, and I/O on it reports EBADF.
 */
#include "platform/net/udp_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/net/deadline.h"

namespace net {

bool IoResult::Refused() const { return status == IoStatus::Error && error == ECONNREFUSED; }

std::string IoResult::Message() const {
  switch (status) {
    case IoStatus::Ok: return "ok";
    case IoStatus::WouldBlock: return "would block";
    case IoStatus::TimedOut: return "timed out";
    case IoStatus::Error: return std::strerror(error);
  }
  return "unknown";
}

namespace {

// Reads errno, so it must run straight after the call. Zero bytes is Ok: for UDP that is an empty
// datagram, not an end of stream.
IoResult FromSyscall(ssize_t n) {
  if (n >= 0) return {IoStatus::Ok, static_cast<size_t>(n), 0};
  if (errno == EAGAIN || errno == EWOULDBLOCK) return {IoStatus::WouldBlock, 0, 0};
  return {IoStatus::Error, 0, errno};
}

}  // namespace

Result<UdpSocket> UdpSocket::Open() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    return Error{ErrorKind::SocketFailed, std::string("cannot open a UDP socket: ") + std::strerror(errno)};
  }
  return UdpSocket(fd);
}

UdpSocket::UdpSocket(UdpSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  // Without this test, self-assignment would close the descriptor it is meant to keep.
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

UdpSocket::~UdpSocket() { Close(); }

void UdpSocket::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool UdpSocket::Connect(const Endpoint& peer) {
  if (fd_ < 0) return false;
  const sockaddr_in addr = peer.ToSockaddr();
  return ::connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
}

SendResult UdpSocket::Send(std::span<const uint8_t> datagram) {
  if (fd_ < 0) return {IoStatus::Error, 0, EBADF};
  return FromSyscall(::send(fd_, datagram.data(), datagram.size(), 0));
}

RecvResult UdpSocket::TryReceive(std::span<uint8_t> buffer) {
  if (fd_ < 0) return {IoStatus::Error, 0, EBADF};
  RecvResult r;
  // A signal can interrupt recv(); trying again keeps EINTR from reaching callers as an error.
  do {
    r = FromSyscall(::recv(fd_, buffer.data(), buffer.size(), 0));
  } while (r.status == IoStatus::Error && r.error == EINTR);
  return r;
}

RecvResult UdpSocket::ReceiveFor(std::span<uint8_t> buffer, std::chrono::milliseconds timeout) {
  // Fixed once, so repeated wake-ups can't stretch the total wait.
  const auto deadline = detail::DeadlineAfter(timeout);
  for (;;) {
    const RecvResult r = TryReceive(buffer);
    if (r.status != IoStatus::WouldBlock) return r;
    const int waitMs = detail::MillisecondsUntil(deadline);
    if (waitMs == 0) return {IoStatus::TimedOut, 0, 0};
    // Readiness (or a pending error) wakes the poll; the next TryReceive reads it either way.
    pollfd p{fd_, POLLIN, 0};
    // An interrupted poll is no failure: the loop tries to read again and works out the time left
    // afresh.
    if (::poll(&p, 1, waitMs) < 0 && errno != EINTR) return {IoStatus::Error, 0, errno};
  }
}

}  // namespace net
