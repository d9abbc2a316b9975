#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace tween {

namespace detail {

using Value = std::variant<float, engine::Vector2, engine::Vector3, engine::Color>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

void Warn(std::string_view what) { engine::Log::Warning(std::string("[tween] ") + std::string(what)); }

// Callbacks run from a copy: one may replace itself (OnComplete inside OnComplete) while it runs.
void Call(const std::function<void()>& fn) {
  if (!fn) return;
  auto copy = fn;
  copy();
}

double NonNegative(float seconds) { return seconds > 0 ? seconds : 0.0; }  // NaN too

// The shared state behind a Tween handle. Positions are seconds from the tween's start, its delay
// included. A core is either top-level (advanced by the runner) or nested in a sequence.
class Core {
 public:
  virtual ~Core() = default;

  Ease ease = Ease::OutQuad;
  double delay = 0;
  double duration = 0;  // one loop
  int loops = 1;        // -1: forever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  std::function<void()> onComplete, onUpdate, onKill;
  const void* target = nullptr;
  std::weak_ptr<const void> targetToken;

  int64_t createdFrame = 0;
  double time = 0;      // top-level play position
  double position = 0;  // the position last moved to
  bool started = false;
  bool completed = false;
  bool killed = false;
  bool ending = false;  // inside Finish: Kill and Complete calls are ignored until it is done
  bool paused = false;
  bool nested = false;

  bool TargetLost() const { return target && targetToken.expired(); }
  int Loops() const { return nested && loops < 0 ? 1 : loops; }
  double FullDuration() const { return Loops() < 0 ? kInfinity : delay + duration * Loops(); }

  struct Step {
    int64_t loop;
    double pos;  // within the loop, 0..duration
  };
  // Where `local` seconds after the delay fall. A loop boundary belongs to the loop that ends
  // there, so a tween shows its end value on the frame it completes a loop.
  Step LoopAt(double local) const {
    const int n = Loops();
    if (duration <= 0) return {n > 0 ? n - 1 : 0, 0};
    if (n >= 0 && local >= duration * n) return {n - 1, duration};
    if (local <= 0) return {0, 0};
    const auto loop = static_cast<int64_t>(std::ceil(local / duration)) - 1;
    return {loop, local - duration * static_cast<double>(loop)};
  }

  // Moves to position t and fires callbacks unless silent. Returns false, touching nothing, when
  // a target is gone; the caller then kills silently.
  virtual bool Goto(double t, bool silent) = 0;
  // Back to the start values, for restart loops of an enclosing sequence.
  virtual void Rewind() = 0;
  virtual bool SetFrom(const Value&) { return false; }
  virtual bool SetFromEnd() { return false; }
  virtual void MarkKilled(bool silent) {
    if (killed) return;
    killed = true;
    if (!silent) Call(onKill);
  }
  // Drops every function and nested tween, so that a callback holding its own handle makes no
  // cycle. Only ever called when none of them is running.
  virtual void Release() {
    onComplete = nullptr;
    onUpdate = nullptr;
    onKill = nullptr;
  }

  void Advance(double dt) {
    if (dt <= 0 && started) return;
    time += dt;
    if (!Goto(time, false)) {
      MarkKilled(true);
      return;
    }
    if (completed) MarkKilled(false);
  }

  // Jumps to the end (infinite loops have none), completes and kills.
  void Finish() {
    if (Loops() >= 0) {
      ending = true;
      time = FullDuration();
      const bool alive = Goto(time, false);
      ending = false;
      if (!alive) {
        MarkKilled(true);
        return;
      }
    }
    MarkKilled(false);
  }

