/*
 * Keeps a content rect positioned inside a view rect in response to drags, the wheel, inertia and
 * normalized positions set from code. Each of these works out a wanted anchored position, corrects
 * it with CalculateOffset and hands it to SetContentAnchoredPosition, the one place here that
 * moves the content and then reports the change. Bounds and ContentToViewScale supply the
 * geometry, read afresh on each call, in the view's local space. LateUpdate estimates a velocity
 * while a drag lasts and spends it as a glide once the drag has ended.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/ui/detail.h"
#include "platform/ui/layout.h"

namespace ui {

using detail::Axis;
using detail::AxisRef;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return rectTransform();
}

// Maps two opposite corners of the content's world rect into view space. Min and abs keep the size
// positive when a negative scale swaps the corners. On false the output rects are left untouched.
bool ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
  RectTransform* vr = ViewRect();
  RectTransform* c = content.get();
  if (!vr || !c) return false;
  view = vr->rect();
  const Rect w = c->WorldRect();
  const engine::Vector3 a = vr->InverseTransformPoint({w.x, w.y, 0});
  const engine::Vector3 b = vr->InverseTransformPoint({w.xMax(), w.yMax(), 0});
  contentBounds = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  return true;
}

// The content's anchored position is measured in its parent's units: with a parent scale of 2 and
// a view scale of 1, one unit moves it 2 view units. A zero parent scale yields 0, so callers test
// for that before dividing.
Vector2 ScrollRect::ContentToViewScale() const {
  RectTransform* vr = ViewRect();
  RectTransform* c = content.get();
  if (!vr || !c) return {1, 1};
  const engine::Vector3 parent = c->parent() ? c->parent()->lossyScale() : engine::Vector3::One();
  const engine::Vector3 view = vr->lossyScale();
  return {view.x != 0 ? parent.x / view.x : 1, view.y != 0 ? parent.y / view.y : 1};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  Rect view, bounds;
  if (movementType == MovementType::Unrestricted || !Bounds(view, bounds)) return offset;
  const Vector2 k = ContentToViewScale();
  const RectTransform* c = content.get();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical) || Axis(k, axis) == 0) continue;
    // Example with scale 1: view 0..100, content -50..250, delta 80. The content would span
    // 30..330, leaving a gap of 30 at the low edge, so the offset is -30.
    float contentMin = Axis(bounds.Min(), axis) + Axis(delta, axis) * Axis(k, axis);
    float contentMax = contentMin + Axis(bounds.Size(), axis);
    const float viewMin = Axis(view.Min(), axis), viewMax = Axis(view.Max(), axis);
    const float excess = (viewMax - viewMin) - (contentMax - contentMin);
    // Example: view 0..100, content 50..90, pivot 1. The excess of 60 widens it to -10..90, and
    // the gap of 10 at the high edge pushes the content to 60..100, flush with its pivot side.
    if (excess > 0) {  // content smaller than the view: treat it as filling the view around its pivot
      contentMin -= excess * Axis(c->pivot, axis);
      contentMax += excess * (1 - Axis(c->pivot, axis));
    }
    float off = 0;
    // The 0.001 tolerance keeps rounding noise from counting as an edge hit, which would make
    // LateUpdate drop the velocity.
    if (viewMin - contentMin < -0.001f) off = viewMin - contentMin;
    else if (viewMax - contentMax > 0.001f) off = viewMax - contentMax;
    AxisRef(offset, axis) = off / Axis(k, axis);
  }
  return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
  Vector2 n;
  Rect view, bounds;
  if (!Bounds(view, bounds)) return n;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    const float fromMin = Axis(view.Min(), axis) - Axis(bounds.Min(), axis);
    // Content that fits has nothing to divide by, so it reads as 0 or 1. Otherwise a view 0..100
    // over content -50..250 gives 50 / 200 = 0.25.
    if (hidden <= 0) AxisRef(n, axis) = fromMin > 0.001f ? 1.0f : 0.0f;
    else AxisRef(n, axis) = fromMin / hidden;
  }
  return n;
}

// Each axis is written separately, so listeners may be called after the first with the second
// still at its old value.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedAxis(0, p.x);
  SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  RectTransform* c = content.get();
  if (!c || std::isnan(value)) return;
  if (RectTransform* vr = ViewRect()) LayoutRebuilder::ForceRebuild(*vr);
  Rect view, bounds;
  if (!Bounds(view, bounds)) return;
  const float k = Axis(ContentToViewScale(), axis);
  const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
  Vector2 position = c->anchoredPosition;
  if (hidden > 0 && k != 0) {
    if (movementType == MovementType::Clamped) value = engine::Clamp01(value);
    // Value 1 with view 0..100 and content of size 300 gives a target minimum of -200, so the
    // content spans -200..100 and its high edge meets the view's.
    const float targetMin = Axis(view.Min(), axis) - value * hidden;
    AxisRef(position, axis) += (targetMin - Axis(bounds.Min(), axis)) / k;
  }
  // CalculateOffset measures from where the content is now, so it takes the difference and not the
  // position itself.
  AxisRef(position, axis) += Axis(CalculateOffset(position - c->anchoredPosition), axis);
  SetContentAnchoredPosition(position);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) p.x = c->anchoredPosition.x;
  if (!vertical) p.y = c->anchoredPosition.y;
  c->anchoredPosition = p;
  NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
  const Vector2 n = normalizedPosition();
  // The new value is stored before the listeners run, so a listener that moves the content
  // compares against it and does not repeat this notification.
  if (n == lastNotified_) return;
  lastNotified_ = n;
  onValueChanged.Invoke(n);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* vr = ViewRect();
  if (e.button != PointerButton::Left || !content || !vr) return;
  if (!vr->ScreenPointToLocalPointInRectangle(e.position, pointerStartLocal_)) return;
  velocity_ = {};
  contentStartPosition_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* vr = ViewRect();
  RectTransform* c = content.get();
  if (!dragging_ || e.button != PointerButton::Left || !vr || !c) return;
  Vector2 local;
  if (!vr->ScreenPointToLocalPointInRectangle(e.position, local)) return;
  const Vector2 k = ContentToViewScale();
  const Vector2 moved = local - pointerStartLocal_;
  // The position comes from the start of the drag, not from summed deltas, so a pointer pulled
  // past an edge must travel back the same distance before the content follows again.
  Vector2 position = contentStartPosition_ + Vector2{k.x != 0 ? moved.x / k.x : 0, k.y != 0 ? moved.y / k.y : 0};
  position = position + CalculateOffset(position - c->anchoredPosition);
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 d{e.scrollDelta.x, -e.scrollDelta.y};  // wheel up shows what lies above
  // With a single scrolling axis the stronger wheel component drives it: (3, 1) on a vertical list
  // becomes (0, 3).
  if (vertical && !horizontal) {
    if (std::abs(d.x) > std::abs(d.y)) d.y = d.x;
    d.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(d.y) > std::abs(d.x)) d.x = d.y;
    d.y = 0;
  }
  Vector2 position = c->anchoredPosition + d * scrollSensitivity;
  position = position + CalculateOffset(position - c->anchoredPosition);
  SetContentAnchoredPosition(position);
}

// A disabled component gets no end-drag event, so a drag left set here would block the glide after
// enabling again.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  const float dt = engine::Time::UnscaledDeltaTime();
  if (!dragging_) {
    Vector2 position = c->anchoredPosition;
    if (inertia) {
      for (int axis = 0; axis < 2; ++axis) {
        float& v = AxisRef(velocity_, axis);
        // The power of dt makes the slowdown independent of frame rate: at 0.135, a velocity of
        // 1000 is about 135 after one second. Below 1 unit per second it snaps to 0 so the glide
        // ends.
        v *= std::pow(decelerationRate, dt);
        if (std::abs(v) < 1) v = 0;
        AxisRef(position, axis) += v * dt;
      }
    } else {
      velocity_ = {};
    }
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition);
    for (int axis = 0; axis < 2; ++axis)
      if (Axis(offset, axis) != 0) AxisRef(velocity_, axis) = 0;  // stopped by an edge
    position = position + offset;
    if (!(position == c->anchoredPosition)) SetContentAnchoredPosition(position);
  } else if (inertia && dt > 0) {
    // Blending smooths uneven pointer movement: a frame of 0.02 s takes 20% of the new velocity,
    // and one of 0.1 s or longer replaces it outright.
    const Vector2 current = (c->anchoredPosition - previousPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, current, std::min(1.0f, dt * 10));
  }
  // Recorded outside drags too, so the first dragged frame is measured from the previous frame and
  // not from an older position.
  previousPosition_ = c->anchoredPosition;
  NotifyIfChanged();
}

}  // namespace ui
