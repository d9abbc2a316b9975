/*
 * Builds tweens for single transform properties by handing `To` a getter and a setter lambda that
 * share a captured transform pointer. Each result is then tied to its transform with `SetTarget`,
 * which lets the runner drop the tween once the object is gone. The position functions funnel into
 * two helpers, one for the whole vector and one for a single axis, with a flag choosing local or
 * world space.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/engine/object.h"

namespace tween {

using engine::Vector2;
using engine::Vector3;

// The accessors hold a raw pointer: a targeted tween checks its target is alive before each call.
namespace {

Vector3 PositionOf(const engine::Transform* t, bool local) { return local ? t->localPosition() : t->position(); }

void SetPositionOf(engine::Transform* t, bool local, Vector3 v) {
  if (local) t->SetLocalPosition(v);
  else t->SetPosition(v);
}

Tween MovePosition(engine::Transform& t, bool local, Vector3 to, float duration) {
  // The lambdas outlive this call, so they capture the address by value.
  auto* p = &t;
  return To([p, local] { return PositionOf(p, local); }, [p, local](Vector3 v) { SetPositionOf(p, local, v); }, to,
            duration)
      .SetTarget(t);
}

// The member pointer selects the component: with &Vector3::x, a position of (1, 2, 3) and a
// tweened value of 5 give (5, 2, 3).
Tween MoveAxis(engine::Transform& t, bool local, float Vector3::*axis, float to, float duration) {
  auto* p = &t;
  return To([p, local, axis] { return PositionOf(p, local).*axis; },
            [p, local, axis](float value) {
              // Read afresh on every step, so an x tween and a y tween can run together; a cached
              // vector would undo the other's writes.
              Vector3 v = PositionOf(p, local);
              v.*axis = value;
              SetPositionOf(p, local, v);
            },
            to, duration)
      .SetTarget(t);
}

}  // namespace

Tween Move(engine::Transform& t, Vector3 to, float duration) { return MovePosition(t, false, to, duration); }
Tween MoveX(engine::Transform& t, float to, float duration) { return MoveAxis(t, false, &Vector3::x, to, duration); }
Tween MoveY(engine::Transform& t, float to, float duration) { return MoveAxis(t, false, &Vector3::y, to, duration); }
Tween LocalMove(engine::Transform& t, Vector3 to, float duration) { return MovePosition(t, true, to, duration); }
Tween LocalMoveX(engine::Transform& t, float to, float duration) {
  return MoveAxis(t, true, &Vector3::x, to, duration);
}
Tween LocalMoveY(engine::Transform& t, float to, float duration) {
  return MoveAxis(t, true, &Vector3::y, to, duration);
}

Tween Scale(engine::Transform& t, Vector3 to, float duration) {
  auto* p = &t;
  return To([p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, to, duration).SetTarget(t);
}

// Axes that start unequal each travel from their own value: (1, 2, 1) scaled to 3 ends at (3, 3,
// 3).
Tween Scale(engine::Transform& t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

// Degrees are mixed as plain numbers with no shortest-way wrap: from 350 to 10 the turn passes
// through 180.
Tween LocalRotateZ(engine::Transform& t, float toDegrees, float duration) {
  auto* p = &t;
  return To([p] { return p->localRotationZ(); }, [p](float z) { p->SetLocalRotationZ(z); }, toDegrees, duration)
      .SetTarget(t);
}

Tween AnchorPos(engine::RectTransform& t, Vector2 to, float duration) {
  auto* p = &t;
  return To([p] { return p->anchoredPosition; }, [p](Vector2 v) { p->anchoredPosition = v; }, to, duration)
      .SetTarget(t);
}

// A zero, negative or NaN duration is stored as 0, so with default settings the first step sets
// the end size.
Tween SizeDelta(engine::RectTransform& t, Vector2 to, float duration) {
  auto* p = &t;
  return To([p] { return p->sizeDelta; }, [p](Vector2 v) { p->sizeDelta = v; }, to, duration).SetTarget(t);
}

}  // namespace tween