 protected:
  // Sets `completed` when `local` reaches the end of the last loop and fires OnComplete once.
  void CheckEnd(double local, bool silent) {
    const int n = Loops();
    if (n < 0 || local < duration * n) {
      completed = false;
      return;
    }
    if (completed) return;
    completed = true;
    if (!silent) Call(onComplete);
  }
};

template <class T>
T Mix(const T& a, const T& b, double p) {
  if (p == 0) return a;
  if (p == 1) return b;
  if constexpr (std::is_same_v<T, float>) return static_cast<float>(a + (b - a) * p);
  else return T::Lerp(a, b, static_cast<float>(p));
}

template <class T>
class ValueCore final : public Core {
 public:
  ValueCore(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  bool Goto(double t, bool silent) override {
    if (TargetLost()) return false;
    position = t;
    if (t < delay) {  // only when an enclosing sequence rewinds past the delay
      if (started) set_(ValueAt({0, 0}));
      completed = false;
      return true;
    }
    if (!started) {
      started = true;
      if (!hasStart_) start_ = get_();
    }
    const double local = t - delay;
    set_(ValueAt(LoopAt(local)));
    if (!silent) {
      Call(onUpdate);
      if (killed) return true;
    }
    CheckEnd(local, silent);
    return true;
  }

  void Rewind() override {
    if (started && !TargetLost()) set_(ValueAt({0, 0}));
    completed = false;
    position = 0;
  }

  bool SetFrom(const Value& v) override {
    if (started || !std::holds_alternative<T>(v)) return false;
    start_ = std::get<T>(v);
    hasStart_ = true;
    if (!TargetLost()) set_(start_);
    return true;
  }

  bool SetFromEnd() override {
    if (started || TargetLost()) return false;
    start_ = end_;
    end_ = get_();
    hasStart_ = true;
    set_(start_);
    return true;
  }

  void Release() override {
    Core::Release();
    get_ = nullptr;
    set_ = nullptr;
  }

  bool HasAccessors() const { return get_ && set_; }

 private:
  T ValueAt(Step s) const {
    double f = duration > 0 ? s.pos / duration : 1.0;
    if (loopType == LoopType::Yoyo && s.loop % 2 == 1) f = 1 - f;
    double p = Evaluate(ease, static_cast<float>(f));
    if (loopType == LoopType::Incremental) p += static_cast<double>(s.loop);
    return Mix(start_, end_, p);
  }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
  bool hasStart_ = false;
};

// Entries are kept sorted by time (stable), so a forward pass visits them in timeline order and
// a later tween on the same property reads its start value after the earlier one has finished.
class SequenceCore final : public Core {
 public:
  SequenceCore() { ease = Ease::Linear; }

  struct Entry {
    double at;
    std::shared_ptr<Core> tween;    // null for a callback
    std::function<void()> callback;
    double Length() const { return tween ? tween->FullDuration() : 0; }
  };

  double lastInsert = 0;  // where Join places its tween

  bool CanGrow() const {
    if (killed || started || nested) {
      Warn("a sequence can only be built before it plays, and not once nested");
      return false;
    }
    return true;
  }

  bool Accepts(const std::shared_ptr<Core>& t) const {
    if (!t || t.get() == this || t->killed || t->nested || t->started || t->time > 0) {
      Warn("a sequence takes only live tweens that have not started and belong to no sequence");
      return false;
    }
    return true;
  }

  void Add(double at, std::shared_ptr<Core> t, std::function<void()> callback) {
    if (t) t->nested = true;
    Entry e{at, std::move(t), std::move(callback)};
    duration = std::max(duration, at + e.Length());
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), at,
                                [](double a, const Entry& x) { return a < x.at; });
    entries_.insert(pos, std::move(e));
  }

  // Moves every entry later, as prepending does.
  void Shift(double seconds) {
    for (auto& e : entries_) e.at += seconds;
    duration += seconds;
    lastInsert = 0;
  }

  void Prepend(std::shared_ptr<Core> t) {
    t->nested = true;  // first: a nested tween's length counts an infinite loop as one
    Shift(t->FullDuration());
    Add(0, std::move(t), nullptr);
  }

