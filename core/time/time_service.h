#pragma once
// The one trusted clock: a network-time answer advanced by the real time elapsed since it
// arrived; the device's UTC time until then. Asks at creation, then at a fixed interval until one
// answer arrives. An answer that can't be trusted (see Sntp) is refused with a warning naming the
// reason, and a server that stays silent or out of reach is logged (a failure like the one before
// only once); either way the clock goes on as without an answer, and the next interval asks again.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/time/time_service_config.h"
#include "platform/base/datetime.h"
#include "platform/base/event.h"
#include "platform/di/container.h"
#include "platform/net/udp_exchange.h"
#include "platform/rx/rx.h"

namespace Services {

class TimeService : public di::IDisposable {
 public:
  explicit TimeService(ServiceConfigs::TimeServiceConfig config);
  ~TimeService() override;
  TimeService(const TimeService&) = delete;
  TimeService& operator=(const TimeService&) = delete;

  base::DateTime CurrentTime() const;
  bool IsCurrentTimeLoaded() const { return currentTime.has_value(); }
  // Raised once, when the answer arrives.
  base::Event<>& CurrentTimeLoaded() { return _currentTimeLoaded; }
  void Dispose() override;

 private:
  void TryGetRealTimeBlocking();
  void TryGetRealTime();
  void PollExchange();
  bool Accept(const std::vector<uint8_t>& answer, std::span<const uint8_t> request);
  void LogFailure(const net::Error& error);

  ServiceConfigs::TimeServiceConfig config;
  std::optional<base::DateTime> currentTime;
  float timeBeforeResponce = 0;
  rx::Subscription getRealtimeRequestInterval;
  // While a repeated attempt is on the wire it is polled once a frame, so no frame waits for it.
  std::unique_ptr<net::UdpExchange> _exchange;
  std::array<uint8_t, 48> _exchangeRequest{};  // what the exchange on the wire asked
  rx::Subscription _exchangePoll;
  base::Event<> _currentTimeLoaded;
  std::string _loggedFailure;  // the failure last logged; a repeat of it is not logged again
};

}  // namespace Services
