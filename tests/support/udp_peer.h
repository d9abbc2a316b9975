#pragma once
// A UDP server on 127.0.0.1 for tests: answers each datagram through a handler on its own thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace testsupport {

class UdpPeer {
 public:
  // Returns the answer to send back, or nullopt to stay silent.
  using Handler = std::function<std::optional<std::vector<uint8_t>>(std::span<const uint8_t> request)>;

  // Binds an ephemeral port on 127.0.0.1; throws std::runtime_error if it can't.
  explicit UdpPeer(Handler handler = {});
  UdpPeer(const UdpPeer&) = delete;
  UdpPeer& operator=(const UdpPeer&) = delete;
  ~UdpPeer();

  void SetHandler(Handler handler);
  uint16_t Port() const { return port_; }
  int RequestCount() const { return requests_.load(); }

 private:
  void Serve();

  int fd_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  uint16_t port_ = 0;
  std::atomic<int> requests_{0};
  std::mutex handlerMutex_;
  Handler handler_;
  std::thread thread_;
};

// A 48-byte SNTP server answer (version 3) whose transmit timestamp is `seconds`.`fraction`
// (NTP era, big-endian at bytes 40..47); the receive and reference timestamps carry the same time.
std::vector<uint8_t> SntpAnswer(uint32_t seconds, uint32_t fraction, uint8_t mode = 4, uint8_t stratum = 2);
// `answer` made the answer to `request`: its originate timestamp (bytes 24..31) echoes the
// request's transmit timestamp (bytes 40..47), as a server's does.
std::vector<uint8_t> Echoing(std::vector<uint8_t> answer, std::span<const uint8_t> request);
// SntpAnswer(seconds, fraction, mode, stratum) as the answer to `request`.
std::vector<uint8_t> SntpAnswer(std::span<const uint8_t> request, uint32_t seconds, uint32_t fraction,
                                uint8_t mode = 4, uint8_t stratum = 2);

}  // namespace testsupport
