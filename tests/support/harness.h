#pragma once
// Boots the real game headless for tests: the real boot scene and main scene, a simulated clock
// (hours of play in milliseconds), a temporary save folder and a log capture. It taps and clicks
// by object path through the same raycast as the mouse, and can pause, resume, quit and start
// again on the same save folder.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/game_host.h"
#include "platform/engine/log.h"
#include "platform/sdk/ads/ad_settings.h"
#include "platform/sdk/store/store_settings.h"
#include "platform/ui/selectable.h"

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

struct HarnessOptions {
  bool offline = true;  // no network unless a test gives a loopback server
  uint64_t seed = 1;
  base::DateTime start = base::DateTime::FromCivil(2026, 3, 2, 9, 0, 0);
  std::string saveDir;  // empty: a temporary folder
  std::string dataDir;  // empty: the source tree's data/
  // The device language; English whatever the locale of the machine running the tests, and
  // read from the locale when empty.
  std::string systemLanguage = "English";
  // How the ad service behaves; none: DefaultAdSettings().
  std::optional<sdk::AdMediationSettings> adSettings;
  // How the store behaves; none: as "store.json" in the save folder says.
  std::optional<sdk::StoreSettings> storeSettings;
  // False: a save folder without "RateUsData" gets one that has already rated, so the large
  // payments tests make open no rate-us prompt over the screens they drive.
  bool rateUsPrompt = false;
  // False: a save folder without "remote_config.json" gets one that turns the tutorial off, so
  // that a fresh game starts on its screens; true: the game's own remote values, as a player's
  // first start has them (the tutorial on).
  bool tutorial = false;
};

// Unless a test asks for the tutorial, its save folder gets remote values that turn it off, so a
// fresh game starts on its screens; written only where the folder has no remote_config.json.
void TurnTutorialOff(const std::filesystem::path& saveDir);

// Every ad fills, and the service starts without delay.
sdk::AdMediationSettings DefaultAdSettings();

class GameHarness {
 public:
  explicit GameHarness(HarnessOptions options = {});
  ~GameHarness();

  // Boots and plays frames until the main scene is the active scene; false if it never gets there.
  bool BootToMain(double maxSeconds = 30);
  void Boot() { host_->Boot(); }
  bool IsInMainScene() const { return host_->IsInMainScene(); }

  void Frames(int64_t n = 1) { host_->PlayFrames(n); }
  void Play(double seconds) { host_->Play(seconds); }
  void AdvanceClock(double seconds) { host_->AdvanceClock(seconds); }
  void Pause() { host_->Pause(); }
  void Resume() { host_->Resume(); }
  void Quit() { host_->Quit(); }
  // Quit, then boot on the same save folder and reach the main scene again.
  bool Restart(double maxSeconds = 30);
  // The device's network comes and the game plays until the trusted time arrives; false if it
  // never does.
  bool NetworkTimeArrives();

  engine::GameObject* Find(const std::string& path) const { return host_->Find(path); }
  template <class T>
  T* Component(const std::string& path) const {
    engine::GameObject* g = Find(path);
    return g ? g->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* FindObjectOfType() const {
    for (engine::Scene* s : host_->Engine().Scenes().LoadedScenes())
      if (T* t = s->FindObjectOfType<T>(true)) return t;
    return nullptr;
  }
  // Player actions by path; false (with the reason in LastError()) when the game would not take it.
  bool Tap(const std::string& path);
  bool Click(const std::string& path);
  bool Type(const std::string& path, const std::string& text);
  const std::string& LastError() const { return lastError_; }
  // Every active control that a tap at its centre reaches, with the part of its rectangle its
  // masks show (screen pixels).
  std::vector<std::pair<const ui::Selectable*, engine::Rect>> ReachableControls() const;

  engine::LogCapture& Logs() { return logs_; }
  const std::string& SaveDir() const { return saveDir_; }
  std::filesystem::path SaveFile(const std::string& name) const { return std::filesystem::path(saveDir_) / name; }
  host::GameHost& Host() { return *host_; }
  engine::Engine& Engine() { return host_->Engine(); }

 private:
  bool Act(const std::string& path, const std::function<bool(engine::GameObject&, std::string&)>& action);
  std::unique_ptr<TempDir> temp_;
  std::string saveDir_;
  engine::LogCapture logs_;
  std::unique_ptr<host::GameHost> host_;
  std::string lastError_;
};

}  // namespace testsupport
