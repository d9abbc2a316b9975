/*
 * Plays whole sessions of a simulated ad service on an engine with a hand-moved clock, and checks
 * which events it raises and in what order. The fixture owns the engine and the clock; Start
 * installs settings, builds the service and attaches the Recorder, after which a test moves time
 * with Frame or Play and reads the log with Take. The service is reached through static calls and
 * its settings outlive an engine, so the fixture resets it before and after a test. Ad requests
 * only take effect on a later frame, so a test must play on before it looks for their events.
 */
#include "platform/sdk/ads/ad_mediation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "tests/support/harness.h"

namespace {

using sdk::AdFormat;
using sdk::AdMediation;
using sdk::AdMediationSettings;
using Events = std::vector<std::string>;

// Length of a normal frame. Many checks sit half a step before and half a step after a due time,
// so that rounding in the summed steps can't tip the result.
constexpr double kStep = 0.1;

// Writes every event of the service as "<format> <event>", in the order raised.
struct Recorder {
  Events events;

  void Attach(sdk::MediationManager& m) {
    // Banner is skipped because its events belong to a BannerView; the banner tests attach
    // view->Events() themselves.
    for (AdFormat f : sdk::kAdFormats)
      if (f != AdFormat::Banner) Attach(m.Events(f), std::string(sdk::AdFormatName(f)));
    // Goes into the same list as the ad events, so that a test can compare their order.
    m.OnApplicationForeground().Add([this] { events.push_back("foreground"); });
  }
  void Attach(sdk::AdEvents& e, const std::string& name) {
    // The inner callback copies name, so it stays valid after Attach returns. It also keeps this,
    // so the Recorder must outlive whatever can still raise these events.
    const auto note = [this, name](const char* what) { return [this, name, what] { events.push_back(name + " " + what); }; };
    e.OnLoaded.Add(note("loaded"));
    e.OnFailedToLoad.Add([this, name](const sdk::AdError& err) {
      events.push_back(name + " failed to load: " + std::to_string(err.code) + " " + err.message);
    });
    e.OnShown.Add(note("shown"));
    e.OnFailedToShow.Add([this, name](const std::string& why) { events.push_back(name + " failed to show: " + why); });
    e.OnClicked.Add(note("clicked"));
    e.OnCompleted.Add(note("completed"));
    e.OnClosed.Add(note("closed"));
  }
  // What was raised since the last call.
  Events Take() { return std::exchange(events, {}); }
};

class AdMediationTest : public ::testing::Test {
 protected:
  AdMediationTest() {
    AdMediation::Reset();
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetDpi(160);
    StartEngine();
  }
  ~AdMediationTest() override {
    // Ends the engine by hand: recorder_ is declared after engine_ and would otherwise be
    // destroyed first, while callbacks still point to it.
    engine_.reset();
    AdMediation::Reset();
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetDpi(160);
  }

