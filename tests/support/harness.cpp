/*
 * Prepares a save folder, builds a headless game on it and drives that game by object path. The
 * constructor resets the ad and store services and writes its starter files before it creates the
 * host, so the host finds them in place. Taps, clicks and typing share one route that finds the
 * object, runs the host's action and plays a frame on success. The destructor takes the host down
 * before it resets the two services, which are shared by the whole process.
 */
#include "tests/support/harness.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "core/time/time_service.h"
#include "host/interaction.h"
#include "platform/di/context.h"
#include "platform/sdk/ads/ad_mediation.h"
#include "platform/sdk/remote_config/remote_config.h"
#include "platform/sdk/store/store.h"
#include "platform/ui/event_system.h"

namespace testsupport {

TempDir::TempDir() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (int i = 0; i < 100; ++i) {
    auto p = base / ("gildmoor-test-" + std::to_string(rd()));
    std::error_code ec;
    // A name already taken by a folder returns false, so the loop draws another number. Only a
    // folder created here becomes path_, which matters because the destructor deletes it with all
    // its contents.
    if (std::filesystem::create_directory(p, ec)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("can't create a temporary folder");
}

TempDir::~TempDir() {
  // The error_code overload reports a failed removal instead of throwing from a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TurnTutorialOff(const std::filesystem::path& saveDir) {
  const std::filesystem::path file = saveDir / sdk::RemoteConfig::FileName;
  if (!std::filesystem::exists(file)) std::ofstream(file) << R"({"is_tutorial_enabled": false})";
}

sdk::AdMediationSettings DefaultAdSettings() {
  // Started at once, so the boot takes no longer than without ads.
  sdk::AdMediationSettings settings;
  settings.initializationSeconds = 0;
  return settings;
}

GameHarness::GameHarness(HarnessOptions o) {
  // The ad service's settings set in code outlive an engine; each game starts from the test's.
  sdk::AdMediation::Reset();
  sdk::AdMediation::SetSettings(o.adSettings.value_or(DefaultAdSettings()));
  sdk::Store::Reset();
  if (o.storeSettings) sdk::Store::SetSettings(*o.storeSettings);
  if (o.saveDir.empty()) {
    // With a folder given by the test, temp_ stays null and nothing is deleted at the end, so a
    // later harness can open the same saves.
    temp_ = std::make_unique<TempDir>();
    saveDir_ = temp_->Path().string();
  } else {
    saveDir_ = o.saveDir;
  }
  if (!o.rateUsPrompt && !std::filesystem::exists(SaveFile("RateUsData.json")))
    std::ofstream(SaveFile("RateUsData.json")) << R"({"Money":1000000,"CanBeEnabled":false})";
  if (!o.tutorial) TurnTutorialOff(saveDir_);
  host::HostConfig c;
  c.saveDir = saveDir_;
  c.dataDir = o.dataDir.empty() ? std::string(GM_SOURCE_DIR) + "/data" : o.dataDir;
  c.seed = o.seed;
  c.offline = o.offline;
  c.headless = true;
  c.simulatedClock = true;
  c.startUtc = o.start;
  c.logToFile = false;
  c.systemLanguage = o.systemLanguage;
  host_ = std::make_unique<host::GameHost>(c);
}

GameHarness::~GameHarness() {
  // The temporary folder goes only after this body, when temp_ is destroyed, so the host never
  // outlives its save folder.
  host_.reset();
  sdk::AdMediation::Reset();
  sdk::Store::Reset();
}

bool GameHarness::BootToMain(double maxSeconds) {
  host_->Boot();
  return host_->PlayUntilMainScene(maxSeconds);
}

// Gives false when no loaded scene holds a SceneContext. The wait is bounded by a count of frames,
// up to 200000 after the first 1.5 seconds of play.
bool GameHarness::NetworkTimeArrives() {
  Engine().SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  auto* context = FindObjectOfType<di::SceneContext>();
  if (!context) return false;
  auto& time = context->Container()->Resolve<Services::TimeService>();
  Play(1.5);
  for (int i = 0; i < 200000 && !time.IsCurrentTimeLoaded(); ++i) Frames();
  return time.IsCurrentTimeLoaded();
}

bool GameHarness::Restart(double maxSeconds) {
  host_->Quit();
  return BootToMain(maxSeconds);
}

bool GameHarness::Act(const std::string& path,
                      const std::function<bool(engine::GameObject&, std::string&)>& action) {
  lastError_.clear();
  engine::GameObject* g = Find(path);
  if (!g) {
    lastError_ = "no object at '" + path + "'";
    return false;
  }
  const bool ok = action(*g, lastError_);
  // A refused action plays no frame, so the game stays where the failure left it.
  if (ok) host_->PlayFrames(1);
  return ok;
}

bool GameHarness::Tap(const std::string& path) { return Act(path, host::Tap); }
bool GameHarness::Click(const std::string& path) { return Act(path, host::Click); }
bool GameHarness::Type(const std::string& path, const std::string& text) {
  return Act(path, [&](engine::GameObject& g, std::string& e) { return host::Type(g, text, e); });
}

std::vector<std::pair<const ui::Selectable*, engine::Rect>> GameHarness::ReachableControls() const {
  std::vector<std::pair<const ui::Selectable*, engine::Rect>> controls;
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events) return controls;
  for (engine::Scene* scene : host_->Engine().Scenes().LoadedScenes())
    for (const ui::Selectable* control : scene->FindObjectsOfType<ui::Selectable>()) {
      const engine::RectTransform* rt = control->rectTransform();
      if (!rt || !control->gameObject().activeInHierarchy()) continue;
      // The probe point is the centre of the visible part. A control 100 wide whose mask shows
      // only the left 40 is probed 20 from its left edge, not 50.
      engine::Rect rect = rt->WorldRect();
      if (const auto* graphic = control->GetComponent<ui::Graphic>())
        if (const auto clip = graphic->ClipRect()) rect = engine::Intersection(rect, *clip);
      if (rect.width <= 0 || rect.height <= 0) continue;
      const std::vector<ui::RaycastResult> hits = events->RaycastAll(rect.Center());
      // The first hit may be a child such as a label, so its nearest Selectable upwards is
      // compared. A control covered by something else at that point is left out.
      if (!hits.empty() && hits.front().gameObject &&
          hits.front().gameObject->GetComponentInParent<ui::Selectable>() == control)
        controls.emplace_back(control, rect);
    }
  return controls;
}

}  // namespace testsupport
