/*
 * Answers UDP datagrams on a loopback port from a thread of its own, and builds SNTP replies for
 * handlers to return. Each datagram is counted, passed to the current handler and answered if the
 * handler gives bytes. The handler is shared with the test's thread under a mutex, and a pipe
 * beside the socket lets the destructor end the blocking poll.
 */
#include "tests/support/udp_peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace {

[[noreturn]] void ThrowErrno(const char* what) {
  throw std::runtime_error(std::string("UdpPeer: ") + what + ": " + std::strerror(errno));
}

void PutBigEndian32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  // Highest byte first: 0x7F000001 at 12 puts 7F 00 00 01 into bytes 12 to 15. The vector must
  // already reach at + 4.
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

}  // namespace

UdpPeer::UdpPeer(Handler handler) : handler_(std::move(handler)) {
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) ThrowErrno("socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port was left at zero, so the system picks a free one and getsockname reads it back.
  socklen_t len = sizeof addr;
  int pipeFds[2];
  if (::bind(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || ::pipe2(pipeFds, O_CLOEXEC) != 0) {
    // close may overwrite errno, which the message still needs.
    const int saved = errno;
    ::close(fd_);
    errno = saved;
    ThrowErrno("cannot bind 127.0.0.1");
  }
  port_ = ntohs(addr.sin_port);
  wakeRead_ = pipeFds[0];
  wakeWrite_ = pipeFds[1];
  // Started last, because Serve uses the socket and the pipe at once.
  thread_ = std::thread([this] { Serve(); });
}

UdpPeer::~UdpPeer() {
  // One byte down the pipe wakes the server's poll; it sees the pipe readable and returns.
  const char stop = 1;
  while (::write(wakeWrite_, &stop, 1) < 0 && errno == EINTR) {
  }
  // Joining before the descriptors close keeps the thread from polling a closed or reused number.
  // A handler still running is waited for.
  thread_.join();
  ::close(wakeWrite_);
  ::close(wakeRead_);
  ::close(fd_);
}

void UdpPeer::SetHandler(Handler handler) {
  std::lock_guard lock(handlerMutex_);
  handler_ = std::move(handler);
}

void UdpPeer::Serve() {
  // Larger than the largest UDP payload, so no request is cut short.
  std::vector<uint8_t> buffer(65536);
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Checked before the socket, so a stop wins over datagrams still queued.
    if (fds[1].revents != 0) return;
    if (fds[0].revents == 0) continue;

    sockaddr_in from{};
    socklen_t fromLen = sizeof from;
    const ssize_t n =
        ::recvfrom(fd_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
    if (n < 0) continue;
    requests_.fetch_add(1);
    Handler handler;
    {
      // The handler is copied under the lock and called outside it, so it may itself call
      // SetHandler, and a slow one holds nobody up. A request already taken finishes with the old
      // handler.
      std::lock_guard lock(handlerMutex_);
      handler = handler_;
    }
    if (!handler) continue;
    const auto answer = handler(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(n)));
    if (!answer) continue;
    ::sendto(fd_, answer->data(), answer->size(), 0, reinterpret_cast<const sockaddr*>(&from), fromLen);
  }
}

std::vector<uint8_t> SntpAnswer(uint32_t seconds, uint32_t fraction, uint8_t mode, uint8_t stratum) {
  std::vector<uint8_t> out(48, 0);
  // Mode 4 gives 0x1C: 3 shifted by three is 0x18, plus 4.
  out[0] = static_cast<uint8_t>((3 << 3) | (mode & 0x07));  // leap indicator 0, version 3
  out[1] = stratum;
  out[2] = 6;     // poll interval, log2 seconds
  out[3] = 0xEC;  // precision, log2 seconds (-20)
  PutBigEndian32(out, 12, 0x7F000001);  // reference id: the loopback server itself
  // Each timestamp takes eight bytes, seconds then fraction. Bytes 24 to 31, the originate time,
  // stay zero until Echoing fills them.
  for (size_t at : {size_t{16}, size_t{32}, size_t{40}}) {  // reference, receive, transmit
    PutBigEndian32(out, at, seconds);
    PutBigEndian32(out, at + 4, fraction);
  }
  return out;
}

std::vector<uint8_t> Echoing(std::vector<uint8_t> answer, std::span<const uint8_t> request) {
  // The request's transmit time, bytes 40 to 47, becomes the answer's originate time, by which a
  // client can match the reply to its request. If either packet is too short, the answer goes back
  // unchanged.
  if (answer.size() >= 32 && request.size() >= 48) std::copy(request.begin() + 40, request.begin() + 48, answer.begin() + 24);
  return answer;
}

std::vector<uint8_t> SntpAnswer(std::span<const uint8_t> request, uint32_t seconds, uint32_t fraction, uint8_t mode,
                                uint8_t stratum) {
  return Echoing(SntpAnswer(seconds, fraction, mode, stratum), request);
}

}  // namespace testsupport
