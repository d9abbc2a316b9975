/*
 * Runs TimeService against a UDP peer on the loopback address, with an engine whose clock moves
 * only when a test moves it. Creating the service already makes the first attempt and waits for
 * its outcome, so a test sets the peer's handler and the reachability before that line. Later
 * attempts come from engine frames. Results are read from the service's time, the peer's request
 * count and the captured log.
 */
#include <gtest/gtest.h>

#include "core/time/time_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/support/udp_peer.h"

namespace {

using Services::TimeService;
constexpr uint32_t kNtpSeconds = 3'976'000'000u;  // 2025-12-29T12:26:40Z
const base::DateTime kNtpTime = base::DateTime::FromCivil(2025, 12, 29, 12, 26, 40);

// The clock is declared before the engine because the engine's configuration points to it; members
// are destroyed in reverse order, so the clock also outlives the engine. Services are locals of
// the test bodies and are gone before either.
struct TimeServiceFixture : ::testing::Test {
  engine::ManualClock clock{base::DateTime::FromCivil(2026, 6, 1, 12)};
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  testsupport::UdpPeer peer;
  engine::LogCapture logs;

  ServiceConfigs::TimeServiceConfig Config(int timeoutSeconds = 5) {
    return {"127.0.0.1", peer.Port(), timeoutSeconds, 60};
  }
  // The handler keeps its own copy of the answer and echoes the request that arrives. Each request
  // carries a new transmit time, so a canned reply without that step would be refused.
  void Answer(std::vector<uint8_t> answer) {
    peer.SetHandler(
        [answer](std::span<const uint8_t> request) { return std::optional(testsupport::Echoing(answer, request)); });
  }
  // The clock moves before the frame runs, so the frame already sees the new time.
  void Step(double dt) {
    clock.Advance(dt);
    engine.Frame(dt);
  }
  // Plays frames until the service has its answer; the loopback answer needs a moment of real time.
  bool StepUntilLoaded(TimeService& s) {
    // Frames of zero length let real time pass without moving the simulated clock. The bound turns
    // a lost answer into a failed test instead of an endless loop.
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
  // The half second of the answer's fraction plus two steps of 0.25 s make 1.0 s.
  EXPECT_NEAR((service.CurrentTime() - kNtpTime).TotalSeconds(), 1.0, 1e-3);
  // Moving the device clock after the answer does not move the trusted one.
  clock.SetUtc(clock.UtcNow() + base::TimeSpan::FromDays(3));
  // The reading is still 1.0 s after a jump of three days, so the time since the answer is not a
  // difference of device dates.
  EXPECT_NEAR((service.CurrentTime() - kNtpTime).TotalSeconds(), 1.0, 1e-3);
  // 300 steps of 0.25 s are 75 s; the count of one shows that an accepted answer ends the asking.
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

// Through the loopback server: each answer is trusted, or refused with one warning naming the
// reason while the clock stays on the device.
TEST_F(TimeServiceFixture, AnswersAreTrustedOrRefusedWithTheirReason) {
  using Handler = testsupport::UdpPeer::Handler;
  // A header of -1 keeps the first byte SntpAnswer wrote; another value replaces it whole, mode
  // included. The inner lambda captures by value because it runs after this one has returned.
  const auto answering = [](uint32_t seconds, uint8_t stratum = 2, int header = -1) -> Handler {
    return [=](std::span<const uint8_t> request) {
      std::vector<uint8_t> answer = testsupport::SntpAnswer(request, seconds, 0, 4, stratum);
      if (header >= 0) answer[0] = static_cast<uint8_t>(header);
      return std::optional(answer);
    };
  };
  // The low bits stay at mode 4, so a refusal comes from the leap indicator or the version. Leap 3
  // with version 3 gives 192 + 24 + 4 = 220.
  const auto leapVersionMode = [](int leap, int version) { return (leap << 6) | (version << 3) | 4; };
  // An empty `trusted` means the answer must be refused, and only then is `reason` read, so
  // accepted cases may leave it null.
  struct Case {
    const char* name;
    Handler handler;
    std::optional<base::DateTime> trusted;
    const char* reason;
  };
  // The dates follow the top bit of the seconds. 3600 has it clear and lands in 2036; 0x80000000
  // has it set, counts from 1900 and lands in January 1968. 3,900,000,000 is in August 2023, also
  // before the release.
  const std::vector<Case> cases = {
      {"good", answering(kNtpSeconds), kNtpTime, nullptr},
      {"version 4", answering(kNtpSeconds, 2, leapVersionMode(0, 4)), kNtpTime, nullptr},
      {"after 2036", answering(3600), base::DateTime::FromCivil(2036, 2, 7, 7, 28, 16), nullptr},
      {"leap indicator 3", answering(kNtpSeconds, 2, leapVersionMode(3, 3)), std::nullopt, "leap indicator 3"},
      {"stratum 0", answering(kNtpSeconds, 0), std::nullopt, "stratum 0"},
      {"stratum 16", answering(kNtpSeconds, 16), std::nullopt, "stratum 16"},
      {"version 2", answering(kNtpSeconds, 2, leapVersionMode(0, 2)), std::nullopt, "version 2"},
      {"version 5", answering(kNtpSeconds, 2, leapVersionMode(0, 5)), std::nullopt, "version 5"},
      {"no echo", [](std::span<const uint8_t>) { return std::optional(testsupport::SntpAnswer(kNtpSeconds, 0)); },
       std::nullopt, "does not echo our request"},
      {"before the release date", answering(3'900'000'000u), std::nullopt, "before the game's release date"},
      {"wrapped past 2036 into 1900", answering(0x80000000u), std::nullopt, "before the game's release date"},
      {"short",
       [](std::span<const uint8_t> request) {
         // 40 bytes end just before the transmit time, which fills bytes 40 to 47.
         auto answer = testsupport::SntpAnswer(request, kNtpSeconds, 0);
         answer.resize(40);
         return std::optional(answer);
       },
       std::nullopt, "shorter than 48 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is shared by all cases, so without this the counts below would include warnings of
    // earlier ones.
    logs.Clear();
    peer.SetHandler(c.handler);
    // A new service for each case makes its own first attempt, which the handler set just above
    // answers.
    TimeService service(Config());
    EXPECT_EQ(service.IsCurrentTimeLoaded(), c.trusted.has_value());
    if (c.trusted) {
      EXPECT_EQ(service.CurrentTime(), *c.trusted);
      EXPECT_EQ(logs.Count("Ignored a network-time"), 0u);
    } else {
      EXPECT_EQ(service.CurrentTime(), clock.UtcNow());
      EXPECT_EQ(logs.Count("Ignored a network-time"), 1u);
      EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, c.reason));
    }
  }
}

TEST_F(TimeServiceFixture, ASilentServerIsLogged) {
  // No handler is set, so the peer counts the request and stays silent. The short time-out keeps
  // the wait in the constructor to one second.
  TimeService service(Config(1));
  EXPECT_FALSE(service.IsCurrentTimeLoaded());
  EXPECT_EQ(peer.RequestCount(), 1);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "no answer from 127.0.0.1 within 1 s"));
}

TEST_F(TimeServiceFixture, AFailureLikeTheOneBeforeIsLoggedOnceHoweverOftenItIsAsked) {
  ServiceConfigs::TimeServiceConfig config = Config();
  config.Server = "time.invalid";  // refused at once, without asking the network
  TimeService service(config);
  for (int i = 0; i < 500; ++i) Step(0.25);  // two more intervals, two more attempts
  // The steps cover 125 s of play, and the failure at creation counts too: several equal failures,
  // one line.
  EXPECT_EQ(logs.Count("[TimeService] No network time: cannot resolve 'time.invalid'"), 1u);
}

TEST_F(TimeServiceFixture, NoConnectivitySendsNothingUntilItReturnsThenLoadsOnce) {
  // Set before the service exists, or its constructor would send a request at once.
  engine.SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  Answer(testsupport::SntpAnswer(kNtpSeconds, 0));
  TimeService service(Config());
  int loaded = 0;
  // Added after construction, so it counts only an answer that arrives later, which is the case
  // here because nothing could be sent yet.
  service.CurrentTimeLoaded().Add([&] { ++loaded; });
  for (int i = 0; i < 250; ++i) Step(0.25);  // two intervals
  EXPECT_EQ(peer.RequestCount(), 0);
  EXPECT_FALSE(service.IsCurrentTimeLoaded());
  engine.SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Stops at the first request, after at most 60 s of play. The answer may still be on its way
  // then, hence the wait that follows.
  for (int i = 0; i < 240 && peer.RequestCount() == 0; ++i) Step(0.25);
  ASSERT_TRUE(StepUntilLoaded(service));
  EXPECT_EQ(loaded, 1);
  for (int i = 0; i < 500; ++i) Step(0.25);
  EXPECT_EQ(peer.RequestCount(), 1);
  EXPECT_EQ(loaded, 1);
}

// On the simulated clock of tests and scripts, the frame that polls waits for the answer, so it
// lands at the same moment of play however fast the frames run; a silent server costs one
// time-out an attempt, one attempt at a time.
TEST_F(TimeServiceFixture, OnASimulatedClockTheAnswerLandsInTheFrameThatPolls) {
  // Being offline during construction moves the first request into a frame, which is what this
  // test needs to look at.
  engine.SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  Answer(testsupport::SntpAnswer(kNtpSeconds, 0));
  TimeService service(Config(1));
  engine.SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  for (int i = 0; i < 300 && peer.RequestCount() == 0; ++i) Step(0.25);  // the interval's first attempt goes out
  // The loop also ends when its 300 steps run out, so this tells a sent request from none.
  ASSERT_EQ(peer.RequestCount(), 1);
  // One step has to be enough here; StepUntilLoaded would hide an answer that landed some frames
  // late.
  Step(0.25);
  EXPECT_TRUE(service.IsCurrentTimeLoaded());
}

TEST_F(TimeServiceFixture, ASilentServerIsAskedOneAttemptAtATime) {
  engine.SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  TimeService service(Config(1));
  engine.SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  for (int i = 0; i < 300 && peer.RequestCount() == 0; ++i) Step(0.25);
  ASSERT_EQ(peer.RequestCount(), 1);
  // 25 s of play, far more than the time-out of 1 s, yet no second request may follow the failed
  // one so soon.
  for (int i = 0; i < 100; ++i) Step(0.25);
  EXPECT_FALSE(service.IsCurrentTimeLoaded());
  EXPECT_EQ(peer.RequestCount(), 1);
}

}  // namespace