  bool Goto(double t, bool silent) override {
    if (TargetLost()) return false;
    position = t;
    if (t < delay) {  // in its delay, or rewound there by an enclosing sequence
      if (started) Rewind();
      return true;
    }
    const double local = t - delay;
    const Step s = LoopAt(local);
    if (s.loop < loop_) {  // back across loops (an enclosing yoyo): replay quietly from the start
      Rewind();
      silent = true;
    }
    started = true;
    while (loop_ < s.loop) {
      if (!PlayTo(loop_, duration, silent)) return false;
      if (killed) return true;
      ++loop_;
      if (loopType != LoopType::Yoyo) {
        RewindEntries();
        cursor_ = -kInfinity;
      }
    }
    if (!PlayTo(s.loop, s.pos, silent)) return false;
    if (killed) return true;
    if (!silent) {
      Call(onUpdate);
      if (killed) return true;
    }
    CheckEnd(local, silent);
    return true;
  }

  void Rewind() override {
    RewindEntries();
    loop_ = 0;
    cursor_ = -kInfinity;
    completed = false;
    position = 0;
  }

  void MarkKilled(bool silent) override {
    if (killed) return;
    for (auto& e : entries_)
      if (e.tween) e.tween->MarkKilled(silent);
    Core::MarkKilled(silent);
  }

  void Release() override {
    Core::Release();
    for (auto& e : entries_)
      if (e.tween) e.tween->Release();
    entries_.clear();
  }

 private:
  void RewindEntries() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
      if (it->tween) it->tween->Rewind();
  }

  // Moves the timeline cursor to the given place of a loop. Going forward, an entry is touched
  // when the span (cursor, p] reaches it; going backward, when [p, cursor) does.
  bool PlayTo(int64_t loop, double pos, bool silent) {
    double p = loopType == LoopType::Yoyo && loop % 2 == 1 ? duration - pos : pos;
    if (ease != Ease::Linear && duration > 0) p = Evaluate(ease, static_cast<float>(p / duration)) * duration;
    const double from = cursor_;
    cursor_ = p;
    if (p >= from) {
      for (size_t i = 0; i < entries_.size() && entries_[i].at <= p; ++i) {
        const Entry& e = entries_[i];
        const double len = e.Length();
        if (e.at + len <= from) continue;
        if (!Visit(e, std::clamp(p - e.at, 0.0, len), silent)) return false;
        if (killed) return true;
      }
    } else {
      for (size_t i = entries_.size(); i-- > 0;) {
        const Entry& e = entries_[i];
        const double len = e.Length();
        if (e.at >= from || (e.tween ? e.at + len <= p : e.at < p)) continue;
        if (!Visit(e, std::clamp(p - e.at, 0.0, len), silent)) return false;
        if (killed) return true;
      }
    }
    return true;
  }

  bool Visit(const Entry& e, double local, bool silent) {
    if (e.tween) return e.tween->Goto(local, silent);
    if (!silent) Call(e.callback);
    return true;
  }

  std::vector<Entry> entries_;
  int64_t loop_ = 0;
  double cursor_ = -kInfinity;
};

// Drives the tweens of one engine from an Update-phase frame hook. The hook holds the only strong
// reference, so the runner dies with its engine (or when the engine quits) and a later engine
// starts a fresh one.
class Runner {
 public:
  explicit Runner(engine::Engine& e) : engine_(&e) {}
  ~Runner() {
    for (auto& c : cores_) {
      c->MarkKilled(true);
      c->Release();
    }
  }

  // The current engine's runner; with create, made on first use. Null with no running engine.
  static std::shared_ptr<Runner> Get(bool create) {
    if (!engine::Engine::HasCurrent()) return nullptr;
    engine::Engine& e = engine::Engine::Current();
    if (e.HasQuit()) return nullptr;
    static std::weak_ptr<Runner> current;
    if (auto r = current.lock(); r && r->engine_ == &e) return r;
    if (!create) return nullptr;
    auto r = std::make_shared<Runner>(e);
    r->hookId_ = e.AddFrameHook(engine::FramePhase::Update, [r] { r->Update(); });
    e.AddQuitHook([weak = std::weak_ptr<Runner>(r)] {
      if (auto runner = weak.lock()) runner->Shutdown();
    });
    current = r;
    return r;
  }

