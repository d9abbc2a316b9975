#pragma once
// The frame loop and the object lifecycle.
//
// Lifecycle
//  - A scene is built by its builder with no callbacks; then the scene-built hooks run (the
//    scene container binds and injects); then every active object, parents first, gets for each
//    component Awake and, for enabled behaviours, OnEnable. So every creation and enable
//    callback of a scene runs before any Start.
//  - An object built inactive gets Awake/OnEnable when it is first activated; AddComponent on an
//    active object of a loaded scene calls Awake/OnEnable at once, as does Instantiate.
//  - Start runs once per behaviour, before its first Update, in the frame it was created or
//    enabled (start passes run before FixedUpdate, after Update and after LateUpdate).
//  - A disabled behaviour or inactive object gets no Update, FixedUpdate or LateUpdate.
//  - Deactivating an object calls OnDisable and stops its behaviours' routines; disabling one
//    behaviour calls OnDisable but keeps its routines running.
//  - Moving an active object to another parent, where it stays active, calls
//    OnTransformParentChanged on the enabled behaviours of it and of everything under it.
//  - Destroy is deferred to the end of the frame: OnDisable (if enabled), then OnDestroy (if it
//    was awake), children before parents; its routines stop and Ref<T> handles turn null.
//
// One frame (Frame(dt), dt = unscaled frame time, clamped to maximumDeltaTime)
//  1. clocks advance: DeltaTime = dt * TimeScale; frame count + 1
//  2. pending scene loads and unloads (loads awaken their objects)
//  3. start pass
//  4. FixedUpdate, zero or more fixed steps of play time
//  5. Update
//  6. start pass
//  7. frame hooks of phase Update (tweens, intervals)
//  8. routines: every waiting routine whose wait has completed resumes, in start order
//  9. LateUpdate, then start pass
// 10. frame hooks of phase EndOfFrame, then deferred destroys
// Routines started during a frame run at once up to their first wait.
//
// Application events: Pause(bool), Focus(bool) reach every awake behaviour of every loaded
// scene; Quit() sends OnApplicationQuit, then unloads every scene and runs the quit hooks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/engine/clock.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class FramePhase { Update, EndOfFrame };

struct EngineConfig {
  IClock* clock = nullptr;            // required; not owned
  std::string saveDir;                // the persistent data folder
  std::string dataDir;                // data/ with resources/ and localization/
  uint64_t seed = 0;                  // 0: seed from the clock
  bool offline = false;               // report no connectivity
  std::string systemLanguage = "English";
  RuntimePlatform platform = RuntimePlatform::Android;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  bool headless = true;
};

