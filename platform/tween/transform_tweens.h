#pragma once
// Shortcut tweens on engine transforms. Each one targets its transform (see Tween::SetTarget),
// so it dies with the object and tween::KillAll(transform) stops it.
#include "platform/engine/math.h"
#include "platform/tween/tween.h"

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

namespace tween {

// World position.
Tween Move(engine::Transform& t, engine::Vector3 to, float duration);
Tween MoveX(engine::Transform& t, float to, float duration);
Tween MoveY(engine::Transform& t, float to, float duration);
// Position relative to the parent.
Tween LocalMove(engine::Transform& t, engine::Vector3 to, float duration);
Tween LocalMoveX(engine::Transform& t, float to, float duration);
Tween LocalMoveY(engine::Transform& t, float to, float duration);
// Local scale; the float form scales all three axes alike.
Tween Scale(engine::Transform& t, engine::Vector3 to, float duration);
Tween Scale(engine::Transform& t, float to, float duration);
// Local rotation about z, in degrees.
Tween LocalRotateZ(engine::Transform& t, float toDegrees, float duration);
// UI rectangles: anchored position and size delta.
Tween AnchorPos(engine::RectTransform& t, engine::Vector2 to, float duration);
Tween SizeDelta(engine::RectTransform& t, engine::Vector2 to, float duration);

}  // namespace tween