  void Add(const std::shared_ptr<Core>& c) {
    c->createdFrame = engine_->frameCount();
    cores_.push_back(c);
  }

  int KillAll(const void* target, bool complete) {
    int n = 0;
    // Index loop: a completion callback may start new tweens.
    for (size_t i = 0; i < cores_.size(); ++i) {
      std::shared_ptr<Core> c = cores_[i];
      if (c->killed || c->nested || c->target != target || c->TargetLost()) continue;
      Tween(c).Kill(complete);
      ++n;
    }
    return n;
  }

 private:
  void Update() {
    updating_ = true;
    const int64_t frame = engine_->frameCount();
    const double scaled = engine_->deltaTime(), unscaled = engine_->unscaledDeltaTime();
    for (size_t i = 0; i < cores_.size(); ++i) {
      std::shared_ptr<Core> c = cores_[i];
      if (c->killed || c->nested) continue;
      if (c->TargetLost()) {
        c->MarkKilled(true);
        continue;
      }
      if (c->paused || c->createdFrame == frame) continue;
      c->Advance(c->unscaled ? unscaled : scaled);
    }
    updating_ = false;
    Sweep();
  }

  void Sweep() {
    std::erase_if(cores_, [](const std::shared_ptr<Core>& c) {
      if (c->nested) return true;  // its sequence owns it now
      if (c->killed) c->Release();
      return c->killed;
    });
  }

  // The engine quit (maybe from inside a tween callback): kill everything without callbacks, as
  // the scenes are already gone.
  void Shutdown() {
    for (auto& c : cores_) c->MarkKilled(true);
    if (!updating_) Sweep();
    engine_->RemoveFrameHook(hookId_);
  }

  engine::Engine* engine_;
  int hookId_ = 0;
  bool updating_ = false;
  std::vector<std::shared_ptr<Core>> cores_;
};

void Register(const std::shared_ptr<Core>& core) {
  if (auto runner = Runner::Get(true)) {
    runner->Add(core);
    return;
  }
  core->killed = true;
  Warn("no running engine (or it has quit): the tween will not play");
}

template <class T>
Tween MakeValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  auto core = std::make_shared<ValueCore<T>>(std::move(get), std::move(set), end);
  core->duration = NonNegative(duration);
  if (!core->HasAccessors()) {
    core->killed = true;
    Warn("a tween needs a getter and a setter");
  } else {
    Register(core);
  }
  return Tween(core);
}

}  // namespace detail

// ---- Tween ---------------------------------------------------------------------------------

