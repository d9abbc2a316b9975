#pragma once
// Stand-in for the ad-mediation service: a manager that loads and shows full-screen ads of four
// formats (rewarded, interstitial, app-open, app-return) and a bottom banner, with the events a
// real mediation service raises, in the same order. How it behaves (start-up outcome, fill
// rates, load and ad times, show failures) comes from ad_settings.h. Main thread only.
//
// Start-up
//   MediationManagerObject::CreateBuilder().WithMediationExtras(key, value).Build()
//   After the initialisation time: OnInitialized of that object, and AdMediation::Manager() is
//   the new manager; or OnInitializationFailed(error), and there is no manager. A later Build
//   replaces the manager.
//
// Loading
//   Rewarded and interstitial ads load by themselves from the start, the app-return ad while
//   app-return ads are enabled, the banner when its view is created; an app-open ad loads when
//   asked (LoadAd). After the format's load time a load fills with its fill rate: OnLoaded, or
//   OnFailedToLoad(NoFill). A format that loads by itself tries again after its retry time.
//   Every format loads its next ad as soon as one closes or fails to show (app-return ads only
//   while enabled).
//
// Showing (ShowAd; an app-return ad shows itself when the application resumes after a pause)
//   - Refused, with no event at all: the format is not ready (IsReadyAd), or another full-screen
//     ad is showing or about to show.
//   - On the next frame: OnFailedToShow(message) alone when the format fails to show, else
//     OnShown; the ad is then on screen (Showing()) and its countdown runs on unscaled frame time,
//     stopped while the application is paused.
//   - When the countdown ends: OnCompleted (rewarded only), and the ad can be closed.
//   - CloseAd(): OnClosed. A rewarded ad may be closed at any time; closed early it raises
//     OnClosed without OnCompleted. Other formats close only once their countdown ended.
//   - ClickAd(): OnClicked of the ad on screen.
//   So a watched rewarded ad raises Shown, Completed, Closed; an early-closed one Shown, Closed.
//
// Intervals: an interstitial is not ready during the trial ad-free interval after start-up
// (counted only on a fresh install) nor until the interstitial interval has passed since the
// last interstitial was shown or the interval was restarted. The first interstitial of a run
// waits for no interval unless it was restarted.
//
// OnApplicationForeground: raised when the application resumes after a pause, and only then,
// before any game behaviour hears of the resume (the service's object wakes first).
//
// Everything belongs to the running engine: when it shuts down, the manager, a pending
// initialisation and the interval settings are gone, as in a new process; the settings set in
// code stay until Reset().
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/base/event.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/sdk/ads/ad_settings.h"

namespace sdk {

struct AdError {
  static constexpr int NoFill = 3;
  int code = 0;
  std::string message;
};

// The events of one format. Interstitial, app-open and rewarded raise all but OnCompleted,
// which only rewarded raises; app-return ads raise them too, though a game needs only Shown,
// FailedToShow, Clicked and Closed; a banner raises OnLoaded, OnFailedToLoad and OnClicked.
struct AdEvents {
  base::Event<> OnLoaded;
  base::Event<const AdError&> OnFailedToLoad;
  base::Event<> OnShown;
  base::Event<const std::string&> OnFailedToShow;
  base::Event<> OnClicked;
  base::Event<> OnCompleted;
  base::Event<> OnClosed;
};

// The full-screen ad on screen, as the window draws it: an overlay above every canvas with the
// countdown and a close button.
struct ShowingAd {
  AdFormat format = AdFormat::Rewarded;
  std::string placement;  // as given to ShowAd; empty for app-return ads
  double lengthSeconds = 0;
  double secondsLeft = 0;
  bool watchedToEnd = false;  // the countdown ran out
  bool canClose = false;
};

enum class AdSize { AdaptiveBanner };
enum class AdPosition { BottomCenter, TopCenter };

// A banner: full width of the safe area, of adaptive height, at its position. It starts loading
// when created and is drawn while it is active and loaded.
class BannerView {
 public:
  AdSize size() const { return AdSize::AdaptiveBanner; }
  AdPosition position() const { return position_; }
  void SetPosition(AdPosition position) { position_ = position; }
  void SetActive(bool active) { active_ = active && !disposed_; }
  bool IsActive() const { return active_; }
  bool IsLoaded() const { return loaded_; }
  bool IsDisposed() const { return disposed_; }
  bool IsVisible() const { return active_ && loaded_ && !disposed_; }
  // In screen pixels, origin at the lower left (as Screen::safeArea); empty until loaded.
  engine::Rect RectInPixels() const;
  // Stops loading and drawing for good and raises no further event.
  void Dispose();
  // The player clicked the visible banner: OnClicked. False when it is not visible.
  bool Click();
  AdEvents& Events() { return events_; }

  // The adaptive height on the current screen: 15% of the safe area's width in density-
  // independent pixels, kept within 50..90, in pixels.
  static float AdaptiveHeightPixels();

