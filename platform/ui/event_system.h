#pragma once
// EventSystem: turns pointer input into UI events, and keeps the current selection. One per
// scene that has UI; the most recently enabled one is current().
//
// Raycast: every active, enabled Graphic with raycastTarget, a non-empty rect containing the
// point, inside its masks' clip rect, not under a CanvasGroup that blocks raycasts and accepted
// by the raycast filters on its object (ICanvasRaycastFilter, graphic.h), topmost first (the
// reverse of CollectGraphics' draw order). Layout is brought up to date first.
//
// Pointer pipeline, per pointer id:
//  - down: the topmost hit is pressed; the press goes to the first IPointerDownHandler from the
//    hit up (else the object stays the first IPointerClickHandler up), the drag target is the
//    first IDragHandler up. The selection moves to the first Selectable up when it is
//    interactable, and is cleared otherwise.
//  - move: once the pointer is pressed and has moved pixelDragThreshold pixels from the press,
//    the drag target gets OnBeginDrag, then OnDrag on every move; a started drag means no
//    click, and a press handler other than the drag target gets its pointer-up at once (so a
//    ScrollRect under a button scrolls and the button does not click).
//  - up: pointer-up to the press handler; a click when the pointer is released over the same
//    click handler and no drag started; OnEndDrag to a dragging target.
//  - scroll: to the first IScrollHandler up from the hit.
//  Enter and exit follow the object under each pointer, for highlight tints.
//
// Scripts and tests act through the same raycast: ClickObject and TapObject press at the
// centre of an object's rect and refuse (with the reason) when that would not reach it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/pointer_events.h"

namespace ui {

class InputField;

class EventSystem : public engine::Behaviour {
 public:
  // The pointer id scripted taps use, apart from the mouse and fingers.
  static constexpr int kScriptPointerId = 1000;

  static EventSystem* current();

  float pixelDragThreshold = 10;
  // Two presses on the same object closer than this (unscaled seconds) count up clickCount.
  double multiClickTime = 0.3;

  std::vector<RaycastResult> RaycastAll(engine::Vector2 screenPoint);

  void PointerDown(engine::Vector2 screenPos, int pointerId = 0, PointerButton button = PointerButton::Left);
  void PointerMove(engine::Vector2 screenPos, int pointerId = 0);
  void PointerUp(engine::Vector2 screenPos, int pointerId = 0);
  void Scroll(engine::Vector2 screenPos, engine::Vector2 delta);
  // Whether the pointer is over a UI object (so the game can ignore a tap meant for the UI).
  bool IsPointerOverGameObject(int pointerId = 0) const;
  // The pointer's state, or null when it has never been seen.
  const PointerEventData* PointerData(int pointerId) const;

  engine::GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old object and selects the new one (null: none); a change requested from
  // inside a selection change is refused with a warning.
  void SetSelectedGameObject(engine::GameObject* g);

  // Text entry for the selected, focused and interactable input field; ignored otherwise.
  void TypeText(std::string_view utf8);
  void Backspace();
  void Submit();

  // Pointer down and up at a point with no movement; true when something took the press.
  bool TapAt(engine::Vector2 screenPos);
  // Clicks at the centre of the object's rect through the raycast; false with the reason
  // ("hidden", "covered by X", "not interactable", "no click handler", ...) when the click
  // would not reach a click handler on the object or below it.
  bool ClickObject(engine::GameObject& target, std::string& why);
  // The same for a press: a pointer-down (or click) handler on the object or below it.
  bool TapObject(engine::GameObject& target, std::string& why);
  // Clicks the input field on the object (or below it), types the text and ends the edit.
  bool TypeInto(engine::GameObject& target, std::string_view text, std::string& why);

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class HandlerKind { Click, Press };
  // Checks that a press at the object's centre reaches a handler of that kind on or under it;
  // the centre goes to `point`.
  bool Reachable(engine::GameObject& target, HandlerKind kind, engine::Vector2& point, std::string& why);
  void UpdateHover(PointerEventData& data, engine::GameObject* target);
  void ProcessDrag(PointerEventData& data);
  RaycastResult TopHit(engine::Vector2 screenPoint);
  InputField* FocusedField() const;

  std::map<int, PointerEventData> pointers_;
  engine::Ref<engine::GameObject> selected_;
  bool selecting_ = false;
};

}  // namespace ui
