#include <gtest/gtest.h>

#include "core/time/time_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/support/udp_peer.h"

namespace {

using Services::TimeService;
constexpr uint32_t kNtpSeconds = 3'976'000'000u;  // 2025-12-29T12:26:40Z
const base::DateTime kNtpTime = base::DateTime::FromCivil(2025, 12, 29, 12, 26, 40);

struct TimeServiceFixture : ::testing::Test {
  engine::ManualClock clock{base::DateTime::FromCivil(2026, 6, 1, 12)};
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  testsupport::UdpPeer peer;
  engine::LogCapture logs;

  ServiceConfigs::TimeServiceConfig Config(int timeoutSeconds = 5) {
    return {"127.0.0.1", peer.Port(), timeoutSeconds, 60};
  }
  void Answer(std::vector<uint8_t> answer) {
    peer.SetHandler([answer](std::span<const uint8_t>) { return std::optional(answer); });
  }
  void Step(double dt) {
    clock.Advance(dt);
    engine.Frame(dt);
  }
  // Plays frames until the service has its answer; the loopback answer needs a moment of real time.
  bool StepUntilLoaded(TimeService& s) {
    for (int i = 0; i < 200000 && !s.IsCurrentTimeLoaded(); ++i) engine.Frame(0);
    return s.IsCurrentTimeLoaded();
  }
};

TEST_F(TimeServiceFixture, FirstAnswerAtCreationBecomesTheTrustedClock) {
  Answer(testsupport::SntpAnswer(kNtpSeconds, 0x80000000u));
  TimeService service(Config());
  ASSERT_TRUE(service.IsCurrentTimeLoaded());
  EXPECT_EQ(service.CurrentTime(), kNtpTime + base::TimeSpan::FromMilliseconds(500));
  EXPECT_TRUE(logs.Contains("Connected to timeService. Current time: 2025-12-29T12:26:40.5"));
  Step(0.25);
  Step(0.25);
  EXPECT_NEAR((service.CurrentTime() - kNtpTime).TotalSeconds(), 1.0, 1e-3);
  // Moving the device clock after the answer does not move the trusted one.
  clock.SetUtc(clock.UtcNow() + base::TimeSpan::FromDays(3));
  EXPECT_NEAR((service.CurrentTime() - kNtpTime).TotalSeconds(), 1.0, 1e-3);
  for (int i = 0; i < 300; ++i) Step(0.25);  // past the retry interval
  EXPECT_EQ(peer.RequestCount(), 1);
}

TEST_F(TimeServiceFixture, UntrustworthyAnswerIsIgnoredAndDeviceTimeStays) {
  Answer(testsupport::SntpAnswer(0, 0));
  TimeService service(Config());
  EXPECT_FALSE(service.IsCurrentTimeLoaded());
  EXPECT_EQ(service.CurrentTime(), clock.UtcNow());
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "zero transmit time"));
  clock.SetUtc(clock.UtcNow() + base::TimeSpan::FromHours(1));  // before an answer the device clock counts
  EXPECT_EQ(service.CurrentTime(), clock.UtcNow());
}

TEST_F(TimeServiceFixture, NoConnectivitySendsNothingUntilItReturnsThenLoadsOnce) {
  engine.SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  Answer(testsupport::SntpAnswer(kNtpSeconds, 0));
  TimeService service(Config());
  int loaded = 0;
  service.CurrentTimeLoaded().Add([&] { ++loaded; });
  for (int i = 0; i < 250; ++i) Step(0.25);  // two intervals
  EXPECT_EQ(peer.RequestCount(), 0);
  EXPECT_FALSE(service.IsCurrentTimeLoaded());
  engine.SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  for (int i = 0; i < 240 && peer.RequestCount() == 0; ++i) Step(0.25);
  ASSERT_TRUE(StepUntilLoaded(service));
  EXPECT_EQ(loaded, 1);
  for (int i = 0; i < 500; ++i) Step(0.25);
  EXPECT_EQ(peer.RequestCount(), 1);
  EXPECT_EQ(loaded, 1);
}

TEST_F(TimeServiceFixture, RepeatedAttemptToASilentServerNeverHoldsAFrame) {
  engine.SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  TimeService service(Config());
  engine.SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  for (int i = 0; i < 240; ++i) Step(0.25);  // the interval's first attempt goes out
  for (int i = 0; i < 100000 && peer.RequestCount() == 0; ++i) engine.Frame(0);
  ASSERT_EQ(peer.RequestCount(), 1);
  // The answer never comes; frames go on while the exchange waits out its time-out.
  const int64_t frames = engine.frameCount();
  for (int i = 0; i < 100; ++i) Step(0.25);
  EXPECT_EQ(engine.frameCount(), frames + 100);
  EXPECT_FALSE(service.IsCurrentTimeLoaded());
  EXPECT_EQ(peer.RequestCount(), 1);  // one attempt at a time
}

}  // namespace
