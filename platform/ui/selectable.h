#pragma once
// Selectable: the base of the controls a player presses (Button, Toggle, Slider, InputField).
// It is interactable when its own flag and every CanvasGroup above it allow; a control that
// is not gets no click, no value change from the pointer and no selection. Its colour tint
// multiplies the target graphic (its own Graphic unless set) by the colour of its state:
// Disabled, Pressed (pointer down on it), Highlighted (pointer over it) or Normal. The tint is
// recomputed when the state changes: the pointer, SetInteractable, enabling, a CanvasGroup
// above changing (see CanvasGroup) or the control moving to another parent.
//
// Button: onClick on a left click while interactable.
// Toggle: isOn flips on click; in a ToggleGroup turning one on turns the others off, and
//   without allowSwitchOff the one that is on cannot be clicked off. Its `graphic` (the
//   checkmark) is enabled exactly while it is on.
// Slider: value between minValue and maxValue (clamped, rounded with wholeNumbers); pressing
//   or dragging along it sets the value; fillRect and handleRect, when set, follow the value
//   through their anchors (a Filled Image as fill gets its fillAmount set instead).
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace ui {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint };

struct ColorBlock {
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

class Selectable : public engine::Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  engine::Ref<Graphic> targetGraphic;  // unset: the Graphic on this object

  bool interactable() const { return interactable_; }
  // Turning it off also drops the selection when this control holds it.
  void SetInteractable(bool value);
  // Own flag, the CanvasGroups above, and active and enabled.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  // Makes this the EventSystem's selected object.
  void Select();
  // Called by the EventSystem when the selection moves to or from this object.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  // A CanvasGroup above turned interactable on or off, came or went.
  void OnCanvasGroupChanged() { ApplyTransitionWhileEnabled(); }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { ApplyTransition(); }
  void OnTransformParentChanged() override { ApplyTransitionWhileEnabled(); }

 protected:
  // Re-applies the tint of the current state to the target graphic.
  void ApplyTransition();

 private:
  Graphic* TargetGraphic() const;
  // Between OnEnable and OnDisable only: a disabled control's graphic stays untinted.
  void ApplyTransitionWhileEnabled() {
    if (enabledNow_) ApplyTransition();
  }
  bool interactable_ = true;
  bool enabledNow_ = false;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  engine::Ref<Graphic> graphic;  // shown while on
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const { return group_.get(); }
  // Joins a group (null leaves it); a toggle that is on turns the group's others off.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void Start() override {
    Selectable::Start();
    UpdateGraphic();
  }
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void UpdateGraphic();
  bool isOn_ = false;
  engine::Ref<ToggleGroup> group_;
};

class ToggleGroup : public engine::Behaviour {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  const std::vector<engine::Ref<Toggle>>& toggles() const { return toggles_; }
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  void SetAllTogglesOff(bool notify = true);
  // Without allowSwitchOff exactly one toggle ends up on (the first); at most one otherwise.
  void EnsureValidState();

  void Start() override { EnsureValidState(); }

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  std::vector<engine::Ref<Toggle>> toggles_;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
 public:
  engine::Ref<engine::RectTransform> fillRect;
  engine::Ref<engine::RectTransform> handleRect;
  Event<float> onValueChanged;

  SliderDirection direction() const { return direction_; }
  void SetDirection(SliderDirection d);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Changing the range or wholeNumbers re-clamps the value (with notification).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateFromPointer(const PointerEventData& e);
  int axis() const;
  bool reversed() const;
  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
};

}  // namespace ui
