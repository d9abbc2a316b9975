/*
 * Runs a fresh raycast for a press, release, click or wheel turn and replays the event on what
 * lies under the overlay. A press also fixes the three drag targets, which the drag events then
 * use without another raycast. They are cleared by the drag's end, a click, a disable or the next
 * press. The swipe listener measures movement from previousDragPoint, so it does its work before
 * the base OnDrag moves that point on. The scroll type selector drops the targets of the press,
 * picks its own from the first movement and leaves the rest of the drag to the base class.
 */
#include "core/ui/screen_events.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"

namespace ScreenEvents {

using engine::GameObject;
using ui::ExecuteEvents;
using ui::PointerEventData;

// ---- pass-through

GameObject* ScreenEventsListener::FindUnderneath(const PointerEventData& e) {
  raycastResults.clear();
  if (ui::EventSystem* events = ui::EventSystem::current()) raycastResults = events->RaycastAll(e.position);
  // With the default of 1, hit 0 is the overlay and hit 1 is returned, so a lone hit gives null.
  // The negative test comes first because the cast would turn such a count into a huge index.
  if (skipRaycastResultsCount < 0 || static_cast<size_t>(skipRaycastResultsCount) >= raycastResults.size()) return nullptr;
  return raycastResults[static_cast<size_t>(skipRaycastResultsCount)].gameObject.get();
}

template <class Handler>
GameObject* ScreenEventsListener::PassToControl(GameObject& hit, PointerEventData& e) {
  // Another overlay takes the event itself and does its own passing on, so no button or toggle is
  // looked for.
  if (hit.GetComponent<ScreenEventsListener>()) {
    ExecuteEvents::Execute<Handler>(hit, e);
    return &hit;
  }
  GameObject* target = nullptr;
  // The hit may be a label or image inside the control, so the search goes up the parents. A
  // toggle is looked for only when there is no button.
  if (ui::Button* button = hit.GetComponentInParent<ui::Button>()) target = &button->gameObject();
  else if (ui::Toggle* toggle = hit.GetComponentInParent<ui::Toggle>()) target = &toggle->gameObject();
  if (target) ExecuteEvents::Execute<Handler>(*target, e);
  return target;
}

void ScreenEventsListener::ClearTargets() {
  scrollBeginDragTarget = nullptr;
  scrollDragTarget = nullptr;
  scrollEndDragTarget = nullptr;
}

void ScreenEventsListener::OnPointerDown(PointerEventData& e) {
  // Cleared before the raycast, so a press that hits nothing leaves no target from an earlier
  // gesture.
  ClearTargets();
  GameObject* hit = FindUnderneath(e);
  if (!hit) return;
  if (hit->GetComponent<ScreenEventsListener>()) {
    ExecuteEvents::Execute<ui::IPointerDownHandler>(*hit, e);
    // The overlay below gets the whole drag, since it finds the controls under itself.
    scrollBeginDragTarget = scrollDragTarget = scrollEndDragTarget = hit;
    return;
  }
  PassToControl<ui::IPointerDownHandler>(*hit, e);
  // A scroll view under a button still gets the drag.
  scrollBeginDragTarget = ExecuteEvents::GetEventHandler<ui::IBeginDragHandler>(*hit);
  // Each handler is looked up on its own, so the begin, the moves and the end of a drag may go to
  // different objects.
  scrollDragTarget = ExecuteEvents::GetEventHandler<ui::IDragHandler>(*hit);
  scrollEndDragTarget = ExecuteEvents::GetEventHandler<ui::IEndDragHandler>(*hit);
}

void ScreenEventsListener::OnPointerUp(PointerEventData& e) {
  if (GameObject* hit = FindUnderneath(e)) PassToControl<ui::IPointerUpHandler>(*hit, e);
}

void ScreenEventsListener::OnBeginDrag(PointerEventData& e) {
  isDragging = true;
  if (GameObject* target = scrollBeginDragTarget.get()) ExecuteEvents::Execute<ui::IBeginDragHandler>(*target, e);
  // Both points start here: the first move is measured from previousDragPoint, while startPoint
  // stays fixed for the whole drag.
  startPoint = previousDragPoint = e.position;
  ScreenBeginDrag.Invoke();
}

void ScreenEventsListener::OnDrag(PointerEventData& e) {
  if (GameObject* target = scrollDragTarget.get()) ExecuteEvents::Execute<ui::IDragHandler>(*target, e);
  previousDragPoint = e.position;
}

void ScreenEventsListener::OnEndDrag(PointerEventData& e) {
  isDragging = false;
  if (GameObject* target = scrollEndDragTarget.get()) ExecuteEvents::Execute<ui::IEndDragHandler>(*target, e);
  // A hide put off by SetActiveState happens here, after the target has received its end of drag.
  if (needDisableAfterDrag) {
    needDisableAfterDrag = false;
    gameObject().SetActive(false);
  }
  ClearTargets();
  ScreenEndDrag.Invoke();
}

void ScreenEventsListener::OnPointerClick(PointerEventData& e) {
  if (isDragging) return;  // a drag is never a click
  GameObject* clickTarget = nullptr;
  if (GameObject* hit = FindUnderneath(e)) clickTarget = PassToControl<ui::IPointerClickHandler>(*hit, e);
  ClearTargets();
  // Only ScreenClicked is held back; the control has had its click by now. The comparison uses the
  // object that took the click, so the list must name the button, not a label inside it.
  if (clickTarget && std::any_of(ignoreRaycastObjects.begin(), ignoreRaycastObjects.end(),
                                 [clickTarget](const auto& ignored) { return ignored.get() == clickTarget; }))
    return;
  ScreenClicked.Invoke();
}

void ScreenEventsListener::OnScroll(PointerEventData& e) {
  // Goes up from the hit, so the wheel over an item reaches the scroll view around it.
  if (GameObject* hit = FindUnderneath(e)) ExecuteEvents::ExecuteHierarchy<ui::IScrollHandler>(*hit, e);
}

void ScreenEventsListener::SetActiveState(bool isActive) {
  // Hiding in the middle of a drag would clear the targets in OnDisable, and the control
  // underneath would miss its end of drag.
  if (isActive || !isDragging) gameObject().SetActive(isActive);
  else needDisableAfterDrag = true;
}

void ScreenEventsListener::OnDisable() {
  ClearTargets();
  isDragging = false;
  raycastResults.clear();
}

// ---- swipes

void ScreenSwipeListener::OnPointerDown(PointerEventData& e) {
  ScreenEventsListener::OnPointerDown(e);
  ignoreSwipeDirections.clear();
  // The depth counts from the overlay's own hit: the default 4 looks at hits 0 to 3. A negative
  // setting counts as 0.
  const size_t depth = std::min(raycastResults.size(), static_cast<size_t>(std::max(0, maxIgnoreSwipeDepth)));
  for (size_t i = 0; i < depth; ++i) {
    GameObject* hit = raycastResults[i].gameObject.get();
    auto entry = std::find_if(ignoreSwipeElements.begin(), ignoreSwipeElements.end(),
                              [hit](const IgnoreSwipeElement& element) { return hit && element.Element.get() == hit; });
    if (entry == ignoreSwipeElements.end()) continue;
    ignoreSwipeDirections.insert(ignoreSwipeDirections.end(), entry->SwipeDirections.begin(),
                                 entry->SwipeDirections.end());
    // Only the topmost listed element counts; those below it add no directions.
    break;
  }
}

void ScreenSwipeListener::OnBeginDrag(PointerEventData& e) {
  ScreenEventsListener::OnBeginDrag(e);
  swipeHorizontalDistance = swipeVerticalDistance = 0;
  swipeStatus = SwipeStatus::Started;
}

void ScreenSwipeListener::OnDrag(PointerEventData& e) {
  if (swipeStatus != SwipeStatus::Inactive) {
    const float x = e.position.x, y = e.position.y;
    const float px = previousDragPoint.x, py = previousDragPoint.y;
    // Adds up the path travelled, not the net offset: 20 one way and 5 back makes 25.
    swipeHorizontalDistance += std::abs(x - px);
    swipeVerticalDistance += std::abs(y - py);
    // With a minimum of 300, a drag of 320 across and 310 down is dropped, while 320 across and 40
    // down still counts.
    if (swipeHorizontalDistance >= minSwipeDistance && swipeVerticalDistance >= minSwipeDistance) {
      swipeStatus = SwipeStatus::Inactive;  // diagonal
    } else if (swipeStatus == SwipeStatus::Started) {
      if (x > px) {
        swipeDirection = SwipeDirection::Left;
        swipeStatus = SwipeStatus::InProcess;
      } else if (x < px) {
        swipeDirection = SwipeDirection::Right;
        swipeStatus = SwipeStatus::InProcess;
      }
    } else if ((x > px && swipeDirection == SwipeDirection::Right) || (x < px && swipeDirection == SwipeDirection::Left)) {
      swipeStatus = SwipeStatus::Inactive;  // reversed
    }
  }
  // Must come last, because the base call overwrites previousDragPoint, which the code above
  // compares with.
  ScreenEventsListener::OnDrag(e);
}

void ScreenSwipeListener::OnEndDrag(PointerEventData& e) {
  const bool ignored = std::find(ignoreSwipeDirections.begin(), ignoreSwipeDirections.end(), swipeDirection) !=
                       ignoreSwipeDirections.end();
  if (swipeStatus == SwipeStatus::InProcess && swipeHorizontalDistance >= minSwipeDistance && !ignored)
    Swipped.Invoke(swipeDirection);
  swipeHorizontalDistance = swipeVerticalDistance = 0;
  swipeStatus = SwipeStatus::Inactive;
  ScreenEventsListener::OnEndDrag(e);
}

// ---- scroll type

void ScreenScrollTypeSelectorListener::OnBeginDrag(PointerEventData& e) {
  ClearTargets();  // the control under the finger does not get the drag
  ScreenEventsListener::OnBeginDrag(e);
}

void ScreenScrollTypeSelectorListener::OnDrag(PointerEventData& e) {
  // Empty until a scroll view has been chosen; from then on the base class forwards the moves.
  if (scrollDragTarget) {
    ScreenEventsListener::OnDrag(e);
    return;
  }
  const engine::Vector2 moved = e.position - startPoint;
  if (moved.x * moved.x + moved.y * moved.y < 1e-10f) return;
  // A move of (12, 5) picks the horizontal view; equal parts pick the vertical one. If the chosen
  // reference is empty, the next move tries again.
  ui::ScrollRect* chosen = std::abs(moved.x) > std::abs(moved.y) ? horizontalScroll.get() : verticalScroll.get();
  if (!chosen) return;
  scrollDragTarget = scrollBeginDragTarget = &chosen->gameObject();
  // The view gets its begin before any move, as this event is used up by the choice.
  ExecuteEvents::Execute<ui::IBeginDragHandler>(chosen->gameObject(), e);
  previousDragPoint = e.position;
}

void ScreenScrollTypeSelectorListener::OnEndDrag(PointerEventData& e) {
  // The end goes to the view that got the begin, or to none if no view was chosen.
  scrollEndDragTarget = scrollDragTarget;
  ScreenEventsListener::OnEndDrag(e);
}

}  // namespace ScreenEvents
