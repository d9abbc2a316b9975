/*
 * Simulates ads from settings alone: a build waits out its initialization time and then installs a
 * manager, whose full-screen ads move through Idle, Loading, Loaded, Opening and Showing. One
 * process-wide service holds the pending build, the current manager and the intervals, and a
 * driver component passes it frames, pauses and the end of the engine. Calls such as ShowAd and
 * LoadAd record a phase and the current frame, and a later Tick turns them into events. Listeners
 * run inside that Tick and may replace the manager, so it checks retired_ after raising them.
 */
#include "platform/sdk/ads/ad_mediation.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"

namespace sdk {

// ---- the service of the running engine ------------------------------------------------------

namespace {

// Receives the frame loop and the application's pauses for the service; lives in the scene
// that survives scene changes, so it goes with the engine.
class MediationDriver final : public engine::Behaviour {
 public:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
};

double Now() { return engine::Engine::Current().realtimeSinceStartup(); }
int64_t Frame() { return engine::Engine::Current().frameCount(); }

}  // namespace

struct AdMediationService {
  struct PendingInit {
    engine::Ref<MediationManagerObject> object;
    std::shared_ptr<MediationManager> manager;
    double readyAt = 0;
    int64_t sinceFrame = 0;
  };

  std::optional<AdMediationSettings> setInCode;
  AdMediationSettings lastRead;
  std::optional<PendingInit> pending;
  std::shared_ptr<MediationManager> manager;
  engine::Ref<MediationDriver> driver;
  int trialAdFreeInterval = 0;
  int interstitialInterval = 0;
  bool paused = false;

  const AdMediationSettings& Settings() const { return setInCode ? *setInCode : lastRead; }

  // What the running engine held goes, as when its process ends.
  void ForgetRun() {
    // The flag must be set before the pointer is dropped: a Tick further up the stack may still
    // hold this manager, and retired_ is what makes it stop.
    if (manager) manager->retired_ = true;
    manager.reset();
    pending.reset();
    trialAdFreeInterval = interstitialInterval = 0;
    paused = false;
  }

  void EnsureDriver() {
    if (driver) return;
    engine::GameObject& go = engine::Engine::Current().Scenes().PersistentScene().CreateGameObject(
        AdMediation::ProductName);
    driver = &go.AddComponent<MediationDriver>();
  }

  void Tick() {
    // The frame test keeps the outcome out of the frame that called Build even when the
    // initialization time is 0: built in frame 10, it finishes in frame 11 at the earliest.
    if (pending && Now() >= pending->readyAt && Frame() > pending->sinceFrame) FinishInit();
    // The local copy keeps the manager alive until its Tick has returned, so it can still read its
    // own retired_ flag.
    if (std::shared_ptr<MediationManager> m = manager) m->Tick();  // a listener may replace it
  }

  void FinishInit() {
    // Moved out and cleared before any event is raised, so a Build called from a listener leaves
    // its own pending start in place.
    PendingInit done = std::move(*pending);
    pending.reset();
    if (Settings().initializationSucceeds) {
      if (manager) manager->retired_ = true;
      manager = done.manager;
      manager->startedAt_ = Now();
      // Loads are under way before OnInitialized, so a listener already finds these formats in
      // Loading. StartLoad reads the clock and settings through the service.
      for (AdFormat f : {AdFormat::Rewarded, AdFormat::Interstitial}) manager->StartLoad(f);
      if (MediationManagerObject* o = done.object.get()) o->OnInitialized().Invoke();
    } else {
      // A failed start also retires the manager of an earlier successful one, leaving none.
      if (manager) manager->retired_ = true;
      manager.reset();
      if (MediationManagerObject* o = done.object.get())
        o->OnInitializationFailed().Invoke("the mediation settings make the initialization fail");
    }
  }

