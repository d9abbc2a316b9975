#include "host/game_host.h"

#include <filesystem>
#include <fstream>

#include "core/signals/signal_bus.h"
#include "platform/base/durable_file.h"
#include "platform/di/di.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "scenes/scenes.h"

namespace host {
namespace {

std::optional<base::DateTime> ReadStoppedClock(const std::string& saveDir) {
  std::ifstream in(std::filesystem::path(saveDir) / kStoppedClockFile);
  std::string text;
  if (!(in >> text)) return std::nullopt;
  return base::DateTime::ParseIso8601(text);
}

// A new note replaces the old one whole, so a crash at any point leaves one readable note.
bool WriteStoppedClock(const std::string& saveDir, base::DateTime at, std::string& error) {
  return base::ReplaceFileDurably(std::filesystem::path(saveDir) / kStoppedClockFile, at.ToIso8601() + "\n", error);
}

}  // namespace

GameHost::GameHost(HostConfig config) : config_(std::move(config)) {
  if (config_.simulatedClock) {
    base::DateTime start = config_.startUtc.value_or(engine::SystemClock().UtcNow());
    if (config_.resumeClock)
      if (const std::optional<base::DateTime> stopped = ReadStoppedClock(config_.saveDir); stopped && *stopped > start)
        start = *stopped;
    clock_ = std::make_unique<engine::ManualClock>(start);
  } else {
    clock_ = std::make_unique<engine::OffsetClock>();
  }
}

GameHost::~GameHost() { Quit(); }

void GameHost::Boot() {
  Quit();
  std::error_code ec;
  std::filesystem::create_directories(config_.saveDir, ec);
  if (ec) engine::Log::Error("Can't create the save folder '" + config_.saveDir + "': " + ec.message());
  if (config_.logToFile && !engine::Log::SetFile((std::filesystem::path(config_.saveDir) / "gildmoor.log").string()))
    engine::Log::Warning("Can't open the log file in '" + config_.saveDir + "'.");

  engine::EngineConfig ec2;
  ec2.clock = clock_.get();
  ec2.saveDir = config_.saveDir;
  ec2.dataDir = config_.dataDir;
  ec2.seed = config_.seed;
  ec2.offline = config_.offline;
  ec2.headless = config_.headless;
  ec2.systemLanguage = config_.systemLanguage.empty() ? engine::ReadSystemLanguage() : config_.systemLanguage;
  engine_ = std::make_unique<engine::Engine>(ec2);
  if (!config_.offline && !engine::ProbeNetworkInterfaces())
    engine_->SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  engine::Resources::ClearCache();

  scenes::RegisterScenes(engine_->Scenes());
  DIInstallers::ProjectInstaller installer = scenes::MakeProjectInstaller();
  if (config_.configureProject) config_.configureProject(installer);
  project_ = std::make_unique<di::ProjectContext>(
      *engine_, std::vector<di::Installer>{[installer](di::Container& c) { installer.InstallBindings(c); }});
  engine_->Scenes().LoadSceneAsync(scenes::kFirstScene);
}

bool GameHost::IsInMainScene() const {
  if (!engine_) return false;
  engine::Scene* s = engine_->Scenes().GetActiveScene();
  return s && s->name() == scenes::kMainScene && !engine_->Scenes().GetSceneByName(scenes::kFirstScene);
}

bool GameHost::PlayUntilMainScene(double maxSeconds) {
  for (double t = 0; t < maxSeconds && Running() && !IsInMainScene(); t += config_.frameStep) Frame(config_.frameStep);
  return IsInMainScene();
}

void GameHost::Frame(double dt) {
  if (!Running()) return;
  if (config_.simulatedClock) clock_->Advance(dt);
  engine_->Frame(dt);
}

void GameHost::Play(double seconds) {
  const double step = config_.frameStep;
  double played = 0;
  while (Running() && played + 1e-9 < seconds) {
    const double dt = std::min(step, seconds - played);
    Frame(dt);
    played += dt;
  }
}

void GameHost::PlayFrames(int64_t frames) {
  for (int64_t i = 0; i < frames && Running(); ++i) Frame(config_.frameStep);
}

void GameHost::AdvanceClock(double seconds) { clock_->Advance(seconds); }

void GameHost::Pause() {
  if (Running()) engine_->Pause(true);
}

void GameHost::Resume() {
  if (Running()) engine_->Pause(false);
}

void GameHost::Quit() {
  if (!engine_) return;
  engine_->Quit();
  project_.reset();
  engine_.reset();
  if (std::string error; config_.simulatedClock && config_.resumeClock &&
                         !WriteStoppedClock(config_.saveDir, clock_->UtcNow(), error))
    engine::Log::Warning("The simulated clock's time was not kept: " + error);
  // The bus is static: a handler left by this run must not hear the next one.
  SignalBusLogic::SignalBusRegistry::ClearAll();
  engine::Log::SetFile("");
}

void GameHost::Restart() {
  Quit();
  Boot();
}

engine::GameObject* GameHost::Find(std::string_view path) const {
  if (!engine_) return nullptr;
  auto& sm = engine_->Scenes();
  if (engine::Scene* active = sm.GetActiveScene())
    if (engine::GameObject* g = active->Find(path)) return g;
  for (engine::Scene* s : sm.LoadedScenes())
    if (engine::GameObject* g = s->Find(path)) return g;
  return nullptr;
}

}  // namespace host
