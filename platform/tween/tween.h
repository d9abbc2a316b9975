#pragma once
// Tweens: values that move from a start to an end over time, driven by the frame loop.
//
//   tween::Move(transform, {0, 100, 0}, 0.5f).SetEase(tween::Ease::OutBack).OnComplete([] { ... });
//   tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f).SetDelay(1);
//
// Driving
//  - One Update-phase frame hook per engine (see engine.h, step 7: after Update, before routines,
//    so a routine awaiting a tween resumes in the frame the tween completes). It is installed on
//    first use and removed when the engine quits; a later engine gets its own.
//  - A tween advances from the frame after the one it was created in, by the frame's play time
//    (DeltaTime) or, with SetUpdate(true), by its unscaled time.
//  - Time is exact: a tween completes on the frame its elapsed time reaches its duration, and
//    what is left of that frame carries into the next loop. Its start value is read when it
//    starts (after its delay), unless From() gave one.
//  - OnUpdate runs every frame the value moves; on the last frame OnComplete and then OnKill
//    follow, each once, and the tween is killed. Kill() fires OnKill alone.
//  - With a target (SetTarget; the transform shortcuts set it), a tween whose target has been
//    destroyed is killed silently: no setter and no callback runs, as they may touch the target.
//  - Killing, completing or pausing from inside any callback is safe. When the engine quits,
//    every tween is killed silently (its scenes are already gone).
//  - With no running engine (or after it has quit), a new tween is born dead: IsActive() false.
// Defaults: ease OutQuad (a sequence's own ease: Linear), one loop, no delay, scaled time.
#include <functional>
#include <memory>

#include "platform/engine/math.h"
#include "platform/tween/ease.h"

namespace engine {
class Object;
}

namespace tween {

enum class LoopType {
  Restart,      // every loop starts again from the start value
  Yoyo,         // odd loops play backwards
  Incremental,  // every loop continues from where the last one ended
};

namespace detail {
class Core;
class SequenceCore;
}

// A shared handle to a tween; copies refer to the same tween. A default handle refers to none
// (inactive, done). Setters chain and return this handle.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::Core> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops -1 repeats forever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: advance by unscaled frame time, so the tween plays while the time scale is 0.
  Tween& SetUpdate(bool unscaledTime);
  // Links the tween to an object: it dies when the object is destroyed; KillAll finds it.
  Tween& SetTarget(const engine::Object& target);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);
  // Before the tween starts: apply the given start value at once and tween from it to the end.
  Tween& From(float start);
  Tween& From(engine::Vector2 start);
  Tween& From(engine::Vector3 start);
  Tween& From(engine::Color start);
  // Before the tween starts: apply the end value at once and tween back to the current value.
  Tween& From();
  Tween& Pause();
  Tween& Play();

  // complete: first jump to the end value and fire OnComplete (not for infinite loops).
  void Kill(bool complete = false);
  // Jumps to the end and kills; does nothing to infinite loops.
  void Complete();

  bool IsActive() const;    // not killed
  bool IsPlaying() const;   // active and not paused
  bool IsComplete() const;  // reached its end (so IsActive() is false once it has)
  bool IsDone() const { return !IsActive(); }  // lets a routine co_await the tween
  // Seconds played, delay excluded; with includeLoops false, within the current loop.
  float Elapsed(bool includeLoops = true) const;
  // One loop's seconds, or all loops' (infinity for infinite loops); delay excluded.
  float Duration(bool includeLoops = true) const;

 protected:
  friend class Sequence;
  std::shared_ptr<detail::Core> core_;
};

// A timeline of tweens, intervals and callbacks. Nested tweens belong to the sequence: they are
// advanced by it alone and can no longer be paused, killed or re-timed on their own (their ease
// and callbacks still apply; an infinite loop count inside a sequence counts as one loop). A
// sequence is built before it starts playing: additions after its first frame are ignored.
// Restart loops rewind every nested tween to its start value (Incremental counts as Restart
// here); a nested tween whose target is destroyed kills the whole sequence silently.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the end of the sequence.
  Sequence& Append(const Tween& t);
  // At the same time as the last appended, joined or inserted tween.
  Sequence& Join(const Tween& t);
  // At the given time; later appends still go at the end.
  Sequence& Insert(float atSeconds, const Tween& t);
  // At the start, moving everything else later by its duration.
  Sequence& Prepend(const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  // Called whenever playback crosses its time (in either direction for yoyo loops).
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  friend Sequence NewSequence();
  explicit Sequence(std::shared_ptr<detail::Core> core) : Tween(std::move(core)) {}
  // The sequence's core while it can still take entries; null (with a warning) otherwise.
  detail::SequenceCore* Growable() const;
};

// A new, empty sequence on the running engine.
Sequence NewSequence();

// Generic tweens over a getter and a setter.
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(std::function<engine::Vector2()> get, std::function<void(engine::Vector2)> set, engine::Vector2 end,
         float duration);
Tween To(std::function<engine::Vector3()> get, std::function<void(engine::Vector3)> set, engine::Vector3 end,
         float duration);
Tween To(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color end,
         float duration);

// Kills every playing tween whose target is the object; returns how many.
int KillAll(const engine::Object& target, bool complete = false);

}  // namespace tween