  void StartEngine() {
    // Ends the old engine before the next is made, so that the two never overlap. The save folder
    // and the clock carry over, but object_ and any manager reference from the old run must not be
    // used again. The fixed seed makes the random fills repeat from run to run.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineConfig{.clock = &clock_, .saveDir = dir_.Path().string(), .seed = 7});
    object_ = &engine_->Scenes().PersistentScene().CreateGameObject("AdManager").AddComponent<sdk::MediationManagerObject>();
  }
  void Frame(double dt = kStep) {
    clock_.Advance(dt);
    engine_->Frame(dt);
  }
  void Play(double seconds) {
    // The last frame is cut to fit: Play(0.25) runs 0.1, 0.1 and 0.05. The 1e-9 keeps rounding
    // from adding a sliver of a frame, and a negative time, such as 0 - kStep / 2, runs no frame
    // at all.
    for (double t = 0; t + 1e-9 < seconds; t += kStep) Frame(std::min(kStep, seconds - t));
  }
  // Builds the service with these settings and plays until it is up; the recorder hears
  // everything from then on.
  sdk::MediationManager& Start(const AdMediationSettings& settings = {}) {
    AdMediation::SetSettings(settings);
    object_->CreateBuilder().Build();
    // Waits at most 100 frames, or 10 seconds, so initializationSeconds has to stay below that.
    for (int i = 0; i < 100 && !AdMediation::Manager(); ++i) Frame();
    sdk::MediationManager* m = AdMediation::Manager();
    if (!m) ADD_FAILURE() << "the service never started";
    recorder_.Attach(*m);
    return *m;
  }
  // Plays until the format has an ad (app-open ads are asked for first).
  void LoadFullscreen(sdk::MediationManager& m, AdFormat f) {
    // Rewarded and interstitial ads load by themselves; these two formats need a push first. The
    // fatal assertion at the end leaves only this helper, so the calling test runs on after it.
    if (f == AdFormat::AppOpen) m.LoadAd(f);
    if (f == AdFormat::AppReturn) m.SetAppReturnAdsEnabled(true);
    for (int i = 0; i < 100 && !m.IsReadyAd(f); ++i) Frame();
    ASSERT_TRUE(m.IsReadyAd(f)) << sdk::AdFormatName(f);
  }
  // Asks for the ad, as the game would (an app-return ad shows itself on a resume).
  void Show(sdk::MediationManager& m, AdFormat f, const std::string& placement = "") {
    // The placement is dropped on this path, which is why the show test expects an empty one for
    // app-return ads.
    if (f == AdFormat::AppReturn) {
      engine_->Pause(true);
      engine_->Pause(false);
    } else {
      m.ShowAd(f, placement);
    }
  }

