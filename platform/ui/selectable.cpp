/*
 * Implements controls that react to the pointer: a tinted base, a button, a toggle with its group,
 * and a slider. Pointer events set flags on the base, from which currentSelectionState derives a
 * state and ApplyTransition a tint; the derived controls check IsInteractable before acting on
 * input. Toggle::Set and ToggleGroup::NotifyToggleOn call each other to keep one toggle on, and
 * the recursion ends because Set returns at once when the value is unchanged. Slider input and
 * range changes pass through Slider::Set, which limits the value, then redraws, then notifies.
 */
#include "platform/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/detail.h"
#include "platform/ui/event_system.h"

namespace ui {

// ---- Selectable -----------------------------------------------------------------------------

void Selectable::SetInteractable(bool value) {
  // Stored first, because the tint applied at the end reads it back through IsInteractable.
  interactable_ = value;
  if (!value)
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
      es->SetSelectedGameObject(nullptr);
  ApplyTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && ResolveGroups(gameObject()).interactable;
}

// The order of the tests is the priority. A press that slides off the object still reads as
// Pressed, since leaving clears only pointerInside_.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
  else OnSelect();
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::ApplyTransition() {
  if (transition != Transition::ColorTint) return;
  Graphic* g = TargetGraphic();
  if (!g) return;
  engine::Color c = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  // The multiplier scales alpha as well: 2 turns an alpha of 0.5 into 1.
  const float m = colors.colorMultiplier;
  g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

// The flag is tracked even while not interactable, so the state is right if the control becomes
// interactable during the press.
void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  pointerDown_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  pointerDown_ = false;
  ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyTransition();
}

void Selectable::OnEnable() {
  enabledNow_ = true;
  ApplyTransition();
}

void Selectable::OnDisable() {
  enabledNow_ = false;
  // Up and exit events do not reach a disabled component, so flags left set would show a stale
  // press or highlight on the next enable.
  pointerDown_ = pointerInside_ = false;
  if (Graphic* g = TargetGraphic(); g && transition == Transition::ColorTint) g->SetTint(engine::Color::White());
}

// ---- Button ---------------------------------------------------------------------------------

void Button::OnPointerClick(PointerEventData& e) {
  // Clearing interactable leaves the component enabled and still receiving clicks, so the check
  // has to be made here.
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  onClick.Invoke();
}

// ---- Toggle ---------------------------------------------------------------------------------

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  // Must be stored before the group is consulted. Toggles being switched off ask AnyTogglesOn,
  // which has to find this one already on, or already off when it is the one leaving.
  isOn_ = value;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;  // the last one on in a group that can't be all off stays on
      g->NotifyToggleOn(*this, notify);
    }
  }
  UpdateGraphic();
  // False when the group put the toggle back on, so a refused switch-off sends no event. On a
  // switch-on, the other toggles' events come before this one.
  if (notify && isOn_ == value) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (group_.get() == g) return;
  if (ToggleGroup* old = group_.get()) old->Unregister(*this);
  group_ = g;
  if (!g) return;
  // Registering comes before notifying: a toggle told to switch off looks for another one on in
  // the list, and would turn itself back on if this one were not there yet.
  g->Register(*this);
  if (isOn_ && isActiveAndEnabled()) g->NotifyToggleOn(*this);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  UpdateGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

// ---- ToggleGroup ----------------------------------------------------------------------------

void ToggleGroup::Register(Toggle& t) {
  for (auto& r : toggles_)
    if (r.get() == &t) return;
  toggles_.emplace_back(&t);
}

// Also drops entries whose toggle has been destroyed.
void ToggleGroup::Unregister(Toggle& t) {
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [&](const engine::Ref<Toggle>& r) { return !r || r.get() == &t; }),
                 toggles_.end());
}

// Counts inactive and disabled toggles too; only their value matters.
bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const engine::Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (t && t->isOn()) out.push_back(t.get());
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Iterates a copy because listeners may join or leave the group meanwhile; a toggle destroyed on
  // the way reads as null and is skipped.
  const std::vector<engine::Ref<Toggle>> snapshot = toggles_;
  for (auto& t : snapshot) {
    if (!t || t.get() == &toggle) continue;
    if (notify) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool old = allowSwitchOff;
  // Without this the last toggle would switch itself back on. The setting is restored afterwards,
  // so the group can stay all off even where it normally forbids that.
  allowSwitchOff = true;
  const std::vector<engine::Ref<Toggle>> snapshot = toggles_;
  for (auto& t : snapshot)
    if (t) t->Set(false, notify);
  allowSwitchOff = old;
}

