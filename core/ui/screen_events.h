#pragma once
// Gesture overlays: a transparent, full-size element laid over a screen that gets every pointer
// event on it first, passes presses, clicks and drags on to the control underneath as if it were
// not there, and reports whole-screen gestures on top.
//  - ScreenEventsListener: the pass-through, with tap and drag events.
//  - ScreenSwipeListener: horizontal swipes. `Left` is a swipe whose finger moves toward larger x
//    (rightwards on the screen), `Right` one toward smaller x; a diagonal drag, a reversal or a
//    drag shorter than minSwipeDistance is none.
//  - ScreenScrollTypeSelectorListener: each drag goes either to a horizontal or to a vertical
//    scroll view, chosen by its first movement.
// The overlay must be the topmost element of its screen and a raycast target, so the control
// underneath is the hit at index skipRaycastResultsCount. Main thread only.
#include <vector>

#include "platform/base/event.h"
#include "platform/engine/object.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/scroll_rect.h"

namespace ScreenEvents {

class ScreenEventsListener : public engine::Behaviour,
                             public ui::IPointerDownHandler,
                             public ui::IPointerUpHandler,
                             public ui::IPointerClickHandler,
                             public ui::IBeginDragHandler,
                             public ui::IDragHandler,
                             public ui::IEndDragHandler,
                             public ui::IScrollHandler,
                             public ui::IPointerPassThrough {
 public:
  base::Event<> ScreenClicked, ScreenBeginDrag, ScreenEndDrag;

  // Set in the scene.
  std::vector<engine::Ref<engine::GameObject>> ignoreRaycastObjects;  // their clicks are no screen clicks
  int skipRaycastResultsCount = 1;  // the overlay's own hits on top

  void OnPointerDown(ui::PointerEventData& e) override;
  void OnBeginDrag(ui::PointerEventData& e) override;
  void OnDrag(ui::PointerEventData& e) override;
  void OnEndDrag(ui::PointerEventData& e) override;
  void OnPointerUp(ui::PointerEventData& e) final;
  void OnPointerClick(ui::PointerEventData& e) final;
  // The mouse wheel reaches the scroll view underneath.
  void OnScroll(ui::PointerEventData& e) final;
  void OnDisable() override;

  // Shows or hides the overlay; a hide asked for during a drag waits for the drag's end.
  void SetActiveState(bool isActive);
  bool IsDragging() const { return isDragging; }

 protected:
  // The hits under the pointer, topmost first, into raycastResults; the control underneath, or
  // null when there are too few hits.
  engine::GameObject* FindUnderneath(const ui::PointerEventData& e);
  // Sends the event to the nearest overlay, button or toggle; returns the object that took it.
  template <class Handler>
  static engine::GameObject* PassToControl(engine::GameObject& hit, ui::PointerEventData& e);
  void ClearTargets();

  std::vector<ui::RaycastResult> raycastResults;
  engine::Ref<engine::GameObject> scrollBeginDragTarget, scrollDragTarget, scrollEndDragTarget;
  bool isDragging = false;
  bool needDisableAfterDrag = false;
  engine::Vector2 previousDragPoint{}, startPoint{};
};

enum class SwipeDirection : int { Left = 0, Right = 1 };
enum class SwipeStatus : int { Inactive = 0, Started = 1, InProcess = 2 };

// A control under which swipes in the given directions do not count.
struct IgnoreSwipeElement {
  std::vector<SwipeDirection> SwipeDirections;
  engine::Ref<engine::GameObject> Element;
};

class ScreenSwipeListener : public ScreenEventsListener {
 public:
  base::Event<SwipeDirection> Swipped;

  float minSwipeDistance = 300;
  std::vector<IgnoreSwipeElement> ignoreSwipeElements;
  int maxIgnoreSwipeDepth = 4;

  void OnPointerDown(ui::PointerEventData& e) override;
  void OnBeginDrag(ui::PointerEventData& e) override;
  void OnDrag(ui::PointerEventData& e) override;
  void OnEndDrag(ui::PointerEventData& e) override;

  SwipeStatus Status() const { return swipeStatus; }

 private:
  SwipeDirection swipeDirection = SwipeDirection::Left;
  SwipeStatus swipeStatus = SwipeStatus::Inactive;
  float swipeHorizontalDistance = 0, swipeVerticalDistance = 0;
  std::vector<SwipeDirection> ignoreSwipeDirections;
};

class ScreenScrollTypeSelectorListener : public ScreenEventsListener {
 public:
  engine::Ref<ui::ScrollRect> verticalScroll, horizontalScroll;

  void OnBeginDrag(ui::PointerEventData& e) override;
  void OnDrag(ui::PointerEventData& e) override;
  void OnEndDrag(ui::PointerEventData& e) override;
};

}  // namespace ScreenEvents