  testsupport::TempDir dir_;
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  sdk::MediationManagerObject* object_ = nullptr;
  Recorder recorder_;
};

// ---- start-up -------------------------------------------------------------------------------

TEST_F(AdMediationTest, InitializationRaisesItsOutcomeAfterItsTimeNeverInsideBuild) {
  struct Case {
    bool succeeds;
    double seconds;
  };
  for (const Case c : {Case{true, 0}, Case{true, 2}, Case{false, 0}, Case{false, 1}}) {
    SCOPED_TRACE(std::to_string(c.succeeds) + " after " + std::to_string(c.seconds));
    StartEngine();
    AdMediation::SetSettings({.initializationSucceeds = c.succeeds, .initializationSeconds = c.seconds});
    Events outcome;
    object_->OnInitialized().Add([&] {
      outcome.push_back("initialized");
      // The manager, with its extras, is already in place when the event arrives. The same key was
      // given twice, and the later value won.
      EXPECT_EQ(AdMediation::Manager()->MediationExtras().at("Attribution_key"), "k2");
    });
    object_->OnInitializationFailed().Add([&](const std::string& why) {
      outcome.push_back("failed");
      EXPECT_FALSE(why.empty());
      EXPECT_EQ(AdMediation::Manager(), nullptr);
    });
    object_->CreateBuilder().WithMediationExtras("Attribution_key", "k1").WithMediationExtras("Attribution_key", "k2").Build();
    EXPECT_TRUE(AdMediation::IsInitializing());
    EXPECT_TRUE(outcome.empty());
    // Stops just short of the due time, and the next call goes just past it: for 2 seconds that is
    // 1.95 and then 2.05. For 0 seconds no frame runs here, which shows that even an instant start
    // waits for a frame after Build.
    Play(c.seconds - kStep / 2);
    EXPECT_TRUE(outcome.empty());
    Play(kStep);
    EXPECT_EQ(outcome, Events{c.succeeds ? "initialized" : "failed"});
    EXPECT_FALSE(AdMediation::IsInitializing());
    EXPECT_EQ(AdMediation::Manager() != nullptr, c.succeeds);
  }
}

TEST_F(AdMediationTest, SettingsComeFromTheSaveFolderUnlessSetInCode) {
  // Written before Build and with no SetSettings call, since settings given in code win over the
  // file.
  std::ofstream(dir_ / AdMediation::FileName) << R"({"rewarded": {"fill_rate": 0, "retry_seconds": 5}})";
  object_->CreateBuilder().Build();
  Play(1);
  ASSERT_NE(AdMediation::Manager(), nullptr);
  recorder_.Attach(*AdMediation::Manager());
  Play(1);
  EXPECT_EQ(AdMediation::GetSettings().rewarded.fillRate, 0.0);
  EXPECT_EQ(recorder_.Take(), (Events{"rewarded failed to load: 3 No Fill", "interstitial loaded"}));

  // Set in code, the settings apply to the running manager at once.
  AdMediation::SetSettings({});
  // Leaves room for the retry and its load, now at the default fill rate of 1. The interstitial is
  // loaded already and raises nothing.
  Play(7);
  EXPECT_EQ(recorder_.Take(), Events{"rewarded loaded"});
}

TEST_F(AdMediationTest, TheEngineShuttingDownEndsTheRunButNotTheSettingsSetInCode) {
  sdk::MediationManager& m = Start({.initializationSeconds = 0.3});
  AdMediation::SetInterstitialInterval(60);
  m.GetAdView(sdk::AdSize::AdaptiveBanner);
  // m refers to the ended run from here on, so the checks go through AdMediation. The interval
  // belongs to that run and falls back to 0, while the 0.3 given through SetSettings stays.
  StartEngine();
  EXPECT_EQ(AdMediation::Manager(), nullptr);
  EXPECT_EQ(AdMediation::InterstitialInterval(), 0);
  EXPECT_EQ(AdMediation::GetSettings().initializationSeconds, 0.3);
}

// ---- loading --------------------------------------------------------------------------------

TEST_F(AdMediationTest, ALoadTakesItsTimeThenFillsAtItsRateExactly) {
  struct Case {
    double fillRate;
    double loadSeconds;
    bool loaded;
  };
  for (const Case c : {Case{1, 0, true}, Case{1, 2.5, true}, Case{0, 0, false}, Case{0, 1.5, false}}) {
    SCOPED_TRACE("fill " + std::to_string(c.fillRate) + ", load " + std::to_string(c.loadSeconds));
    StartEngine();
    // Drops what the previous case left in the log.
    recorder_.Take();
    AdMediationSettings s{.initializationSeconds = 0};
    s.interstitial = {.fillRate = c.fillRate, .loadSeconds = c.loadSeconds, .retrySeconds = 1};
    // Rewarded ads fail once and then wait 1000 seconds, longer than a case plays, so they stay
    // out of the way.
    s.rewarded.fillRate = 0;
    s.rewarded.retrySeconds = 1000;
    sdk::MediationManager& m = Start(s);
    const std::string outcome = c.loaded ? "interstitial loaded" : "interstitial failed to load: 3 No Fill";
    Play(c.loadSeconds - kStep / 2);
    EXPECT_FALSE(m.IsReadyAd(AdFormat::Interstitial));
    EXPECT_EQ(std::count(recorder_.events.begin(), recorder_.events.end(), outcome), 0);
    Play(kStep);
    EXPECT_EQ(m.IsReadyAd(AdFormat::Interstitial), c.loaded);
    EXPECT_EQ(std::count(recorder_.events.begin(), recorder_.events.end(), outcome), 1);
    // A failed load tries again after its retry time, and keeps failing at rate 0.
    recorder_.Take();
    Play(200);
    const auto failures = std::count(recorder_.events.begin(), recorder_.events.end(),
                                     "interstitial failed to load: 3 No Fill");
    // With a load of 1.5 seconds and a retry of 1, a round of failure takes about 2.5 seconds,
    // which makes some 80 in 200 seconds; an instant load gives more. An ad that loaded is kept,
    // so that case counts none.
    EXPECT_EQ(failures > 50, !c.loaded);
    EXPECT_EQ(m.IsReadyAd(AdFormat::Interstitial), c.loaded);
  }
}

TEST_F(AdMediationTest, AFractionalFillRateFillsAboutThatOftenAndRepeatsForTheSameSeed) {
  const auto fills = [&] {
    // A fresh engine with the same seed starts the random sequence over, which is what makes the
    // two patterns comparable.
    StartEngine();
    AdMediationSettings s{.initializationSeconds = 0};
    s.rewarded = {.fillRate = 0.3, .loadSeconds = 0, .retrySeconds = 0};
    sdk::MediationManager& m = Start(s);
    std::string pattern;
    for (int i = 0; i < 400; ++i) {
      Frame();
      if (m.IsReadyAd(AdFormat::Rewarded)) {
        pattern += 'x';
        m.ShowAd(AdFormat::Rewarded);
        // The ad comes up in this frame; before it there is nothing for CloseAd to close.
        Frame();
        m.CloseAd();  // the next ad loads at once
      } else {
        pattern += '.';
      }
    }
    return pattern;
  };
  const std::string first = fills();
  EXPECT_EQ(first, fills());
  const auto filled = std::count(first.begin(), first.end(), 'x');
  // At a rate of 0.3, one draw in each of 400 rounds would give about 120 fills. The bounds are
  // wide around that, as the test is after a plausible share and not an exact count.
  EXPECT_GT(filled, 40);
  EXPECT_LT(filled, 160);
}

// ---- showing --------------------------------------------------------------------------------

struct ShowCase {
  AdFormat format;
  bool failsToShow;
  double closeAfter;  // seconds after the ad showed
  Events expected;    // from the show request on
};

TEST_F(AdMediationTest, EachFormatRaisesItsShowEventsInOrderAndLoadsItsNextAd) {
  // Only a rewarded ad raises "completed", and only when it ran its full 15 seconds; closed after
  // 2 it goes straight to "closed". The other formats raise just "closed", even when watched to
  // the end. A failed show uses up the ad too, so a new load follows in those cases as well.
  const std::vector<ShowCase> cases = {
      {AdFormat::Rewarded, false, 15, {"rewarded shown", "rewarded completed", "rewarded closed", "rewarded loaded"}},
      {AdFormat::Rewarded, false, 2, {"rewarded shown", "rewarded closed", "rewarded loaded"}},
      {AdFormat::Rewarded, true, 0, {"rewarded failed to show: The ad failed to show", "rewarded loaded"}},
      {AdFormat::Interstitial, false, 5, {"interstitial shown", "interstitial closed", "interstitial loaded"}},
      {AdFormat::Interstitial, true, 0, {"interstitial failed to show: The ad failed to show", "interstitial loaded"}},
      {AdFormat::AppOpen, false, 5, {"app_open shown", "app_open closed", "app_open loaded"}},
      {AdFormat::AppOpen, true, 0, {"app_open failed to show: The ad failed to show", "app_open loaded"}},
      {AdFormat::AppReturn, false, 5, {"foreground", "app_return shown", "app_return closed", "app_return loaded"}},
      {AdFormat::AppReturn, true, 0, {"foreground", "app_return failed to show: The ad failed to show", "app_return loaded"}},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(std::string(sdk::AdFormatName(c.format)) + (c.failsToShow ? " failing" : "") + ", closed after " +
                 std::to_string(c.closeAfter));
    StartEngine();
    AdMediationSettings s{.initializationSeconds = 0};
    s.Of(c.format).failsToShow = c.failsToShow;
    sdk::MediationManager& m = Start(s);
    LoadFullscreen(m, c.format);
    Play(2);  // every other format settles
    recorder_.Take();

    Show(m, c.format, "some_placement");
    // The comparison adds 0 or 1 to begin(), so the expected part is empty except for app-return
    // ads, where it is the leading "foreground".
    EXPECT_EQ(recorder_.events, Events(c.expected.begin(), c.expected.begin() + (c.format == AdFormat::AppReturn)))
        << "nothing raised inside the request but the foreground";
    // The request takes the ad at once, a frame before it is on screen.
    EXPECT_FALSE(m.IsReadyAd(c.format));
    Frame();
    if (!c.failsToShow) {
      ASSERT_NE(m.Showing(), nullptr);
      EXPECT_EQ(m.Showing()->format, c.format);
      EXPECT_EQ(m.Showing()->placement, c.format == AdFormat::AppReturn ? "" : "some_placement");
      Play(c.closeAfter - kStep / 2);
      EXPECT_FALSE(m.Showing()->watchedToEnd);
      // Takes the ad past its end only where the case asks for that: 14.95 and then 15.05 for the
      // long rewarded case. The short one is closed at 1.95.
      if (c.closeAfter >= s.Of(c.format).adSeconds) Play(kStep);
      EXPECT_TRUE(m.CloseAd());
      EXPECT_EQ(m.Showing(), nullptr);
    }
    // The next load starts when the ad closes or fails to show, so its load time and one more step
    // are enough.
    Play(s.Of(c.format).loadSeconds + kStep);
    EXPECT_EQ(recorder_.Take(), c.expected);
    EXPECT_TRUE(m.IsReadyAd(c.format));
  }
}

TEST_F(AdMediationTest, ARefusedRequestRaisesNothing) {
  AdMediationSettings s{.initializationSeconds = 0};
  s.interstitial.fillRate = 0;
  sdk::MediationManager& m = Start(s);
  m.ShowAd(AdFormat::Rewarded);  // not loaded yet
  m.ShowAd(AdFormat::AppOpen);   // never asked for
  m.ShowAd(AdFormat::AppReturn); // shows only itself
  m.ShowAd(AdFormat::Banner);
  Play(1.5);
  EXPECT_EQ(recorder_.Take(), (Events{"rewarded loaded", "interstitial failed to load: 3 No Fill"}));
  EXPECT_EQ(m.Showing(), nullptr);

  // While one ad is on screen every other request is refused.
  LoadFullscreen(m, AdFormat::AppOpen);
  recorder_.Take();
  // The second request comes before the first ad is on screen and is refused all the same; the
  // third comes while it shows. A refusal doesn't use up the ad, so the app-open ad is still ready
  // at the end.
  m.ShowAd(AdFormat::Rewarded);
  m.ShowAd(AdFormat::AppOpen);
  Play(1);
  m.ShowAd(AdFormat::AppOpen);
  Play(1);
  EXPECT_EQ(recorder_.Take(), Events{"rewarded shown"});
  EXPECT_TRUE(m.IsReadyAd(AdFormat::AppOpen));
}

TEST_F(AdMediationTest, TheCountdownRunsOnUnscaledTimeStopsWhilePausedAndGatesTheClose) {
  sdk::MediationManager& m = Start({.initializationSeconds = 0});
  LoadFullscreen(m, AdFormat::Interstitial);
  m.ShowAd(AdFormat::Interstitial, "button");
  Frame();
  // A reference to the live state: its fields change as frames run. It must not be read after the
  // ad closes, when Showing() turns null.
  const sdk::ShowingAd& ad = *m.Showing();
  EXPECT_EQ(ad.lengthSeconds, 5.0);
  EXPECT_EQ(ad.secondsLeft, 5.0);
  EXPECT_FALSE(ad.canClose);

  engine_->SetTimeScale(0);  // a game paused from within still counts the ad down
  Play(2);
  EXPECT_NEAR(ad.secondsLeft, 3.0, 1e-6);
  engine_->Pause(true);  // in the background it stops
  Play(10);
  EXPECT_NEAR(ad.secondsLeft, 3.0, 1e-6);
  engine_->Pause(false);
  // Three seconds are left, so the interstitial can't be closed yet and stays up.
  EXPECT_FALSE(m.CloseAd());
  Play(3);
  EXPECT_EQ(ad.secondsLeft, 0.0);
  EXPECT_TRUE(ad.watchedToEnd);
  EXPECT_TRUE(ad.canClose);
  recorder_.Take();
  EXPECT_TRUE(m.ClickAd());
  EXPECT_TRUE(m.CloseAd());
  // With the ad gone, both calls return false and leave no second event in the log.
  EXPECT_FALSE(m.CloseAd());
  EXPECT_FALSE(m.ClickAd());
  EXPECT_EQ(recorder_.Take(), (Events{"interstitial clicked", "interstitial closed"}));
}

// ---- application foreground and app-return ads ---------------------------------------------

// Hears the resume as a game behaviour does.
class ResumeListener final : public engine::Behaviour {
 public:
  Events* log = nullptr;
  void OnApplicationPause(bool paused) override {
    if (!paused) log->push_back("game resumed");
  }
};

TEST_F(AdMediationTest, ForegroundIsRaisedOnlyOnAResumeAfterAPauseBeforeTheGameHearsOfIt) {
  sdk::MediationManager& m = Start({.initializationSeconds = 0});
  // Writes into the recorder's own list, so that the order of "foreground" and "game resumed" can
  // be seen.
  engine_->Scenes().PersistentScene().CreateGameObject("Game").AddComponent<ResumeListener>().log = &recorder_.events;
  Play(2);
  recorder_.Take();
  // No pause came before, so the game hears this resume but no "foreground" is raised. The focus
  // changes add nothing to the log.
  engine_->Pause(false);
  engine_->Focus(false);
  engine_->Focus(true);
  EXPECT_EQ(recorder_.Take(), Events{"game resumed"});
  engine_->Pause(true);
  // Repeated on purpose: the second resume has no pause left to answer, so the game hears two
  // resumes and the service raises one "foreground".
  engine_->Pause(true);
  engine_->Pause(false);
  engine_->Pause(false);
  EXPECT_EQ(recorder_.Take(), (Events{"foreground", "game resumed", "game resumed"}));
  EXPECT_FALSE(m.IsAppReturnAdsEnabled());
  Play(1);
  EXPECT_EQ(m.Showing(), nullptr) << "no app-return ad while they are disabled";
}

TEST_F(AdMediationTest, DisablingAppReturnAdsDropsOneAboutToShow) {
  sdk::MediationManager& m = Start({.initializationSeconds = 0});
  LoadFullscreen(m, AdFormat::AppReturn);
  // The handler runs between the resume and the frame that would show the ad, which is the last
  // moment to drop it. The ad itself isn't used up and stays ready.
  m.OnApplicationForeground().Add([&] { m.SetAppReturnAdsEnabled(false); });  // as a game with an app-open ad
  Play(2);
  recorder_.Take();
  engine_->Pause(true);
  engine_->Pause(false);
  Play(1);
  EXPECT_EQ(recorder_.Take(), Events{"foreground"});
  EXPECT_EQ(m.Showing(), nullptr);
  EXPECT_TRUE(m.IsReadyAd(AdFormat::AppReturn));
}

// ---- intervals ------------------------------------------------------------------------------

TEST_F(AdMediationTest, InterstitialsWaitForTheTrialOnAFreshInstallAndForTheIntervalBetweenShows) {
  struct Case {
    bool freshInstall;
    bool restart;
    double firstReadyAt;  // seconds after start-up
  };
  for (const Case c : {Case{false, false, 1}, Case{true, false, 100}, Case{false, true, 30}}) {
    SCOPED_TRACE("fresh " + std::to_string(c.freshInstall) + ", restart " + std::to_string(c.restart));
    StartEngine();
    // Set after StartEngine, because the interstitial interval doesn't survive the end of an
    // engine.
    AdMediation::SetTrialAdFreeInterval(100);
    AdMediation::SetInterstitialInterval(30);
    sdk::MediationManager& m = Start({.initializationSeconds = 0, .freshInstall = c.freshInstall});
    if (c.restart) m.RestartInterstitialInterval();
    // The two checks lie 1.5 steps before and half a step after the due time: for the trial of 100
    // seconds at 99.85 and 100.05.
    Play(c.firstReadyAt - kStep * 1.5);
    EXPECT_FALSE(m.IsReadyAd(AdFormat::Interstitial));
    Play(kStep * 2);
    EXPECT_TRUE(m.IsReadyAd(AdFormat::Interstitial));
    m.ShowAd(AdFormat::Interstitial);
    Frame();
    ASSERT_NE(m.Showing(), nullptr);
    Play(5);
    m.CloseAd();
    // Counted from the show, this makes 0.1 + 5 + 24.5 = 29.6 of the 30 seconds; one more second
    // goes past it.
    Play(24.5);  // the next ad has loaded, but the interval since the show is not over
    EXPECT_FALSE(m.IsReadyAd(AdFormat::Interstitial));
    Play(1);
    EXPECT_TRUE(m.IsReadyAd(AdFormat::Interstitial));
  }
  // A negative interval is held at 0, which means no wait.
  AdMediation::SetInterstitialInterval(-5);
  EXPECT_EQ(AdMediation::InterstitialInterval(), 0);
}

// ---- banner ---------------------------------------------------------------------------------

TEST_F(AdMediationTest, TheAdaptiveBannerHeightFollowsTheScreenWidth) {
  struct Case {
    int width;
    float dpi;
    float height;
  };
  // The heights fit 15% of the width in units of 1/160 inch, held between 50 and 90 and turned
  // back into pixels. 1080 px at 480 dpi is 360 units, so 54, or 162 px; 300 gives 45 and is
  // raised to 50; 2000 gives 300 and is cut to 90.
  for (const Case c : {Case{540, 160, 81}, Case{300, 160, 50}, Case{1080, 480, 162}, Case{2000, 160, 90}}) {
    SCOPED_TRACE(std::to_string(c.width) + " px at " + std::to_string(c.dpi) + " dpi");
    engine::Screen::SetSize(c.width, 960);
    engine::Screen::SetDpi(c.dpi);
    EXPECT_FLOAT_EQ(sdk::BannerView::AdaptiveHeightPixels(), c.height);
  }
}

TEST_F(AdMediationTest, ABannerLoadsWhenCreatedSitsOnTheSafeAreaAndIsGoneOnceDisposed) {
  engine::Screen::SetSafeArea({0, 60, 540, 860});
  AdMediationSettings s{.initializationSeconds = 0};
  s.banner = {.fillRate = 1, .loadSeconds = 2};
  sdk::MediationManager& m = Start(s);
  EXPECT_EQ(m.Banner(), nullptr);
  const std::shared_ptr<sdk::BannerView> view = m.GetAdView(sdk::AdSize::AdaptiveBanner);
  // A second request returns the same view, so a game can't stack two banners by asking twice.
  EXPECT_EQ(m.GetAdView(sdk::AdSize::AdaptiveBanner), view);
  recorder_.Attach(view->Events(), "banner");
  view->SetActive(true);
  Play(1.9);
  EXPECT_FALSE(view->IsVisible());
  // Until it has loaded, an active banner takes no room on screen and can't be clicked.
  EXPECT_EQ(view->RectInPixels(), engine::Rect{});
  EXPECT_FALSE(view->Click());
  Play(0.2);
  EXPECT_TRUE(view->IsVisible());
  EXPECT_EQ(view->RectInPixels(), (engine::Rect{0, 60, 540, 81}));
  view->SetPosition(sdk::AdPosition::TopCenter);
  // y counts from the bottom: the safe area ends at 60 + 860 = 920, and 920 - 81 = 839.
  EXPECT_EQ(view->RectInPixels(), (engine::Rect{0, 839, 540, 81}));
  EXPECT_TRUE(view->Click());
  view->SetActive(false);
  EXPECT_FALSE(view->Click());
  view->Dispose();
  // A disposed view can't be brought back; the manager hands out a new one instead. The recorder
  // isn't attached to that one, so the log holds a single "banner loaded".
  view->SetActive(true);
  EXPECT_FALSE(view->IsVisible());
  EXPECT_NE(m.GetAdView(sdk::AdSize::AdaptiveBanner), view);
  Play(1);
  EXPECT_EQ(recorder_.Take(), (Events{"rewarded loaded", "interstitial loaded", "banner loaded", "banner clicked"}));
}

TEST_F(AdMediationTest, ABannerThatFailsToLoadTriesAgainUntilDisposed) {
  AdMediationSettings s{.initializationSeconds = 0};
  s.banner = {.fillRate = 0, .loadSeconds = 1, .retrySeconds = 4};
  sdk::MediationManager& m = Start(s);
  const std::shared_ptr<sdk::BannerView> view = m.GetAdView(sdk::AdSize::AdaptiveBanner);
  recorder_.Attach(view->Events(), "banner");
  Play(1.05);
  // Clears the first failure, at 1 second, together with the loads of the other formats.
  recorder_.Take();
  Play(5.5);  // failed at 1, again at 6
  // The next failure comes at 1 + 4 + 1 = 6 seconds and the one after at 11, so playing to 6.55
  // catches exactly one.
  EXPECT_EQ(recorder_.Take(), Events{"banner failed to load: 3 No Fill"});
  view->Dispose();
  // Long enough for several rounds of 5 seconds, had the retry survived the disposal.
  Play(20);
  EXPECT_EQ(recorder_.Take(), Events{});
}

}  // namespace