  void Pause(bool nowPaused) {
    // Just the change from paused to running counts as a resume; a repeated false does nothing.
    const bool resumed = paused && !nowPaused;
    paused = nowPaused;
    if (resumed && manager) manager->Resumed();
  }
};

namespace {

AdMediationService& Service() {
  static AdMediationService service;
  return service;
}

void MediationDriver::Update() { Service().Tick(); }
void MediationDriver::OnApplicationPause(bool paused) { Service().Pause(paused); }
void MediationDriver::OnDestroy() { Service().ForgetRun(); }

}  // namespace

// ---- AdMediation ----------------------------------------------------------------------------

MediationManager* AdMediation::Manager() { return Service().manager.get(); }
bool AdMediation::IsInitializing() { return Service().pending.has_value(); }

void AdMediation::SetTrialAdFreeInterval(int seconds) { Service().trialAdFreeInterval = std::max(0, seconds); }
int AdMediation::TrialAdFreeInterval() { return Service().trialAdFreeInterval; }
void AdMediation::SetInterstitialInterval(int seconds) { Service().interstitialInterval = std::max(0, seconds); }
int AdMediation::InterstitialInterval() { return Service().interstitialInterval; }

// Applies at once because Settings() prefers this copy. A load already running keeps the due time
// it was given, but its fill rate is read when it comes due.
void AdMediation::SetSettings(const AdMediationSettings& settings) { Service().setInCode = settings; }
AdMediationSettings AdMediation::GetSettings() { return Service().Settings(); }

// The driver component stays, so a later Build under the same engine reuses it.
void AdMediation::Reset() {
  AdMediationService& s = Service();
  s.ForgetRun();
  s.setInCode.reset();
  s.lastRead = {};
}

// ---- builder --------------------------------------------------------------------------------

MediationManagerBuilder& MediationManagerBuilder::WithMediationExtras(std::string key, std::string value) {
  extras_[std::move(key)] = std::move(value);
  return *this;
}

void MediationManagerBuilder::Build() {
  if (!engine::Engine::HasCurrent()) return;
  AdMediationService& s = Service();
  if (!s.setInCode) {
    const std::string& dir = engine::Application::persistentDataPath();
    s.lastRead = dir.empty() ? AdMediationSettings{}
                             : AdMediationSettings::ReadFile(std::filesystem::path(dir) / AdMediation::FileName);
  }
  s.EnsureDriver();
  const engine::EngineConfig& config = engine::Engine::Current().config();
  // The engine's seed makes fills repeat run for run; the salt keeps them apart from the game's draws.
  const uint64_t seed = (config.seed ? config.seed : static_cast<uint64_t>(config.clock->UtcNow().UnixMicroseconds())) ^
                        0x9E3779B97F4A7C15ull;
  // Overwrites a start still pending, whose object then gets no outcome. The delay is fixed here,
  // while success or failure is read from the settings when the delay ends.
  s.pending = AdMediationService::PendingInit{.object = object_,
                                              .manager = std::make_shared<MediationManager>(extras_, seed),
                                              .readyAt = Now() + s.Settings().initializationSeconds,
                                              .sinceFrame = Frame()};
}

// ---- banner ---------------------------------------------------------------------------------

float BannerView::AdaptiveHeightPixels() {
  // 160 dpi is one pixel per independent pixel. At 320 dpi and a width of 1080 pixels, density is
  // 2, the width 540, 15% of it 81, and the result 162 pixels. An unknown dpi counts as density 1.
  const float density = engine::Screen::dpi() > 0 ? engine::Screen::dpi() / 160.0f : 1.0f;
  const float widthDp = engine::Screen::safeArea().width / density;
  return std::round(std::clamp(widthDp * 0.15f, 50.0f, 90.0f)) * density;
}

engine::Rect BannerView::RectInPixels() const {
  if (!loaded_ || disposed_) return {};
  const engine::Rect area = engine::Screen::safeArea();
  const float h = AdaptiveHeightPixels();
  const float y = position_ == AdPosition::BottomCenter ? area.y : area.yMax() - h;
  return {area.x, y, area.width, h};
}

void BannerView::Dispose() {
  disposed_ = true;
  active_ = false;
  loaded_ = false;
}

bool BannerView::Click() {
  if (!IsVisible()) return false;
  events_.OnClicked.Invoke();
  return true;
}

// ---- manager --------------------------------------------------------------------------------

MediationManager::MediationManager(std::map<std::string, std::string> extras, uint64_t seed)
    : extras_(std::move(extras)), rng_(seed) {}

MediationManager::~MediationManager() {
  // Callers may still share the view, so it is disposed explicitly and reports itself invisible
  // once its manager is gone.
  if (banner_) banner_->Dispose();
}

bool MediationManager::LoadsItself(AdFormat f) const {
  return f == AdFormat::Rewarded || f == AdFormat::Interstitial || f == AdFormat::Banner ||
         (f == AdFormat::AppReturn && appReturnEnabled_);
}

// An ad waiting in Opening counts as busy, so of two ShowAd calls in one frame the second is
// refused.
bool MediationManager::FullscreenBusy() const {
  if (showing_) return true;
  return std::any_of(std::begin(formats_), std::end(formats_),
                     [](const FormatState& s) { return s.load.phase == Phase::Opening; });
}

bool MediationManager::IsReadyAd(AdFormat format) const {
  if (format == AdFormat::Banner || state(format).load.phase != Phase::Loaded) return false;
  if (format != AdFormat::Interstitial) return true;
  const AdMediationService& s = Service();
  const double now = Now();
  // With a start at second 2 and a trial interval of 60, a fresh install gets no interstitial
  // before second 62. The interval below works alike: shown at 100 with an interval of 30, ready
  // again from 130.
  if (s.Settings().freshInstall && now < startedAt_ + s.trialAdFreeInterval) return false;
  return !intervalFrom_ || now >= *intervalFrom_ + s.interstitialInterval;
}

void MediationManager::ShowAd(AdFormat format, std::string placement) {
  if (format == AdFormat::AppReturn || format == AdFormat::Banner) return;
  if (!IsReadyAd(format) || FullscreenBusy()) return;
  FormatState& s = state(format);
  s.load.phase = Phase::Opening;
  s.load.sinceFrame = Frame();
  s.placement = std::move(placement);
}

// Overwrites whatever phase the format was in, so callers check that first. The recorded frame
// delays the outcome to a later frame even with a load time of 0.
void MediationManager::StartLoad(AdFormat format) {
  Load& load = state(format).load;
  load.phase = Phase::Loading;
  load.retryAt.reset();
  load.sinceFrame = Frame();
  load.readyAt = Now() + Service().Settings().Of(format).loadSeconds;
}

void MediationManager::LoadAd(AdFormat format) {
  if (format == AdFormat::Banner) return;
  // Idle includes a failed load waiting for its retry; asking here starts it now and drops the
  // scheduled retry.
  if (state(format).load.phase == Phase::Idle) StartLoad(format);
}

void MediationManager::SetAppReturnAdsEnabled(bool enabled) {
  appReturnEnabled_ = enabled;
  Load& load = state(AdFormat::AppReturn).load;
  if (!enabled) {
    load.retryAt.reset();
    // The unopened ad goes back to Loaded and is kept for when the format is enabled again. A load
    // in progress also carries on, but Resumed shows nothing while disabled.
    if (load.phase == Phase::Opening) load.phase = Phase::Loaded;
  } else if (load.phase == Phase::Idle) {
    StartLoad(AdFormat::AppReturn);
  }
}

std::shared_ptr<BannerView> MediationManager::GetAdView(AdSize) {
  if (!banner_ || banner_->IsDisposed()) {
    banner_ = std::make_shared<BannerView>();
    // The load state belongs to the format and not to the view, so a new view must restart it or
    // it would inherit the old one's phase.
    StartLoad(AdFormat::Banner);
  }
  return banner_;
}

void MediationManager::RestartInterstitialInterval() { intervalFrom_ = Now(); }

// Each call advances the shared generator, so the order in which loads come due affects which of
// them fill.
bool MediationManager::Filled(double fillRate) {
  // 53 random bits give a uniform value in [0, 1), so a rate of 0 never fills and 1 always does.
  const double u = static_cast<double>(rng_() >> 11) * 0x1.0p-53;
  return u < fillRate;
}

bool MediationManager::AdvanceLoad(AdFormat format, AdEvents& events) {
  Load& load = state(format).load;
  const double now = Now();
  const AdFormatSettings& settings = Service().Settings().Of(format);
  // A retry started here falls through to the next test and returns, since its recorded frame is
  // the current one.
  if (load.phase == Phase::Idle && load.retryAt && now >= *load.retryAt && LoadsItself(format)) StartLoad(format);
  if (load.phase != Phase::Loading || now < load.readyAt || Frame() <= load.sinceFrame) return true;
  const bool filled = Filled(settings.fillRate);
  load.phase = filled ? Phase::Loaded : Phase::Idle;
  if (!filled && LoadsItself(format)) load.retryAt = now + settings.retrySeconds;
  // Set before the event, so a listener of OnLoaded already sees the view as loaded. Tick skips
  // this format without a live view, so banner_ is not null here.
  if (format == AdFormat::Banner) banner_->loaded_ = filled;
  if (filled)
    events.OnLoaded.Invoke();
  else
    events.OnFailedToLoad.Invoke(AdError{.code = AdError::NoFill, .message = "No Fill"});
  return !retired_;
}

// Leaves the format loading again, or Idle for app-return ads that have been disabled meanwhile.
// Callers raise their event afterwards, so listeners see the next load already started.
void MediationManager::AfterAd(AdFormat format) {
  Load& load = state(format).load;
  load.phase = Phase::Idle;
  state(format).placement.clear();
  if (format != AdFormat::AppReturn || appReturnEnabled_) StartLoad(format);
}

void MediationManager::Tick() {
  for (AdFormat f : kAdFormats) {
    if (f == AdFormat::Banner && (!banner_ || banner_->IsDisposed())) continue;
    if (!AdvanceLoad(f, f == AdFormat::Banner ? banner_->Events() : state(f).events)) return;
  }

  // The ad on screen runs on before one opens, so an ad never loses the frame it opened in.
  if (showing_ && !Service().paused && !showing_->watchedToEnd) {
    showing_->secondsLeft = std::max(0.0, showing_->secondsLeft - engine::Engine::Current().unscaledDeltaTime());
    if (showing_->secondsLeft <= 0) {
      // Both flags are set before OnCompleted, so its listener may call CloseAd right away. That
      // clears showing_, which is why nothing below reads it without a new check.
      showing_->watchedToEnd = showing_->canClose = true;
      if (showing_->format == AdFormat::Rewarded) state(AdFormat::Rewarded).events.OnCompleted.Invoke();
      if (retired_) return;
    }
  }

  for (AdFormat format : kAdFormats) {
    FormatState& s = state(format);
    if (s.load.phase != Phase::Opening || Frame() <= s.load.sinceFrame) continue;
    const AdFormatSettings& settings = Service().Settings().Of(format);
    if (settings.failsToShow) {
      AfterAd(format);
      s.events.OnFailedToShow.Invoke("The ad failed to show");
    } else {
      s.load.phase = Phase::Showing;
      // Filled in before OnShown, so listeners can already read Showing(). A rewarded ad can be
      // closed from the start, other formats once the countdown ends.
      showing_ = ShowingAd{.format = format,
                           .placement = s.placement,
                           .lengthSeconds = settings.adSeconds,
                           .secondsLeft = settings.adSeconds,
                           .canClose = format == AdFormat::Rewarded};
      // The interstitial interval counts from the opening of the ad, not from its close.
      if (format == AdFormat::Interstitial) intervalFrom_ = Now();
      s.events.OnShown.Invoke();
    }
    if (retired_) return;
  }
}

void MediationManager::Resumed() {
  Load& load = state(AdFormat::AppReturn).load;
  if (appReturnEnabled_ && load.phase == Phase::Loaded && !FullscreenBusy()) {
    // Claimed before the foreground listeners run, so a ShowAd from one of them is refused as
    // busy. Disabling app-return ads there still drops this one.
    load.phase = Phase::Opening;
    load.sinceFrame = Frame();
  }
  foreground_.Invoke();
}

bool MediationManager::CloseAd() {
  if (!showing_ || !showing_->canClose) return false;
  // Copied because the reset below destroys the ad it is read from. With the screen freed before
  // OnClosed, a listener may show an ad of another loaded format at once.
  const AdFormat format = showing_->format;
  showing_.reset();
  AfterAd(format);
  state(format).events.OnClosed.Invoke();
  return true;
}

bool MediationManager::ClickAd() {
  if (!showing_) return false;
  state(showing_->format).events.OnClicked.Invoke();
  return true;
}

}  // namespace sdk
