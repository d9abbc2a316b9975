/*
 * Runs interval, timer and per-frame callbacks from the engine's Update phase. Subscribe fills a
 * SubState and adds it to the engine's Scheduler, whose Update ticks the live ones and then sweeps
 * out the dead. Subscription handles share the SubState, so disposing just sets a flag that the
 * scheduler reads later. When the engine quits, Shutdown marks what is left as disposed and
 * removes the hook. Nothing here is locked.
 */
#include "platform/rx/rx.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace rx {

namespace detail {

struct SubState {
  using Kind = StreamKind;
  Kind kind = Kind::Interval;
  double period = 0;
  bool unscaled = false;
  double due = 0;  // on the stream's clock
  int64_t nextTick = 0;
  int64_t createdFrame = 0;
  std::function<void(int64_t)> onNext;
  std::function<void()> onCompleted;
  bool disposed = false;
  // Needed beside the weak pointer because an empty one also reads as expired, so a subscription
  // without an owner would look dead.
  bool owned = false;
  std::weak_ptr<const void> owner;

  bool OwnerGone() const { return owned && owner.expired(); }
  bool Dead() const { return disposed || OwnerGone(); }
};

// Runs the subscriptions of one engine from an Update-phase frame hook. The hook holds the only
// strong reference, so the scheduler dies with its engine and a later engine starts a fresh one.
class Scheduler {
 public:
  explicit Scheduler(engine::Engine& e) : engine_(&e) {}
  ~Scheduler() {
    // Handles can outlive the scheduler; the flag makes them report that they are disposed.
    for (auto& s : subs_) s->disposed = true;
  }

  static std::shared_ptr<Scheduler> Get() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    engine::Engine& e = engine::Engine::Current();
    if (e.HasQuit()) return nullptr;
    static std::weak_ptr<Scheduler> current;
    // The engine is compared too, so a scheduler that belongs to another engine isn't reused.
    if (auto s = current.lock(); s && s->engine_ == &e) return s;
    auto s = std::make_shared<Scheduler>(e);
    s->hookId_ = e.AddFrameHook(engine::FramePhase::Update, [s] { s->Update(); });
    // Captured weakly, so that the frame hook's reference alone decides how long the scheduler
    // lives.
    e.AddQuitHook([weak = std::weak_ptr<Scheduler>(s)] {
      if (auto sched = weak.lock()) sched->Shutdown();
    });
    current = s;
    return s;
  }

  double Now(bool unscaled) const { return unscaled ? engine_->realtimeSinceStartup() : engine_->gameTime(); }

  void Add(const std::shared_ptr<SubState>& s) {
    s->createdFrame = engine_->frameCount();
    subs_.push_back(s);
  }

 private:
  void Update() {
    updating_ = true;
    const int64_t frame = engine_->frameCount();
    // Index loop: a tick may subscribe (those wait for the next frame) or dispose anything.
    for (size_t i = 0; i < subs_.size(); ++i) {
      // A copy, because a tick that subscribes can reallocate subs_ and would leave a reference
      // dangling.
      std::shared_ptr<SubState> s = subs_[i];
      if (s->Dead() || s->createdFrame == frame) continue;
      Tick(*s);
    }
    updating_ = false;
    Sweep();
  }

  void Tick(SubState& s) {
    if (s.kind != SubState::Kind::EveryUpdate) {
      const double now = Now(s.unscaled);
      if (now < s.due) return;
      // Counted from now, not from the old due time, so missed ticks are not made up. With a
      // period of 1, due at 1.0 and a frame at 1.3, the next tick is due at 2.3. A period of 0
      // ticks once per frame.
      s.due = now + s.period;
    }
    // The first tick passes 0, and the counter has moved on before the callback runs.
    s.onNext(s.nextTick++);
    // A timer disposed by its own tick doesn't complete. Otherwise it is marked disposed first, so
    // onCompleted already sees it as ended.
    if (s.kind == SubState::Kind::Timer && !s.Dead()) {
      s.disposed = true;
      if (s.onCompleted) s.onCompleted();
    }
  }

