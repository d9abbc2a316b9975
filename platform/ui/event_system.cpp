/*
 * Turns pointer positions, scrolling and typed text into handler calls on UI objects. Every
 * pointer id keeps its own event data between calls: a press stores the targets, moves update the
 * hover chain and may begin a drag, and a release decides on the click and clears the targets.
 * Hits come from the list of drawn graphics, read from the top. Scripted clicks first pass a
 * reachability check that names the obstacle, then use the same press and release. Text goes to
 * the selected input field while it is focused.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/detail.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"

namespace ui {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

namespace {
// Enabled event systems in enable order; the last is current.
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// Every active and enabled raycast filter on the object lets a hit at the point count.
bool FiltersAccept(const GameObject& g, Vector2 p) {
  for (const ICanvasRaycastFilter* filter : g.GetComponents<ICanvasRaycastFilter>()) {
    // A filter that is not a Behaviour has no enabled state, so its answer counts regardless.
    const auto* b = dynamic_cast<const engine::Behaviour*>(filter);
    if ((!b || b->isActiveAndEnabled()) && !filter->IsRaycastLocationValid(p)) return false;
  }
  return true;
}
}  // namespace

EventSystem* EventSystem::current() {
  auto& v = Systems();
  return v.empty() ? nullptr : v.back();
}

void EventSystem::OnEnable() { Systems().push_back(this); }

// When the current system is disabled, the one enabled most recently before it becomes current
// again.
void EventSystem::OnDisable() {
  auto& v = Systems();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// ---- raycasts -------------------------------------------------------------------------------

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) {
  const std::vector<DrawItem> items = CollectGraphics();  // brings the layout up to date first
  std::vector<RaycastResult> out;
  // Runs backwards because the list is bottom to top. The first hit kept is therefore the topmost,
  // which TopHit and Reachable rely on.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g->raycastTarget) continue;
    const engine::Rect r = g->WorldRect();
    if (r.width <= 0 || r.height <= 0 || !r.Contains(p)) continue;
    if (const auto clip = g->ClipRect(); clip && !clip->Contains(p)) continue;
    if (!ResolveGroups(g->gameObject()).blocksRaycasts) continue;
    if (!FiltersAccept(g->gameObject(), p)) continue;
    out.push_back({&g->gameObject(), g, it->sortingOrder, it->depth, p});
  }
  return out;
}

RaycastResult EventSystem::TopHit(Vector2 p) {
  std::vector<RaycastResult> hits = RaycastAll(p);
  return hits.empty() ? RaycastResult{} : hits.front();
}

// ---- pointer pipeline -----------------------------------------------------------------------

void EventSystem::UpdateHover(PointerEventData& d, GameObject* target) {
  GameObject* old = d.pointerEnter.get();
  if (old == target) return;
  // The nearest ancestor shared by the old and new target; it and everything above it stay
  // hovered. Moving from C to D, both children of B, exits C and enters D without touching B.
  GameObject* common = nullptr;
  if (old && target)
    for (GameObject* a = old; a && !common; a = a->parent())
      if (detail::InSubtree(target, *a)) common = a;
  // Both chains are gathered before any handler runs, since a handler may destroy or move objects.
  // Each Ref is looked up again just before its call.
  std::vector<Ref<GameObject>> exits, enters;
  for (GameObject* a = old; a && a != common; a = a->parent()) exits.emplace_back(a);
  for (GameObject* a = target; a && a != common; a = a->parent()) enters.emplace_back(a);
  // Stored before the handlers run, so they already see the new target in the event data.
  d.pointerEnter = target;
  for (auto& r : exits)
    if (GameObject* g = r.get()) ExecuteEvents::Execute<IPointerExitHandler>(*g, d);
  for (auto& r : enters)
    if (GameObject* g = r.get()) ExecuteEvents::Execute<IPointerEnterHandler>(*g, d);
}

void EventSystem::PointerDown(Vector2 pos, int pointerId, PointerButton button) {
  PointerEventData& d = pointers_[pointerId];  // map references survive other pointers' inserts
  // A press whose release never came (the window lost the mouse) is released first, unclicked.
  if (d.pointerPress || d.pointerDrag) {
    d.eligibleForClick = false;
    // Releasing at the last known position makes the delta zero, so ProcessDrag sends no extra
    // drag step.
    PointerUp(d.position, pointerId);
  }
  d.pointerId = pointerId;
  d.button = button;
  d.position = d.pressPosition = pos;
  d.delta = d.scrollDelta = {};
  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;
  d.used = false;
  d.pointerCurrentRaycast = d.pointerPressRaycast = TopHit(pos);
  // Selection, hover and press handlers run below and may destroy the object, so it is held as a
  // Ref and fetched again before each use.
  const Ref<GameObject> over = d.pointerCurrentRaycast.gameObject;

  Selectable* selectable = nullptr;
  for (GameObject* g = over.get(); g && !selectable; g = g->parent()) selectable = detail::Enabled<Selectable>(*g);
  // The nearest enabled Selectable decides alone: if it is not interactable, or none is found, the
  // press clears the selection and does not look further up.
  SetSelectedGameObject(selectable && selectable->IsInteractable() ? &selectable->gameObject() : nullptr);
  UpdateHover(d, over.get());

  GameObject* pressed = nullptr;
  if (GameObject* g = over.get()) pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(*g, d);
  // An object that handles clicks but not presses still becomes the press target; without this
  // PointerUp would have nothing to click.
  if (GameObject* g = over.get(); g && !pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(*g);
  const double now = engine::Engine::Current().unscaledTime();
  // The time is measured from the previous press, not from the first. With a window of 0.3
  // seconds, presses on one object at 0, 0.2 and 0.45 count 1, 2 and 3.
  if (pressed && pressed == d.lastPress.get() && now - d.clickTime < multiClickTime) ++d.clickCount;
  else d.clickCount = 1;
  d.clickTime = now;
  d.lastPress = pressed;
  d.pointerPress = pressed;
  d.rawPointerPress = over.get();
  // Looked up separately from the press target, so a press on a button inside a scrolling list can
  // still turn into a drag of the list.
  d.pointerDrag = over ? ExecuteEvents::GetEventHandler<IDragHandler>(*over) : nullptr;
}

void EventSystem::ProcessDrag(PointerEventData& d) {
  GameObject* drag = d.pointerDrag.get();
  if (!drag || d.delta == Vector2{}) return;
  if (!d.dragging) {
    // Distance is taken from the press position, so small steps add up: with a threshold of 10,
    // moves of 4 in one direction begin the drag on the third, at 12.
    const bool far = !d.useDragThreshold || (d.position - d.pressPosition).Magnitude() >= pixelDragThreshold;
    if (!far) return;
    ExecuteEvents::Execute<IBeginDragHandler>(*drag, d);
    d.dragging = true;
    d.eligibleForClick = false;
    // Once another object takes over the drag, the pressed one gets its release early. Clearing
    // pointerPress keeps PointerUp from sending a second one.
    if (GameObject* press = d.pointerPress.get(); press && press != d.pointerDrag.get()) {
      ExecuteEvents::Execute<IPointerUpHandler>(*press, d);
      d.pointerPress = nullptr;
      d.rawPointerPress = nullptr;
    }
  }
  // Read again, because the handlers above may have destroyed the drag target or replaced it.
  if (GameObject* g = d.pointerDrag.get()) ExecuteEvents::Execute<IDragHandler>(*g, d);
}

void EventSystem::PointerMove(Vector2 pos, int pointerId) {
  PointerEventData& d = pointers_[pointerId];
  d.pointerId = pointerId;
  // Must be computed before the position is overwritten; otherwise the delta would be zero and
  // ProcessDrag would ignore the move.
  d.delta = pos - d.position;
  d.position = pos;
  d.pointerCurrentRaycast = TopHit(pos);
  UpdateHover(d, d.pointerCurrentRaycast.gameObject.get());
  ProcessDrag(d);
}

void EventSystem::PointerUp(Vector2 pos, int pointerId) {
  auto it = pointers_.find(pointerId);
  // A release for a pointer id that has no data is ignored.
  if (it == pointers_.end()) return;
  PointerEventData& d = it->second;
  d.delta = pos - d.position;
  d.position = pos;
  d.pointerCurrentRaycast = TopHit(pos);
  ProcessDrag(d);  // an up far from the press without moves in between is still a drag
  const Ref<GameObject> over = d.pointerCurrentRaycast.gameObject;
  if (GameObject* press = d.pointerPress.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(*press, d);
    GameObject* clickHandler = over ? ExecuteEvents::GetEventHandler<IPointerClickHandler>(*over) : nullptr;
    // The click handler under the release must be the press target. Releasing over a button's
    // label still clicks the button, releasing beside it does not, and a drag begun in between has
    // cleared eligibleForClick.
    if (d.eligibleForClick && clickHandler == d.pointerPress.get()) ExecuteEvents::Execute<IPointerClickHandler>(*press, d);
  }
  // A drag target whose pointer never passed the threshold got no begin event and so gets no end
  // event.
  if (d.dragging)
    if (GameObject* drag = d.pointerDrag.get()) ExecuteEvents::Execute<IEndDragHandler>(*drag, d);
  d.pointerPress = d.rawPointerPress = d.pointerDrag = nullptr;
  d.dragging = false;
  d.eligibleForClick = false;
  UpdateHover(d, over.get());
}

void EventSystem::Scroll(Vector2 pos, Vector2 delta) {
  // Uses its own event data, so scrolling leaves the press, drag and hover state of the stored
  // pointers alone.
  PointerEventData d;
  d.position = pos;
  d.scrollDelta = delta;
  d.pointerCurrentRaycast = TopHit(pos);
  if (GameObject* over = d.pointerCurrentRaycast.gameObject.get())
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(*over, d);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  // Answers from the last hover update of this pointer, without a new raycast.
  return it != pointers_.end() && it->second.pointerEnter;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

// ---- selection and text entry ---------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* g) {
  if (selecting_) {
    engine::Log::Warning("EventSystem: selection changed while a selection change was being handled; ignored.");
    return;
  }
  // Selecting the same object again sends neither OnDeselect nor OnSelect.
  if (selected_.get() == g) return;
  // While this is set, a handler that tries to change the selection is refused, so the deselect
  // and select calls finish for the pair they began with.
  selecting_ = true;
  if (GameObject* old = selected_.get())
    for (Selectable* s : old->GetComponents<Selectable>())
      if (s->isActiveAndEnabled()) s->OnDeselect();
  // Switched between the two loops: OnDeselect still finds the old object selected, OnSelect the
  // new one.
  selected_ = g;
  if (g)
    for (Selectable* s : g->GetComponents<Selectable>())
      if (s->isActiveAndEnabled()) s->OnSelect();
  selecting_ = false;
}

InputField* EventSystem::FocusedField() const {
  GameObject* g = selected_.get();
  InputField* f = g ? detail::Enabled<InputField>(*g) : nullptr;
  // All three conditions must hold, or typing, Backspace and Submit do nothing.
  return f && f->isFocused() && f->IsInteractable() ? f : nullptr;
}

void EventSystem::TypeText(std::string_view utf8) {
  if (InputField* f = FocusedField()) f->AppendText(utf8);
}

void EventSystem::Backspace() {
  if (InputField* f = FocusedField()) f->Backspace();
}

void EventSystem::Submit() {
  if (InputField* f = FocusedField()) f->Submit();
}

// ---- scripted input -------------------------------------------------------------------------

bool EventSystem::TapAt(Vector2 pos) {
  PointerDown(pos, kScriptPointerId);
  // Read between press and release, because PointerUp clears pointerPress.
  const bool taken = static_cast<bool>(pointers_[kScriptPointerId].pointerPress);
  PointerUp(pos, kScriptPointerId);
  UpdateHover(pointers_[kScriptPointerId], nullptr);  // a finger lifts: nothing stays hovered
  return taken;
}

// Goes from object state to geometry, then to what covers the point, then to handlers, and stops
// at the first obstacle. The caller must pass an empty why: the geometry step takes any text in it
// as a failure.
bool EventSystem::Reachable(GameObject& target, HandlerKind kind, Vector2& point, std::string& why) {
  if (!target.activeInHierarchy() || target.IsDestroyPending()) {
    why = "hidden";
    return false;
  }
  const engine::RectTransform* r = target.rectTransform();
  if (!r) {
    why = "not a UI element";
    return false;
  }
  bool underCanvas = false;
  for (const GameObject* g = &target; g && !underCanvas; g = g->parent()) underCanvas = detail::Enabled<Canvas>(*g);
  if (!underCanvas) {
    why = "hidden (not under a canvas)";
    return false;
  }
  // Needed before the rect is read; the update inside RaycastAll comes too late for the point
  // chosen here.
  Canvas::UpdateCanvases();
  const engine::Rect rect = r->WorldRect();
  const GroupState groups = ResolveGroups(target);
  point = rect.Center();
  const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
  if (rect.width <= 0 || rect.height <= 0) why = "hidden (zero size)";
  else if (groups.alpha <= 0) why = "hidden (transparent)";
  else if (const auto clip = ClipRect(target); clip && !clip->Contains(point)) why = "hidden (clipped by a mask)";
  else if (!screen.Contains(point)) why = "hidden (off screen)";
  if (!why.empty()) return false;

  const std::vector<RaycastResult> hits = RaycastAll(point);
  // A hit on a descendant counts as the target's own, so a button is reachable through its label
  // or icon.
  const auto own = std::find_if(hits.begin(), hits.end(), [&](const RaycastResult& h) {
    return detail::InSubtree(h.gameObject.get(), target);
  });
  if (own == hits.end()) {
    why = groups.blocksRaycasts ? "no raycast target" : "blocked by a CanvasGroup";
    return false;
  }
  // Pass-through overlays above the object do not cover it: they hand the press on.
  const auto top = std::find_if(hits.begin(), own, [](const RaycastResult& h) {
    GameObject* g = h.gameObject.get();
    if (!g) return true;
    for (IPointerPassThrough* p : g->GetComponents<IPointerPassThrough>()) {
      auto* b = dynamic_cast<engine::Behaviour*>(p);
      if (!b || b->isActiveAndEnabled()) return false;
    }
    return true;
  });
  // The search for a covering object ends at own, so both are equal when nothing above it takes
  // the press.
  if (own != top) {
    why = "covered by " + top->gameObject->Path();
    return false;
  }
  GameObject& hit = *own->gameObject;
  GameObject* handler = nullptr;
  // A Press accepts a press handler or, failing that, a click handler; a Click accepts just the
  // latter.
  if (kind == HandlerKind::Press) handler = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
  if (!handler) handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  // The handler may lie above the target. Asking for a label inside a button fails here, as the
  // tap would act on the button and not on the label.
  if (!handler || !detail::InSubtree(handler, target)) {
    why = kind == HandlerKind::Click ? "no click handler" : "no pointer handler";
    return false;
  }
  for (const Selectable* s : handler->GetComponents<Selectable>())
    if (s->enabled() && !s->IsInteractable()) {
      why = "not interactable";
      return false;
    }
  return true;
}

bool EventSystem::ClickObject(GameObject& target, std::string& why) {
  why.clear();
  Vector2 point;
  if (!Reachable(target, HandlerKind::Click, point, why)) return false;
  // The result of TapAt is not used: true means the tap was sent, not that a handler acted on it.
  TapAt(point);
  return true;
}

bool EventSystem::TapObject(GameObject& target, std::string& why) {
  why.clear();
  Vector2 point;
  if (!Reachable(target, HandlerKind::Press, point, why)) return false;
  TapAt(point);
  return true;
}

bool EventSystem::TypeInto(GameObject& target, std::string_view text, std::string& why) {
  InputField* field = target.GetComponent<InputField>();
  if (!field) field = target.GetComponentInChildren<InputField>();
  if (!field) {
    why = "no input field";
    return false;
  }
  // Clicking first applies the reachability checks and gives the field focus by the same path as a
  // real tap.
  if (!ClickObject(field->gameObject(), why)) return false;
  if (!field->isFocused()) {
    why = "not focused";
    return false;
  }
  TypeText(text);
  // Deselecting ends the entry. If a handler has meanwhile selected something else, that selection
  // is kept and just the field is deactivated.
  if (selected_.get() == &field->gameObject()) SetSelectedGameObject(nullptr);
  else field->DeactivateInputField();
  return true;
}

}  // namespace ui
