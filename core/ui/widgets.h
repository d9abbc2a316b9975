#pragma once
// Small reusable UI components, each placed on UI objects by the scene and working by itself:
// the pulsing BubbleButton, the ScrollSnap carousel with its Paginator dots, the sort-button
// group, the three-window SwipeDetector menu, the safe-area fitters, the aspect fitter, the
// whole-number InputFieldHandler and ResetScrollOnEnable. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Game::UI::Components {

// An endless pulse of a button's scale.
class BubbleButton : public engine::Behaviour {
 public:
  bool _autoPlayOnEnable = false;
  float _scaleValue = 1.15f;
  float _duration = 0.75f;

  void Awake() override { _rectTransform = gameObject().rectTransform(); }
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Play();
  void Stop();
  bool IsPlaying() const { return _bubbleSequence.IsActive(); }

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
  tween::Sequence _bubbleSequence;
};

// A row of page dots, one toggle each, in one toggle group.
class Paginator : public engine::Behaviour {
 public:
  base::Event<int> DotActivated;
  engine::Ref<ui::ToggleGroup> dotsGroup;  // the dots are created under it
  engine::Prefab dotPrefab;                // a toggle

  void Initialize(int dotsCount);
  void ChangeSelectedDot(int dotIndex);
  const std::vector<engine::Ref<ui::Toggle>>& Dots() const { return dots; }
  // The index of the dot that is on, or -1.
  int SelectedDot() const;

 private:
  void OnDotChanged(bool isOn);

  std::vector<engine::Ref<ui::Toggle>> dots;
  bool ignoreValueChange = false;
};

// A horizontal carousel that snaps to its elements; element i of n sits at the normalized
// position i / (n - 1).
class ScrollSnap : public engine::Behaviour, public ui::IBeginDragHandler, public ui::IEndDragHandler {
 public:
  engine::Ref<engine::RectTransform> content;  // its child count is the element count
  engine::Ref<Paginator> paginator;
  float snapTime = 1;
  float longSnapTime = 1;
  float stayOnCurrentElementLimit = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnBeginDrag(ui::PointerEventData& e) override;
  void OnEndDrag(ui::PointerEventData& e) override;

  // Jumps at once to the element, the index clamped to the elements; nothing without elements.
  void SelectElement(int index);

  int ClosestIndex() const { return closestIndex; }
  float ClosestPosition() const { return closestPosition; }
  bool IsScrollingToElement() const { return isScrollingToElement; }
  float CurrentSnapTime() const { return currentSnapTime; }
  float ElementPosition(int index) const;

 private:
  float Position() const;
  void SetPosition(float position);
  // The element nearest to the position (the lower index on a tie), skipping one index; its dot
  // is selected. False without a candidate.
  bool FindClosest(float position, std::optional<int> skip);
  void OnDotActivated(int index);
  void StartSnap();
  engine::Routine ResetAfterFrame();

  engine::Ref<ui::ScrollRect> scrollRect;
  bool isScrollingToElement = false;
  bool isDragging = false;
  int itemsCount = 0;
  float closestPosition = 0;
  int closestIndex = 0;
  float snapTimeProgress = 0, startSnapPosition = 0, currentSnapTime = 1;
  base::Event<int>::Id _dotListener = 0;
};

class SortButton : public engine::Behaviour {
 public:
  std::string _activeSprite, _inactiveSprite;
  engine::Ref<ui::Image> _image;

  const std::string& ActiveSprite() const { return _activeSprite; }
  const std::string& InactiveSprite() const { return _inactiveSprite; }
  void SetActive();
  void SetInactive();
};

class SortingButtons : public engine::Behaviour {
 public:
  std::vector<engine::Ref<SortButton>> _sortingButtons;
  void SelectButton(SortButton& sortButton);
};

// Three windows side by side, switched by horizontal swipes or by their buttons.
class SwipeDetector : public engine::Behaviour,
                      public ui::IPointerDownHandler,
                      public ui::IPointerUpHandler,
                      public ui::IDragHandler {
 public:
  float minSwipeDistance = 200;
  engine::Ref<engine::RectTransform> menuContainer, menuItem;
  std::vector<engine::Ref<ui::Button>> menuButtons;
  std::vector<engine::Ref<ui::Text>> _buttonsTexts;
  std::string activeButtonSprite, inactiveButtonSprite;
  std::vector<engine::Ref<engine::GameObject>> menuWindows;
  float _timeToScreen = 0.25f;

  void Start() override;
  void OnPointerDown(ui::PointerEventData& e) override;
  void OnDrag(ui::PointerEventData& e) override { _currentTouchPosition = e.position; }
  void OnPointerUp(ui::PointerEventData& e) override;
  void OnButtonClick(int index);
  void OffSwipe() { _isDragging = false; }
  void OnSwipe() { _isDragging = true; }
  int CurrentMenuIndex() const { return _currentMenuIndex; }

 private:
  void UpdateButtons();
  void ShowActiveWindow();

  bool _isDragging = true;  // swipes enabled
  engine::Vector2 _startTouchPosition{}, _currentTouchPosition{};
  bool _isTouching = false;
  int _currentMenuIndex = 0;
  float _menuWidth = 0;
};

// Keeps a full-screen rectangle inside the device's safe area, re-applied when it changes.
class SafeAreaFitter : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

 private:
  void Apply();

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Rect _lastSafeArea{};
  int _lastScreenWidth = 0, _lastScreenHeight = 0;
  engine::ScreenOrientation _lastOrientation = engine::ScreenOrientation::Portrait;
};

// The same anchors, applied once on the first frame.
class SafeAreaIOS : public engine::Behaviour {
 public:
  void Start() override;
};

// The anchors that place a rectangle inside the safe area of the screen.
void ApplySafeAreaAnchors(engine::RectTransform& rect);

}  // namespace Game::UI::Components

// Keeps a 9:17 picture: on a wider screen the viewport (what the camera draws, in screen
// fractions) is narrowed and centred, leaving bars left and right. Set once, at creation.
class AspectRatioFitter : public engine::Behaviour {
 public:
  float targetWidth = 9;
  float targetHeight = 17;
  engine::Rect viewport{0, 0, 1, 1};

  void Awake() override;
};

// A whole-number text input: invalid text is cut from the end until it parses.
class InputFieldHandler : public engine::Behaviour {
 public:
  engine::Ref<ui::InputField> _inputField;

  ui::InputField* InputField() const { return _inputField.get(); }
  void Awake() override;
  void OnDestroy() override;
  int64_t GetInputNumber() const;
  void ClearInputField();

 private:
  int _listener = 0;
};

// Scrolls its view back to the top (or bottom) a few frames after it is shown.
class ResetScrollOnEnable : public engine::Behaviour {
 public:
  bool _scrollToTop = true;
  int _framesDelay = 2;

  void Awake() override { _scrollRect = GetComponent<ui::ScrollRect>(); }
  void OnEnable() override;

 private:
  engine::Routine Reset();

  engine::Ref<ui::ScrollRect> _scrollRect;
};
