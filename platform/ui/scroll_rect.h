#pragma once
// ScrollRect: moves a content rect inside a viewport by dragging and by the wheel.
//
// normalizedPosition runs 0..1 per axis over the part of the content that doesn't fit:
// horizontal 0 shows the left edge, vertical 1 shows the top (so a list starts at 1). With
// Clamped movement the content never leaves the viewport's edges (content smaller than the
// viewport stays at the side its pivot names). A drag moves the content with the finger;
// with inertia it glides on after release, slowing by decelerationRate per second. The wheel
// moves it scrollSensitivity canvas units per unit of scroll delta. onValueChanged fires with
// the normalized position whenever it changes (by movement or because the content resized).
//
// A ScrollRect takes drags that start on its children too, so a list of buttons scrolls when
// dragged and clicks when tapped.
#include "platform/engine/object.h"
#include "platform/ui/event.h"
#include "platform/ui/pointer_events.h"

namespace ui {

class ScrollRect : public engine::Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::RectTransform> viewport;  // unset: this object's rect
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 30;
  Event<engine::Vector2> onValueChanged;

  engine::Vector2 normalizedPosition() const;
  // Setting lays the viewport's subtree out first, so freshly filled content scrolls right.
  void SetNormalizedPosition(engine::Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

  engine::Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::RectTransform* ViewRect() const;
  // Both rects in the viewport's local space.
  bool Bounds(engine::Rect& view, engine::Rect& contentBounds) const;
  // How far the content at `delta` from where it is would have to move back to stay in bounds
  // (zero when unrestricted), in the content's anchored-position units.
  engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
  // Viewport-local units per unit of the content's anchored position, per axis.
  engine::Vector2 ContentToViewScale() const;
  void SetContentAnchoredPosition(engine::Vector2 p);
  void SetNormalizedAxis(int axis, float value);
  void NotifyIfChanged();

  bool dragging_ = false;
  engine::Vector2 pointerStartLocal_;
  engine::Vector2 contentStartPosition_;
  engine::Vector2 velocity_;
  engine::Vector2 previousPosition_;
  engine::Vector2 lastNotified_{-1, -1};
};

}  // namespace ui
