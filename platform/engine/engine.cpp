/*
 * Runs one game at a time: Frame() advances the clocks, then takes loads, starts, update phases,
 * hooks, routines and destroys in a fixed order. Waking a behaviour gives it a growing order
 * number, and enabling it files it under that number in the sorted phase lists that RunPhase()
 * walks. Callbacks may create, disable or destroy objects during these walks, so removals first
 * leave null entries or set flags and the lists are compacted later. Destroyed objects wait in
 * queues for RunDestroys(), and stopped routines keep their coroutine frame until the sweep in
 * RunRoutines().
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/log.h"

namespace engine {

// Held by the engine's list and by a parent waiting on it as a child; a Coroutine only observes
// it. finished means the body ended or threw, stopped means it must not be resumed again, and
// either one ends a parent's wait.
struct RoutineState {
  Routine::Handle handle;
  Behaviour* owner = nullptr;
  std::weak_ptr<const void> token;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  assert(config_.clock && "an engine needs a clock");
  assert(!g_current && "only one engine runs at a time");
  g_current = this;
  startMonotonic_ = config_.clock->MonotonicSeconds();
  rng_.seed(config_.seed ? config_.seed : static_cast<uint64_t>(config_.clock->UtcNow().UnixMicroseconds()));
}

Engine::~Engine() {
  if (!quit_) {
    // Tear down without quit callbacks, but still run OnDisable/OnDestroy.
    quit_ = true;
    scenes_.UnloadAll();
    RunDestroys();
  }
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  routines_.clear();
  // Cleared last, since callbacks and the destructors of routine locals may still call
  // Engine::Current() during the teardown above.
  g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}
bool Engine::HasCurrent() { return g_current != nullptr; }

NetworkReachability Engine::Reachability() const {
  if (reachabilityOverride_) return *reachabilityOverride_;
  if (config_.offline) return NetworkReachability::NotReachable;
  return NetworkReachability::ReachableViaLocalAreaNetwork;
}

// ---- lifecycle ------------------------------------------------------------------------------

void Engine::AwakeComponent(Component& c) {
  if (c.awake_) return;
  // Set before Awake() runs, so an Awake() that gets its object activated again does not wake this
  // component twice.
  c.awake_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    b->wakeOrder_ = ++wakeCount_;
    b->engineSlot_ = behaviours_.size();
    behaviours_.push_back(b);
  }
  c.Awake();
}

Engine::PhaseList& Engine::PhaseOf(uint8_t phase) {
  return phase == Behaviour::kFixedUpdatePhase ? fixedUpdates_ : phase == Behaviour::kUpdatePhase ? updates_ : lateUpdates_;
}

// Adds the behaviour to the phase lists it is not yet in, except phases marked idle. Sorting by
// wakeOrder_ means that one disabled and enabled again returns to its old place, not to the end.
void Engine::List(Behaviour& b) {
  for (const uint8_t phase : {Behaviour::kFixedUpdatePhase, Behaviour::kUpdatePhase, Behaviour::kLateUpdatePhase}) {
    if ((b.listedPhases_ | b.idlePhases_) & phase) continue;
    b.listedPhases_ |= phase;
    PhaseList& list = PhaseOf(phase);
    const auto at = std::lower_bound(list.items.begin(), list.items.end(), b.wakeOrder_,
                                     [](const auto& item, uint64_t order) { return item.first < order; });
    if (at != list.items.end() && at->first == b.wakeOrder_) {
      at->second = &b;  // its place, emptied earlier in this pass
      --list.removed;
      continue;
    }
    // With the cursor at 3, an insert at index 1 moves the running entry to 4; the cursor must
    // follow, or that entry would be called twice.
    const auto index = static_cast<size_t>(at - list.items.begin());
    list.items.insert(at, {b.wakeOrder_, &b});
    // The pass under way keeps its place in the list.
    if (list.cursor != SIZE_MAX && index <= list.cursor) ++list.cursor;
  }
}

void Engine::Unlist(Behaviour& b, uint8_t phases) {
  for (const uint8_t phase : {Behaviour::kFixedUpdatePhase, Behaviour::kUpdatePhase, Behaviour::kLateUpdatePhase}) {
    if (!(b.listedPhases_ & phases & phase)) continue;
    b.listedPhases_ &= static_cast<uint8_t>(~phase);
    PhaseList& list = PhaseOf(phase);
    const auto at = std::lower_bound(list.items.begin(), list.items.end(), b.wakeOrder_,
                                     [](const auto& item, uint64_t order) { return item.first < order; });
    if (at != list.items.end() && at->second == &b) {
      // Nulled, not erased, because RunPhase() may be walking this list and an erase would shift
      // entries under its cursor.
      at->second = nullptr;
      ++list.removed;
    }
  }
}

// Walks by index and reads the entry afresh after the call, since a callback can grow the list and
// move its storage. Behaviours whose Start() has not run are passed over but stay listed.
template <typename F>
void Engine::RunPhase(uint8_t phase, F&& call) {
  PhaseList& list = PhaseOf(phase);
  for (list.cursor = 0; list.cursor < list.items.size(); ++list.cursor) {
    Behaviour* b = list.items[list.cursor].second;
    if (!b || !b->started_ || !b->isActiveAndEnabled()) continue;
    call(*b);
    // Its class does not override the phase: it leaves the list for good.
    if (list.items[list.cursor].second == b && (b->idlePhases_ & phase)) Unlist(*b, phase);
  }
  list.cursor = SIZE_MAX;
  if (list.removed > 0) {
    std::erase_if(list.items, [](const auto& item) { return item.second == nullptr; });
    list.removed = 0;
  }
}

// The flag lets OnEnable and OnDisable only alternate. A behaviour that disables itself in
// OnEnable is still queued here, and the start pass skips it.
void Engine::EnableBehaviour(Behaviour& b) {
  if (b.enableApplied_) return;
  b.enableApplied_ = true;
  List(b);
  b.OnEnable();
  if (!b.started_ && !b.startQueued_) {
    b.startQueued_ = true;
    startQueue_.emplace_back(&b);
  }
}

void Engine::DisableBehaviour(Behaviour& b) {
  if (!b.enableApplied_) return;
  b.enableApplied_ = false;
  // Done before OnDisable(): if that callback enables the behaviour again, unlisting afterwards
  // would leave it enabled but never called.
  Unlist(b, Behaviour::kAllPhases);
  b.OnDisable();
}

// Wakes and enables the components in order, then descends into the children. Running it on a tree
// that is already awake repeats no callback, as awake_ and enableApplied_ filter those out.
void Engine::Activate(GameObject& go) {
  if (!go.activeInHierarchy_ || go.destroyPending_) return;
  Ref<GameObject> self(&go);
  // Index loops: callbacks may add components or children.
  for (size_t i = 0; i < go.components_.size() && self; ++i) {
    Component& c = *go.components_[i];
    if (c.destroyPending_) continue;
    AwakeComponent(c);
    if (!self || !go.activeInHierarchy_) return;  // an Awake deactivated or destroyed it
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && b->enabled_) EnableBehaviour(*b);
    if (!self || !go.activeInHierarchy_) return;
  }
  for (size_t i = 0; i < go.children_.size() && self; ++i) Activate(*go.children_[i]);
}

void Engine::Deactivate(GameObject& go) {
  if (!go.activeInHierarchy_) return;
  for (size_t i = 0; i < go.components_.size(); ++i) {
    if (auto* b = dynamic_cast<Behaviour*>(go.components_[i].get())) {
      DisableBehaviour(*b);
      StopRoutinesOf(*b);
    }
  }
  for (size_t i = 0; i < go.children_.size(); ++i) Deactivate(*go.children_[i]);
}

void Engine::RunStartPass() {
  // Starts may enable further behaviours; loop until the queue is drained.
  while (!startQueue_.empty()) {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
      Behaviour* b = ref.get();
      if (!b) continue;
      // Cleared even when Start() is skipped below, so that enabling the behaviour later queues it
      // again.
      b->startQueued_ = false;
      if (b->started_ || !b->isActiveAndEnabled() || b->destroyPending_) continue;
      b->started_ = true;
      b->Start();
    }
  }
}

template <typename F>
void Engine::ForEachAwakeBehaviour(F&& fn) {
  // The count is taken up front, so behaviours woken by a callback are not visited in this round;
  // destroyed ones show as null.
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = behaviours_[i]) fn(*b);
}

void Engine::Destroy(GameObject* go) {
  if (!go || go->destroyPending_) return;
  go->destroyPending_ = true;
  go->MarkTreeChanged();
  destroyObjects_.emplace_back(go);
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyPending_ || c == &c->gameObject().transform()) return;
  c->destroyPending_ = true;
  c->gameObject().ComponentsChanged();
  destroyComponents_.emplace_back(c);
}

void Engine::TearDownTree(GameObject& go) {
  // Children first, so a parent's OnDestroy still finds its own components intact.
  Deactivate(go);
  go.activeInHierarchy_ = false;
  for (auto& ch : go.children_) TearDownTree(*ch);
  for (auto& c : go.components_) DestroyComponentNow(*c);
}

void Engine::DestroyComponentNow(Component& c) {
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    DisableBehaviour(*b);
    StopRoutinesOf(*b);
    // Found by its place, so destroying many behaviours costs no search each.
    if (b->engineSlot_ < behaviours_.size() && behaviours_[b->engineSlot_] == b) {
      behaviours_[b->engineSlot_] = nullptr;
      ++removedBehaviours_;
    }
  }
  if (c.awake_) {
    // Cleared first, so OnDestroy() runs at most once for an Awake(), and a component that never
    // woke gets none.
    c.awake_ = false;
    c.OnDestroy();
  }
}

// Deactivates the tree first, so in a loaded scene its OnDisable calls come before the first
// OnDestroy. The erase at the end frees the tree, so go must not be used once this returns.
void Engine::DestroyNow(GameObject& go) {
  if (go.activeInHierarchy_ && go.scene_ && go.scene_->isLoaded()) Deactivate(go);
  go.activeInHierarchy_ = false;
  for (auto& ch : go.children_) TearDownTree(*ch);
  for (auto& c : go.components_) DestroyComponentNow(*c);
  go.MarkTreeChanged();
  auto& list = go.SiblingList();
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &go; });
  if (it != list.end()) list.erase(it);  // frees the tree; tokens expire
}

// Repeats until both queues are empty, because an OnDestroy() may queue more. An object freed
// earlier in the batch, say along with its parent, shows up as a null ref and is skipped.
void Engine::RunDestroys() {
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;
      DestroyComponentNow(*c);
      GameObject& owner = c->gameObject();
      auto& list = owner.components_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
      owner.ComponentsChanged();
    }
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objs)
      if (GameObject* g = ref.get()) DestroyNow(*g);
  }
  if (removedBehaviours_ > 0) {
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    // DestroyComponentNow() relies on these slots: when slot 1 of 0, 1, 2 was removed, the
    // behaviour at 2 must now know it is at 1.
    for (size_t slot = 0; slot < behaviours_.size(); ++slot) behaviours_[slot]->engineSlot_ = slot;
    removedBehaviours_ = 0;
  }
}

GameObject& Engine::Instantiate(const Prefab& prefab, GameObject* parent, bool awaken) {
  if (!parent) {
    Scene* s = scenes_.GetActiveScene();
    assert(s && "instantiating needs an active scene");
    return Instantiate(prefab, *s, awaken);
  }
  // While buildDepth_ is above 0, Awaken() returns at once, so a prefab instantiated under this
  // root by build stays dormant and is woken together with the root.
  ++buildDepth_;
  GameObject& root = parent->CreateChild(prefab.name, prefab.rect);
  if (prefab.build) prefab.build(root);
  --buildDepth_;
  root.RefreshActiveInHierarchy(parent->activeInHierarchy_);
  if (awaken) Awaken(root);
  return root;
}

GameObject& Engine::Instantiate(const Prefab& prefab, Scene& scene, bool awaken) {
  ++buildDepth_;
  GameObject& root = scene.CreateGameObject(prefab.name, prefab.rect);
  if (prefab.build) prefab.build(root);
  --buildDepth_;
  root.RefreshActiveInHierarchy(true);
  if (awaken) Awaken(root);
  return root;
}

void Engine::Awaken(GameObject& go) {
  if (LifecycleSuspended() || !go.scene_ || !go.scene_->isLoaded()) return;
  Activate(go);
}

// ---- application events ---------------------------------------------------------------------

void Engine::Pause(bool paused) {
  if (quit_) return;
  paused_ = paused;
  ForEachAwakeBehaviour([&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::Focus(bool focused) {
  if (quit_) return;
  ForEachAwakeBehaviour([&](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Engine::Quit() {
  if (quit_) return;
  quit_ = true;
  ForEachAwakeBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
  scenes_.UnloadAll();
  RunDestroys();
  for (auto& h : quitHooks_) h();
  quitHooks_.clear();
}

// ---- frame ----------------------------------------------------------------------------------

int Engine::AddFrameHook(FramePhase phase, std::function<void()> fn) {
  const int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(fn)});
  return id;
}

void Engine::RemoveFrameHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;  // removed lazily: a hook may remove itself while running
}

void Engine::RunHooks(FramePhase phase) {
  const size_t n = hooks_.size();
  for (size_t i = 0; i < n; ++i)
    if (hooks_[i].phase == phase && hooks_[i].fn) {
      auto fn = hooks_[i].fn;  // copy: the list may grow while it runs
      fn();
    }
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }), hooks_.end());
}

void Engine::Frame(double dt) {
  if (quit_) return;
  if (dt < 0) dt = 0;
  if (dt > config_.maximumDeltaTime) dt = config_.maximumDeltaTime;
  ++frameCount_;
  unscaledDeltaTime_ = static_cast<float>(dt);
  deltaTime_ = static_cast<float>(dt * timeScale_);
  unscaledTime_ += dt;
  // At time scale 0 play time stands still, so scaled waits and fixed steps halt while
  // unscaledTime_ goes on.
  gameTime_ += dt * timeScale_;

  scenes_.ProcessPending();
  RunStartPass();

  const double fixed = config_.fixedDeltaTime;
  int steps = 0;
  // Whole steps are taken and the rest carries over: with a step of 0.02, a first frame of 0.05 s
  // gives two steps and leaves about 0.01 for the next frame.
  while (fixedTime_ + fixed <= gameTime_ && steps < 8) {
    fixedTime_ += fixed;
    ++steps;
    RunPhase(Behaviour::kFixedUpdatePhase, [](Behaviour& b) { b.FixedUpdate(); });
  }
  // At the default settings a frame of 1/3 s holds 16 steps; eight run and the remaining play time
  // is skipped by the fixed clock.
  if (steps == 8) fixedTime_ = gameTime_;  // don't spiral after a long frame

  RunPhase(Behaviour::kUpdatePhase, [](Behaviour& b) { b.Update(); });
  RunStartPass();
  RunHooks(FramePhase::Update);
  RunRoutines();
  RunPhase(Behaviour::kLateUpdatePhase, [](Behaviour& b) { b.LateUpdate(); });
  RunStartPass();
  RunHooks(FramePhase::EndOfFrame);
  RunDestroys();
}

// ---- routines -------------------------------------------------------------------------------

namespace {
bool WaitDone(const Wait& w, const Engine& e) {
  // No wait ends in the frame it began: a WaitForSeconds of 0 begun in frame 10 resumes in frame
  // 11 at the earliest.
  if (w.beganFrame >= e.frameCount()) return false;
  switch (w.kind) {
    case Wait::Kind::None: return true;
    case Wait::Kind::Frames: return e.frameCount() >= w.untilFrame;
    case Wait::Kind::Scaled: return e.gameTime() >= w.until;
    case Wait::Kind::Realtime: return e.realtimeSinceStartup() >= w.until;
    case Wait::Kind::Predicate: return w.predicate();
    case Wait::Kind::Child: return !w.child || w.child->finished || w.child->stopped;
  }
  return true;
}
}  // namespace

std::shared_ptr<RoutineState> Engine::StartRoutineInternal(Routine routine, Behaviour* owner,
                                                           std::weak_ptr<const void> token) {
  auto s = std::make_shared<RoutineState>();
  s->handle = routine.Release();
  s->owner = owner;
  s->token = std::move(token);
  if (!s->handle) {
    s->finished = true;
    return s;
  }
  // Needed before the first resume, because awaiting a child reads the owner and token through
  // state.
  s->handle.promise().state = s.get();
  // Listed before it runs, so a parent stands ahead of its children. When a child finishes during
  // a pass, the parent has already been checked and resumes one frame later.
  routines_.push_back(s);
  Resume(*s);
  return s;
}

// Runs the body to its next wait or its end. An exception is logged and ends this routine, while
// the frame loop carries on.
void Engine::Resume(RoutineState& s) {
  s.running = true;
  s.handle.resume();
  s.running = false;
  auto& p = s.handle.promise();
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& ex) {
      Log::Error(std::string("A routine stopped with an exception: ") + ex.what());
    } catch (...) {
      Log::Error("A routine stopped with an unknown exception.");
    }
    p.error = nullptr;
    s.finished = true;
  }
  if (s.handle.done()) s.finished = true;
}

void Engine::RunRoutines() {
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    // The copied pointer stays valid when a resumed routine starts others and routines_
    // reallocates.
    std::shared_ptr<RoutineState> s = routines_[i];
    if (s->finished || s->stopped) continue;
    if (s->token.expired()) {
      s->stopped = true;
      continue;
    }
    if (WaitDone(s->handle.promise().wait, *this)) {
      s->handle.promise().wait = Wait{};
      Resume(*s);
    }
  }
  // Sweep: free finished or stopped routines (never one that is running).
  auto it = std::remove_if(routines_.begin(), routines_.end(), [](const std::shared_ptr<RoutineState>& s) {
    if ((s->finished || s->stopped || s->token.expired()) && !s->running) {
      if (s->handle) s->handle.destroy();
      s->handle = nullptr;
      // A routine whose token expired may have neither flag yet; marking it stopped lets a waiting
      // parent see that it is over.
      s->stopped = s->stopped || !s->finished;
      return true;
    }
    return false;
  });
  routines_.erase(it, routines_.end());
}

// Only marks them, because the call may come from inside one of these routines; a later sweep
// frees their frames.
void Engine::StopRoutinesOf(Behaviour& b) {
  // Nested routines share their parent's owner, so they stop with it.
  for (auto& s : routines_)
    if (s->owner == &b && !s->finished) s->stopped = true;
}

Coroutine StartRoutine(Routine routine, std::weak_ptr<const void> ownerToken) {
  return Coroutine(Engine::Current().StartRoutineInternal(std::move(routine), nullptr, std::move(ownerToken)));
}

bool Coroutine::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopped && !s->token.expired();
}

void Coroutine::Stop() const {
  if (auto s = state_.lock()) {
    // Only a flag: a routine that stops itself runs on to its next wait and is not resumed after
    // that.
    s->stopped = true;
    if (s->handle && s->handle.promise().wait.child) s->handle.promise().wait.child->stopped = true;
  }
}

// ---- awaitables -----------------------------------------------------------------------------

using Promise = Routine::promise_type;

Promise::Suspend Promise::await_transform(WaitForSeconds w) {
  Engine& e = Engine::Current();
  // The deadline is in play time: with gameTime() at 12 and 3 seconds asked, the wait ends in the
  // first later frame that reaches 15.
  wait = Wait{Wait::Kind::Scaled, e.frameCount(), 0, e.gameTime() + w.seconds, nullptr, nullptr};
  return {};
}
Promise::Suspend Promise::await_transform(WaitForSecondsRealtime w) {
  Engine& e = Engine::Current();
  wait = Wait{Wait::Kind::Realtime, e.frameCount(), 0, e.realtimeSinceStartup() + w.seconds, nullptr, nullptr};
  return {};
}
Promise::Suspend Promise::Predicate(std::function<bool()> p) {
  // First checked in the next frame, so a condition that already holds still costs one frame.
  wait = Wait{Wait::Kind::Predicate, Engine::Current().frameCount(), 0, 0, std::move(p), nullptr};
  return {};
}
Promise::Suspend Promise::await_transform(WaitUntil w) { return Predicate(std::move(w.predicate)); }
Promise::Suspend Promise::await_transform(WaitWhile w) {
  return Predicate([p = std::move(w.predicate)] { return !p(); });
}
Promise::Suspend Promise::await_transform(NextFrame) {
  Engine& e = Engine::Current();
  wait = Wait{Wait::Kind::Frames, e.frameCount(), e.frameCount() + 1, 0, nullptr, nullptr};
  return {};
}
Promise::Suspend Promise::await_transform(WaitFrames w) {
  Engine& e = Engine::Current();
  // 0 or less acts like 1; 3 frames asked for in frame 100 resume in frame 103.
  wait = Wait{Wait::Kind::Frames, e.frameCount(), e.frameCount() + std::max(1, w.frames), 0, nullptr, nullptr};
  return {};
}
Promise::MaybeSuspend Promise::await_transform(Routine child) {
  Engine& e = Engine::Current();
  // The child runs at once up to its first wait. It takes over the parent's owner and token, so
  // whatever ends the owner's routines ends it too.
  auto cs = e.StartRoutineInternal(std::move(child), state ? state->owner : nullptr,
                                   state ? state->token : std::weak_ptr<const void>());
  if (cs->finished) return {false};
  wait = Wait{Wait::Kind::Child, e.frameCount(), 0, 0, nullptr, cs};
  return {true};
}

// ---- random ---------------------------------------------------------------------------------

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine::Current().rng());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Keeps the top 53 bits, as many as a double holds exactly. Dividing by 2^53 - 1 lets the
  // largest draw give exactly 1, so the upper bound can come up.
  const double u = static_cast<double>(Engine::Current().rng()() >> 11) / static_cast<double>((1ULL << 53) - 1);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * u);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
