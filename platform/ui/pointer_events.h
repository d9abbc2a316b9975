#pragma once
// Pointer events and their handler interfaces. A component receives an event by implementing
// the interface (class MyPanel : public engine::Behaviour, public ui::IPointerClickHandler).
// The EventSystem sends them; game code may forward them to chosen objects through
// ExecuteEvents. Only active and enabled components receive events.
//
// Event data keeps engine::Ref handles, so an object destroyed between two events of a press
// (down in one frame, up in the next) reads as null instead of dangling.
#include <utility>
#include <vector>

#include "platform/engine/object.h"

namespace ui {

class Graphic;

enum class PointerButton { Left, Right, Middle };

struct RaycastResult {
  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<Graphic> graphic;
  int sortingOrder = 0;  // of the canvas it draws in
  int depth = 0;         // draw index within that canvas; higher is on top
  engine::Vector2 screenPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  engine::Vector2 position;       // screen pixels, y up
  engine::Vector2 pressPosition;  // where the current press began
  engine::Vector2 delta;          // since the previous event of this pointer
  PointerButton button = PointerButton::Left;
  int pointerId = 0;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  engine::Ref<engine::GameObject> pointerEnter;     // the object under the pointer
  engine::Ref<engine::GameObject> pointerPress;     // the object that took the press
  engine::Ref<engine::GameObject> rawPointerPress;  // the object hit by the press
  engine::Ref<engine::GameObject> pointerDrag;      // the object that gets drag events
  engine::Ref<engine::GameObject> lastPress;
  int clickCount = 0;
  double clickTime = 0;  // unscaled time of the last press
  engine::Vector2 scrollDelta;
  bool eligibleForClick = false;
  bool dragging = false;
  // A handler may clear this in OnPointerDown to start dragging on the first movement.
  bool useDragThreshold = true;
  bool used = false;
  void Use() { used = true; }
};

// Each interface names its one callback and a static Send that ExecuteEvents calls.
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
  static void Send(IPointerEnterHandler& h, PointerEventData& e) { h.OnPointerEnter(e); }
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
  static void Send(IPointerExitHandler& h, PointerEventData& e) { h.OnPointerExit(e); }
};
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
  static void Send(IPointerDownHandler& h, PointerEventData& e) { h.OnPointerDown(e); }
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
  static void Send(IPointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); }
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
  static void Send(IPointerClickHandler& h, PointerEventData& e) { h.OnPointerClick(e); }
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
  static void Send(IBeginDragHandler& h, PointerEventData& e) { h.OnBeginDrag(e); }
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
  static void Send(IDragHandler& h, PointerEventData& e) { h.OnDrag(e); }
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
  static void Send(IEndDragHandler& h, PointerEventData& e) { h.OnEndDrag(e); }
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
  static void Send(IScrollHandler& h, PointerEventData& e) { h.OnScroll(e); }
};

// Marks an overlay that hands every pointer event on to what lies under it (a gesture overlay):
// scripted clicks and taps look through it, as the player's finger does.
struct IPointerPassThrough {
  virtual ~IPointerPassThrough() = default;
};

template <class I>
concept PointerHandler = requires(I& h, PointerEventData& e) { I::Send(h, e); };

struct ExecuteEvents {
  // Whether the object has an active, enabled component implementing I.
  template <PointerHandler I>
  static bool CanHandle(const engine::GameObject& g) {
    for (I* h : g.GetComponents<I>())
      if (ShouldSend(h)) return true;
    return false;
  }

  // The object itself or its nearest ancestor that can handle I; null when none can.
  template <PointerHandler I>
  static engine::GameObject* GetEventHandler(engine::GameObject& start) {
    for (engine::GameObject* g = &start; g; g = g->parent())
      if (CanHandle<I>(*g)) return g;
    return nullptr;
  }

  // Sends the event to every component of `target` implementing I (re-checking each before
  // its turn, as an earlier one may disable it); false when none took it.
  template <PointerHandler I>
  static bool Execute(engine::GameObject& target, PointerEventData& data) {
    std::vector<std::pair<engine::Ref<engine::Component>, I*>> handlers;
    for (I* h : target.GetComponents<I>())
      if (ShouldSend(h)) handlers.emplace_back(dynamic_cast<engine::Component*>(h), h);
    for (auto& [component, handler] : handlers)
      if (component && ShouldSend(handler)) I::Send(*handler, data);
    return !handlers.empty();
  }

  // Sends to the first object from `start` up that can handle I; returns it, or null.
  template <PointerHandler I>
  static engine::GameObject* ExecuteHierarchy(engine::GameObject& start, PointerEventData& data) {
    engine::GameObject* target = GetEventHandler<I>(start);
    if (target) Execute<I>(*target, data);
    return target;
  }

 private:
  template <class I>
  static bool ShouldSend(I* h) {
    auto* c = dynamic_cast<engine::Component*>(h);
    if (!c || !c->gameObject().activeInHierarchy()) return false;
    auto* b = dynamic_cast<engine::Behaviour*>(c);
    return !b || b->enabled();
  }
};

}  // namespace ui