namespace {

// Nested tweens are timed by their sequence; a control call on one is a mistake worth a line.
bool Controllable(const std::shared_ptr<detail::Core>& c) {
  if (!c || c->killed) return false;
  if (c->nested) {
    detail::Warn("a tween inside a sequence is controlled through the sequence");
    return false;
  }
  return true;
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (Controllable(core_) && !core_->started) core_->delay = detail::NonNegative(seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (Controllable(core_)) {
    core_->loops = loops < 0 ? -1 : std::max(1, loops);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (Controllable(core_)) core_->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetTarget(const engine::Object& target) {
  if (core_ && !core_->killed) {
    core_->target = &target;
    core_->targetToken = target.LifeToken();
  }
  return *this;
}

// Callbacks on a dead tween are dropped: it has released its functions for good.
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_ && !core_->killed) core_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (core_ && !core_->killed) core_->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (core_ && !core_->killed) core_->onKill = std::move(callback);
  return *this;
}

namespace {
Tween& ApplyFrom(Tween& self, const std::shared_ptr<detail::Core>& c, const detail::Value& v) {
  if (c && !c->killed && !c->SetFrom(v)) detail::Warn("From needs a tween of that value type that has not started");
  return self;
}
}  // namespace

Tween& Tween::From(float start) { return ApplyFrom(*this, core_, start); }
Tween& Tween::From(engine::Vector2 start) { return ApplyFrom(*this, core_, start); }
Tween& Tween::From(engine::Vector3 start) { return ApplyFrom(*this, core_, start); }
Tween& Tween::From(engine::Color start) { return ApplyFrom(*this, core_, start); }

Tween& Tween::From() {
  if (core_ && !core_->killed && !core_->SetFromEnd()) detail::Warn("From needs a value tween that has not started");
  return *this;
}

Tween& Tween::Pause() {
  if (Controllable(core_)) core_->paused = true;
  return *this;
}

Tween& Tween::Play() {
  if (Controllable(core_)) core_->paused = false;
  return *this;
}

void Tween::Kill(bool complete) {
  if (!Controllable(core_) || core_->ending) return;
  if (complete) core_->Finish();
  else core_->MarkKilled(false);
}

void Tween::Complete() {
  if (!Controllable(core_) || core_->ending || core_->Loops() < 0) return;
  core_->Finish();
}

bool Tween::IsActive() const { return core_ && !core_->killed; }
bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }
bool Tween::IsComplete() const { return core_ && core_->completed; }

float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0;
  const double local = std::max(0.0, core_->position - core_->delay);
  if (!includeLoops) return static_cast<float>(core_->LoopAt(local).pos);
  const int n = core_->Loops();
  return static_cast<float>(n < 0 ? local : std::min(local, core_->duration * n));
}

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  if (!includeLoops) return static_cast<float>(core_->duration);
  const int n = core_->Loops();
  return n < 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(core_->duration * n);
}

// ---- Sequence ------------------------------------------------------------------------------

Sequence NewSequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  detail::Register(core);
  return Sequence(core);
}

detail::SequenceCore* Sequence::Growable() const {
  auto* s = static_cast<detail::SequenceCore*>(core_.get());
  return s && s->CanGrow() ? s : nullptr;
}

Sequence& Sequence::Append(const Tween& t) {
  if (auto* s = Growable(); s && s->Accepts(t.core_)) {
    s->lastInsert = s->duration;
    s->Add(s->duration, t.core_, nullptr);
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  if (auto* s = Growable(); s && s->Accepts(t.core_)) s->Add(s->lastInsert, t.core_, nullptr);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& t) {
  if (auto* s = Growable(); s && s->Accepts(t.core_)) {
    s->lastInsert = detail::NonNegative(atSeconds);
    s->Add(s->lastInsert, t.core_, nullptr);
  }
  return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
  if (auto* s = Growable(); s && s->Accepts(t.core_)) s->Prepend(t.core_);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = Growable()) {
    s->lastInsert = s->duration;
    s->duration += detail::NonNegative(seconds);
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = Growable()) s->Shift(detail::NonNegative(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* s = Growable(); s && callback) s->Add(s->duration, nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (auto* s = Growable(); s && callback) s->Add(detail::NonNegative(atSeconds), nullptr, std::move(callback));
  return *this;
}

// ---- factories -----------------------------------------------------------------------------

Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return detail::MakeValueTween<float>(std::move(get), std::move(set), end, duration);
}
Tween To(std::function<engine::Vector2()> get, std::function<void(engine::Vector2)> set, engine::Vector2 end,
         float duration) {
  return detail::MakeValueTween<engine::Vector2>(std::move(get), std::move(set), end, duration);
}
Tween To(std::function<engine::Vector3()> get, std::function<void(engine::Vector3)> set, engine::Vector3 end,
         float duration) {
  return detail::MakeValueTween<engine::Vector3>(std::move(get), std::move(set), end, duration);
}
Tween To(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color end,
         float duration) {
  return detail::MakeValueTween<engine::Color>(std::move(get), std::move(set), end, duration);
}

int KillAll(const engine::Object& target, bool complete) {
  auto runner = detail::Runner::Get(false);
  return runner ? runner->KillAll(&target, complete) : 0;
}

}  // namespace tween