 private:
  friend class MediationManager;
  AdPosition position_ = AdPosition::BottomCenter;
  bool active_ = false, loaded_ = false, disposed_ = false;
  AdEvents events_;
};

class MediationManager {
 public:
  // Loaded, and for interstitials the intervals allow one. Banners: use their view.
  bool IsReadyAd(AdFormat format) const;
  // Rewarded, interstitial or app-open; see the header comment for what follows.
  void ShowAd(AdFormat format, std::string placement = {});
  // Starts a load unless the format is loading, loaded or on screen (app-open ads need this).
  void LoadAd(AdFormat format);
  // App-return ads: while enabled, one loads and shows itself when the application resumes.
  // Disabling drops a return ad about to show.
  void SetAppReturnAdsEnabled(bool enabled);
  bool IsAppReturnAdsEnabled() const { return appReturnEnabled_; }
  // The banner view of that size, created (and loading) when there is none or it was disposed.
  std::shared_ptr<BannerView> GetAdView(AdSize size);
  // The current banner view, or null.
  std::shared_ptr<BannerView> Banner() const { return banner_; }
  void RestartInterstitialInterval();

  // The events of a full-screen format (a banner's are on its view).
  AdEvents& Events(AdFormat format) { return state(format).events; }
  base::Event<>& OnApplicationForeground() { return foreground_; }

  // The full-screen ad on screen, or null.
  const ShowingAd* Showing() const { return showing_ ? &*showing_ : nullptr; }
  // Closes the ad on screen when it can be closed; false otherwise.
  bool CloseAd();
  // A click on the ad on screen; false when there is none.
  bool ClickAd();

  const std::map<std::string, std::string>& MediationExtras() const { return extras_; }

  // Made by the service when a build starts; fills draw from a generator of this seed.
  MediationManager(std::map<std::string, std::string> extras, uint64_t seed);
  ~MediationManager();
  MediationManager(const MediationManager&) = delete;
  MediationManager& operator=(const MediationManager&) = delete;

 private:
  friend struct AdMediationService;
  enum class Phase { Idle, Loading, Loaded, Opening, Showing };
  struct Load {
    Phase phase = Phase::Idle;
    double readyAt = 0;             // Loading: the outcome is due
    int64_t sinceFrame = 0;         // the frame a load or show was asked in
    std::optional<double> retryAt;  // Idle: a failed load of a self-loading format tries again
  };
  struct FormatState {
    Load load;
    std::string placement;
    AdEvents events;
  };

  FormatState& state(AdFormat f) { return formats_[static_cast<size_t>(f)]; }
  const FormatState& state(AdFormat f) const { return formats_[static_cast<size_t>(f)]; }
  bool LoadsItself(AdFormat f) const;
  bool FullscreenBusy() const;
  void StartLoad(AdFormat format);
  // Moves one load on; false when this manager was replaced by an event's listener.
  bool AdvanceLoad(AdFormat format, AdEvents& events);
  bool Filled(double fillRate);
  void Tick();
  void Resumed();
  void AfterAd(AdFormat format);
  bool Retired() const { return retired_; }

  std::map<std::string, std::string> extras_;
  std::mt19937_64 rng_;
  FormatState formats_[std::size(kAdFormats)];  // by AdFormat value; a banner's events are on its view
  std::shared_ptr<BannerView> banner_;
  std::optional<ShowingAd> showing_;
  bool appReturnEnabled_ = false;
  double startedAt_ = 0;
  std::optional<double> intervalFrom_;  // the last interstitial shown, or the last restart
  base::Event<> foreground_;
  bool retired_ = false;
};

// The boot scene's manager object: it builds the service and raises its start-up outcome.
class MediationManagerObject;

class MediationManagerBuilder {
 public:
  // A key the mediated networks read at start-up; a key given again keeps its last value.
  MediationManagerBuilder& WithMediationExtras(std::string key, std::string value);
  // Starts the initialisation (with the settings in effect, see AdMediation). Without a
  // running engine nothing happens.
  void Build();

 private:
  friend class MediationManagerObject;
  explicit MediationManagerBuilder(MediationManagerObject* object) : object_(object) {}
  engine::Ref<MediationManagerObject> object_;
  std::map<std::string, std::string> extras_;
};

class MediationManagerObject : public engine::Component {
 public:
  MediationManagerBuilder CreateBuilder() { return MediationManagerBuilder(this); }
  base::Event<>& OnInitialized() { return initialized_; }
  base::Event<const std::string&>& OnInitializationFailed() { return initializationFailed_; }

 private:
  base::Event<> initialized_;
  base::Event<const std::string&> initializationFailed_;
};

class AdMediation {
 public:
  // The service's product name, for the lines that name it.
  static constexpr const char* ProductName = "Mediation";
  static constexpr const char* FileName = "ad_mediation.json";

  // The manager of a successful initialisation; null before, after a failure and without one.
  static MediationManager* Manager();
  static bool IsInitializing();

  // Interval settings, in seconds (negative counts as 0); 0 until set.
  static void SetTrialAdFreeInterval(int seconds);
  static int TrialAdFreeInterval();
  static void SetInterstitialInterval(int seconds);
  static int InterstitialInterval();

  // Settings set in code replace the file from the next Build on, and apply to the running
  // manager at once; they last until Reset().
  static void SetSettings(const AdMediationSettings& settings);
  // The settings in effect: those set in code, else those the last Build read, else defaults.
  static AdMediationSettings GetSettings();

  // Forgets the manager, a pending initialisation, the intervals and the settings set in code.
  static void Reset();
};

}  // namespace sdk