  // Functions are dropped here, outside any tick, so a subscription may dispose itself mid-call.
  void Sweep() {
    std::erase_if(subs_, [](const std::shared_ptr<SubState>& s) {
      if (!s->Dead()) return false;
      // Makes the loss of an owner final. A handle may keep the state alive for longer, so the
      // functions are cleared to release what they captured.
      s->disposed = true;
      s->onNext = nullptr;
      s->onCompleted = nullptr;
      return true;
    });
  }

  void Shutdown() {
    for (auto& s : subs_) s->disposed = true;
    // If the engine quits during a tick, sweeping now would destroy the function being run and
    // shift the list under the loop; Update sweeps once the loop is over.
    if (!updating_) Sweep();
    engine_->RemoveFrameHook(hookId_);
  }

  engine::Engine* engine_;
  int hookId_ = 0;
  bool updating_ = false;
  std::vector<std::shared_ptr<SubState>> subs_;
};

}  // namespace detail

// ---- Subscription --------------------------------------------------------------------------

void Subscription::Dispose() const {
  if (state_) state_->disposed = true;
}

bool Subscription::IsDisposed() const { return !state_ || state_->Dead(); }

const Subscription& Subscription::AddTo(const engine::Object& owner) const {
  if (state_) {
    // A second call replaces the owner, so the subscription follows the last one given.
    state_->owned = true;
    state_->owner = owner.LifeToken();
  }
  return *this;
}

const Subscription& Subscription::AddTo(CompositeDisposable& bag) const {
  bag.Add(*this);
  return *this;
}

// ---- CompositeDisposable -------------------------------------------------------------------

void CompositeDisposable::Add(Subscription s) {
  // A bag that was disposed stays so, and a late subscription is ended at once instead of ticking
  // with nobody to stop it.
  if (disposed_) {
    s.Dispose();
    return;
  }
  std::erase_if(items_, [](const Subscription& x) { return x.IsDisposed(); });  // keeps a long-lived bag small
  items_.push_back(std::move(s));
}

void CompositeDisposable::Clear() {
  // The bag is emptied before its items are disposed and can be filled again afterwards, unlike
  // after Dispose.
  auto items = std::move(items_);
  items_.clear();
  for (auto& s : items) s.Dispose();
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  Clear();
}

// ---- Observables ---------------------------------------------------------------------------

Subscription Observable::Subscribe(std::function<void(int64_t)> onNext, std::function<void()> onCompleted) const {
  if (!onNext) {
    engine::Log::Error("[rx] Subscribe needs a tick callback");
    return {};
  }
  // Written as a negated >= so that NaN is refused as well; seconds_ < 0 would let it through.
  if (kind_ != Kind::EveryUpdate && !(seconds_ >= 0)) {
    engine::Log::Error("[rx] a period must be zero or more seconds, not " + std::to_string(seconds_));
    return {};
  }
  auto scheduler = detail::Scheduler::Get();
  if (!scheduler) {
    engine::Log::Error("[rx] no running engine (or it has quit): the subscription will not tick");
    return {};
  }
  auto s = std::make_shared<detail::SubState>();
  s->kind = kind_;
  s->period = seconds_;
  s->unscaled = unscaled_;
  // The first tick comes a full period after subscribing: at 10.0 with 2 seconds it is due at
  // 12.0.
  s->due = scheduler->Now(unscaled_) + seconds_;
  s->onNext = std::move(onNext);
  s->onCompleted = std::move(onCompleted);
  scheduler->Add(s);
  return Subscription(s);
}

Observable Interval(double seconds, bool unscaled) { return Observable(Observable::Kind::Interval, seconds, unscaled); }
Observable Timer(double seconds, bool unscaled) { return Observable(Observable::Kind::Timer, seconds, unscaled); }
Observable EveryUpdate() { return Observable(Observable::Kind::EveryUpdate, 0, false); }

}  // namespace rx