// With none on and switching off forbidden, the first live toggle is turned on. With several on,
// the earliest registered stays: A, C and D leave only A.
void ToggleGroup::EnsureValidState() {
  std::vector<Toggle*> on = ActiveToggles();
  if (on.empty() && !allowSwitchOff) {
    for (auto& t : toggles_)
      if (t) {
        t->SetIsOn(true);
        // Leaving at once also avoids continuing over a list that a listener may have changed.
        return;
      }
    return;
  }
  for (size_t i = 1; i < on.size(); ++i) on[i]->Set(false, true);
}

// ---- Slider ---------------------------------------------------------------------------------

using detail::Axis;
using detail::AxisRef;

int Slider::axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

// True when the value grows toward the low coordinate, so normalized 0 sits at the right or top
// edge.
bool Slider::reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  // Set returns early when the value itself is unchanged, yet its place in the range moves: 5 in
  // 0..10 sits at 1/2, and in 4..10 at 1/6.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}

void Slider::Set(float v, bool notify) {
  // Ordering the limits lets a slider run with its minimum above its maximum.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) {
    v = std::nearbyint(v);
    // Rounding can leave a fractional range: with limits 0.4 and 2.6, 0.4 rounds to 0 and is
    // raised to 1, while 2.6 rounds to 3 and is lowered to 2.
    if (v < lo) v = std::ceil(lo);
    if (v > hi) v = std::floor(hi);
  }
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  // Holds for an inverted range as well: minimum 10, maximum 0 and value 2 give -8 / -10 = 0.8.
  return engine::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float n) {
  // NaN leaves the value alone here, whereas Set would turn it into the lower limit.
  if (std::isnan(n)) return;
  SetValue(min_ + (max_ - min_) * engine::Clamp01(n));
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (engine::RectTransform* fill = fillRect.get()) {
    // Both axes are stretched fully first, so a change of direction leaves no partial anchor on
    // the other axis. Then one edge moves: 0.25 spans 0..0.25, or 0.75..1 when reversed. A Filled
    // image keeps the full rect and shows the amount itself.
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    Image* image = fill->gameObject().GetComponent<Image>();
    if (image && image->type == ImageType::Filled) image->SetFillAmount(n);
    else if (reversed()) AxisRef(fill->anchorMin, a) = 1 - n;
    else AxisRef(fill->anchorMax, a) = n;
  }
  if (engine::RectTransform* handle = handleRect.get()) {
    handle->anchorMin = {0, 0};
    handle->anchorMax = {1, 1};
    // Equal anchors pin the handle to one point along the axis: 0.25, or 0.75 when reversed.
    AxisRef(handle->anchorMin, a) = AxisRef(handle->anchorMax, a) = reversed() ? 1 - n : n;
  }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
  // The value runs along the area the handle (or fill) moves in, else along the slider.
  engine::RectTransform* area = nullptr;
  if (engine::RectTransform* h = handleRect.get()) area = dynamic_cast<engine::RectTransform*>(h->parent());
  if (engine::RectTransform* f = fillRect.get(); !area && f) area = dynamic_cast<engine::RectTransform*>(f->parent());
  if (!area) area = rectTransform();
  engine::Vector2 local;
  if (!area || !area->ScreenPointToLocalPointInRectangle(e.position, local)) return;
  const engine::Rect r = area->rect();
  const int a = axis();
  const float length = Axis(r.Size(), a);
  if (length <= 0) return;
  // For an area spanning -100..100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  // Pointers beyond the ends are clamped by SetNormalizedValue.
  const float n = (Axis(local, a) - Axis(r.Min(), a)) / length;
  SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base runs first so the press is recorded and tinted before the value changes and listeners
  // run.
  Selectable::OnPointerDown(e);
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  e.useDragThreshold = false;  // the handle follows the finger from the first movement
  UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  UpdateFromPointer(e);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

}  // namespace ui
