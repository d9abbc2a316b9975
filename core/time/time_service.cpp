/*
 * Keeps a clock that follows the device until a network answer is accepted, and the server's time
 * from then on. Construction sets up a repeating attempt and then makes one that blocks; if that
 * brings no time, later intervals start an exchange in the background that is polled once a frame.
 * Both paths end in Accept, which ties the server's time to the real-time counter and ends the
 * repeating attempts.
 */
#include "core/time/time_service.h"

#include <chrono>

#include "core/time/sntp.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace Services {
namespace {
bool Reachable() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}
std::chrono::milliseconds ReceiveTimeout(const ServiceConfigs::TimeServiceConfig& c) {
  return std::chrono::milliseconds(std::max(0, c.RealTimeRecieveTimeOutSeconds) * 1000LL);
}
}  // namespace

TimeService::TimeService(ServiceConfigs::TimeServiceConfig cfg) : config(std::move(cfg)) {
  const double interval = std::max(1, config.GetRealTimeTimeoutSeconds);
  // Subscribed before the blocking attempt, so that an answer accepted there can dispose of it; in
  // the other order the attempts would go on.
  getRealtimeRequestInterval = rx::Interval(interval, /*unscaled=*/true).Subscribe([this](int64_t) { TryGetRealTime(); });
  TryGetRealTimeBlocking();
}

TimeService::~TimeService() { Dispose(); }

// Both subscriptions capture `this`, so they must end before the object does.
void TimeService::Dispose() {
  getRealtimeRequestInterval.Dispose();
  _exchangePoll.Dispose();
  _exchange.reset();
}

// Once an answer is in, time is the server's plus the real seconds since it came, so changing the
// device's clock no longer moves it. An answer of 12:00:00 taken at 30 s reads 12:01:30 at 120 s.
base::DateTime TimeService::CurrentTime() const {
  if (!currentTime) return engine::Time::UtcNow();
  const float elapsed = engine::Time::RealtimeSinceStartup() - timeBeforeResponce;
  return *currentTime + base::TimeSpan::FromSeconds(elapsed);
}

// The start-up attempt may hold the boot, bounded by the time-out (name lookup included).
void TimeService::TryGetRealTimeBlocking() {
  if (!Reachable()) return;
  const auto request = Sntp::Request(Sntp::NewTransmitTimestamp(engine::Time::UtcNow()));
  auto answer = net::Exchange(config.Server, static_cast<uint16_t>(config.Port), request, ReceiveTimeout(config));
  if (answer) {
    Accept(answer.Value(), request);
  } else {
    LogFailure(answer.Error());
  }
}

void TimeService::TryGetRealTime() {
  if (IsCurrentTimeLoaded() || _exchange || !Reachable()) return;
  // Kept in a member because the answer comes in a later poll and must echo this very request.
  _exchangeRequest = Sntp::Request(Sntp::NewTransmitTimestamp(engine::Time::UtcNow()));
  _exchange = std::make_unique<net::UdpExchange>();
  _exchange->Start(config.Server, static_cast<uint16_t>(config.Port), _exchangeRequest, ReceiveTimeout(config));
  _exchangePoll = rx::EveryUpdate().Subscribe([this](int64_t) { PollExchange(); });
}

void TimeService::PollExchange() {
  if (!_exchange) return;
  // On a simulated clock play outruns the network by any amount: the answer is waited for in the
  // frame that polls, so that it arrives at the same moment of play in every run.
  const net::ExchangeState state = engine::Engine::Current().clock().IsSimulated()
                                       ? _exchange->PollFor(ReceiveTimeout(config))
                                       : _exchange->Poll();
  if (state == net::ExchangeState::Pending) return;
  std::vector<uint8_t> answer;
  if (state == net::ExchangeState::Done) {
    answer = _exchange->Answer();
  } else {
    LogFailure(_exchange->Error());
  }
  // The answer has been copied out above. Letting the exchange go on failure too allows the next
  // interval to start a new one, and listeners called by Accept find none in progress.
  _exchange.reset();
  _exchangePoll.Dispose();
  if (!answer.empty()) Accept(answer, _exchangeRequest);
}

void TimeService::LogFailure(const net::Error& error) {
  const bool timedOut = error.kind == net::ErrorKind::TimedOut;
  std::string line = timedOut ? "no answer from " + config.Server + " within " +
                                    std::to_string(std::max(0, config.RealTimeRecieveTimeOutSeconds)) + " s"
                              : "[TimeService] No network time: " + error.message;
  // Asked again every interval: the same failure is said once, a new one when it comes.
  if (line == _loggedFailure) return;
  engine::Log::Write(timedOut ? engine::LogLevel::Warning : engine::LogLevel::Info, line);
  _loggedFailure = std::move(line);
}

// A refused answer leaves the clock and the repeating attempts as they were, so the next interval
// asks again.
bool TimeService::Accept(const std::vector<uint8_t>& answer, std::span<const uint8_t> request) {
  std::string why;
  const auto ms = Sntp::TransmitMilliseconds(answer, request, &why);
  if (!ms) {
    engine::Log::Warning("[TimeService] Ignored a network-time " + why + ".");
    return false;
  }
  currentTime = Sntp::FromNtpMilliseconds(*ms);
  // Set together with currentTime and before the event, so a listener that calls CurrentTime
  // already gets network time.
  timeBeforeResponce = engine::Time::RealtimeSinceStartup();
  getRealtimeRequestInterval.Dispose();
  engine::Log::Info("Connected to timeService. Current time: " + CurrentTime().ToIso8601());
  _currentTimeLoaded.Invoke();
  return true;
}

}  // namespace Services