struct RoutineState;

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The one running engine; game code reaches it through the static facades below.
  static Engine& Current();
  static bool HasCurrent();

  const EngineConfig& config() const { return config_; }
  SceneManager& Scenes() { return scenes_; }
  IClock& clock() const { return *config_.clock; }

  void Frame(double unscaledDeltaSeconds);
  void Pause(bool paused);
  void Focus(bool focused);
  // Sends OnApplicationQuit, unloads every scene and runs the quit hooks; idempotent.
  void Quit();
  bool IsPaused() const { return paused_; }
  bool HasQuit() const { return quit_; }
  // Set by Application::Quit(); the app loop ends the run when it sees it.
  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Builds a prefab under parent (or as a root of the active scene). With awaken false the tree
  // stays dormant until Awaken(), so a container can inject it first.
  GameObject& Instantiate(const Prefab& prefab, GameObject* parent, bool awaken = true);
  // The same as a root of the given scene.
  GameObject& Instantiate(const Prefab& prefab, Scene& scene, bool awaken = true);
  void Awaken(GameObject& object);
  void Destroy(GameObject* object);
  void Destroy(Component* component);

  int AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(int id);
  void AddQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }

  // Time state (see Time for the meaning).
  double gameTime() const { return gameTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double realtimeSinceStartup() const { return config_.clock->MonotonicSeconds() - startMonotonic_; }
  int64_t frameCount() const { return frameCount_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  float fixedDeltaTime() const { return config_.fixedDeltaTime; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  std::mt19937_64& rng() { return rng_; }

  // Reachability as reported to the game; tests and --offline override the probe.
  NetworkReachability Reachability() const;
  void SetReachabilityOverride(std::optional<NetworkReachability> r) { reachabilityOverride_ = r; }

  size_t RoutineCount() const { return routines_.size(); }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class SceneManager;
  friend struct Routine::promise_type;
  friend Coroutine StartRoutine(Routine, std::weak_ptr<const void>);

  bool LifecycleSuspended() const { return buildDepth_ > 0; }
  void Activate(GameObject& go);
  void Deactivate(GameObject& go);
  void AwakeComponent(Component& c);
  void EnableBehaviour(Behaviour& b);
  void DisableBehaviour(Behaviour& b);
  void RunStartPass();
  void RunRoutines();
  void RunDestroys();
  void DestroyNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void TearDownTree(GameObject& go);
  template <typename F>
  void ForEachAwakeBehaviour(F&& fn);
  void RunHooks(FramePhase phase);

  // The behaviours a per-frame phase calls: enabled ones whose class overrides it, in wake
  // order, kept as they are enabled, disabled and destroyed, so a frame visits only those.
  struct PhaseList {
    std::vector<std::pair<uint64_t, Behaviour*>> items;  // by wake order; null = removed
    size_t removed = 0;
    size_t cursor = SIZE_MAX;  // the index being called during a pass
  };
  void List(Behaviour& b);
  void Unlist(Behaviour& b, uint8_t phases);
  template <typename F>
  void RunPhase(uint8_t phase, F&& call);
  PhaseList& PhaseOf(uint8_t phase);

  std::shared_ptr<RoutineState> StartRoutineInternal(Routine routine, Behaviour* owner,
                                                     std::weak_ptr<const void> token);
  void Resume(RoutineState& s);
  void StopRoutinesOf(Behaviour& b);

  EngineConfig config_;
  SceneManager scenes_;
  std::mt19937_64 rng_;
  double startMonotonic_ = 0;
  double gameTime_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  int64_t frameCount_ = 0;
  int targetFrameRate_ = -1;
  bool paused_ = false, quit_ = false, quitRequested_ = false;
  int buildDepth_ = 0;
  std::optional<NetworkReachability> reachabilityOverride_;

  std::vector<Behaviour*> behaviours_;  // awake behaviours in wake order; null = removed
  size_t removedBehaviours_ = 0;
  uint64_t wakeCount_ = 0;
  PhaseList fixedUpdates_, updates_, lateUpdates_;
  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  std::vector<std::function<void()>> quitHooks_;
};

// Play and real time, as game code reads it.
struct Time {
  static float DeltaTime() { return Engine::Current().deltaTime(); }
  static float UnscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
  // Play time since start-up (scaled; frames only, so it stands still in the background).
  static float GameTime() { return static_cast<float>(Engine::Current().gameTime()); }
  static double GameTimeAsDouble() { return Engine::Current().gameTime(); }
  static float UnscaledTime() { return static_cast<float>(Engine::Current().unscaledTime()); }
  // Real seconds since start-up, from the monotonic clock: keeps counting in the background.
  static float RealtimeSinceStartup() { return static_cast<float>(Engine::Current().realtimeSinceStartup()); }
  static double RealtimeSinceStartupAsDouble() { return Engine::Current().realtimeSinceStartup(); }
  static int64_t FrameCount() { return Engine::Current().frameCount(); }
  static float TimeScale() { return Engine::Current().timeScale(); }
  static void SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
  static float FixedDeltaTime() { return Engine::Current().fixedDeltaTime(); }
  // The device's UTC clock.
  static base::DateTime UtcNow() { return Engine::Current().clock().UtcNow(); }
};

// One seedable generator: integer ranges exclude the upper bound, float ranges include it.
struct Random {
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]
  static void InitState(uint64_t seed) { Engine::Current().rng().seed(seed); }
};

// Free functions in the engine's style.
inline void Destroy(GameObject* o) { Engine::Current().Destroy(o); }
inline void Destroy(Component* c) { Engine::Current().Destroy(c); }
inline GameObject& Instantiate(const Prefab& p, GameObject* parent) { return Engine::Current().Instantiate(p, parent); }

}  // namespace engine
