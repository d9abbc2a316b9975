/*
 * Runs UI components that mostly work alone; the carousel and its dots are a pair. ScrollSnap has
 * the Paginator create the dots, marks the current one through ChangeSelectedDot, which raises no
 * DotActivated, and listens to that event for dots turned on otherwise. Its drag and dot handlers
 * set a goal and call StartSnap, and Update then moves the scroll position there frame by frame.
 * SwipeDetector turns a swipe or button click into a menu index, from which it restyles the
 * buttons and slides the windows. The safe-area components share one anchor calculation, and the
 * input handler checks and reads its text with one parser.
 */
#include "core/ui/widgets.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/canvas.h"

namespace Game::UI::Components {

// ---- BubbleButton

void BubbleButton::OnEnable() {
  if (_autoPlayOnEnable) Play();
}

void BubbleButton::Play() {
  // The old sequence goes first, or two would drive the same scale. The reset to 1 below makes a
  // restarted pulse begin at normal size instead of mid-swing.
  _bubbleSequence.Kill();
  engine::RectTransform* rect = _rectTransform.get();
  if (!rect) return;
  rect->SetLocalScale(engine::Vector3::One());
  _bubbleSequence = tween::NewSequence();
  _bubbleSequence.Append(tween::Scale(*rect, _scaleValue, _duration).SetEase(tween::Ease::OutSine));
  _bubbleSequence.Append(tween::Scale(*rect, 1.0f, _duration).SetEase(tween::Ease::InSine));
  // One loop grows and shrinks, 2 * 0.75 = 1.5 seconds with the defaults; -1 repeats it until Stop
  // or another Play kills it.
  _bubbleSequence.SetLoops(-1);
  _bubbleSequence.SetTarget(*rect);
}

void BubbleButton::Stop() {
  _bubbleSequence.Kill();
  if (engine::RectTransform* rect = _rectTransform.get()) rect->SetLocalScale(engine::Vector3::One());
}

// ---- Paginator

void Paginator::Initialize(int dotsCount) {
  ui::ToggleGroup* group = dotsGroup.get();
  if (!group) return;
  for (int i = 0; i < dotsCount; ++i) {
    engine::GameObject& made = engine::Instantiate(dotPrefab, &group->gameObject());
    ui::Toggle* dot = made.GetComponent<ui::Toggle>();
    if (!dot) continue;
    dot->SetGroup(group);
    // The handler is not told which dot changed; OnDotChanged finds that out from the group.
    dot->onValueChanged.AddListener([this](bool isOn) { OnDotChanged(isOn); });
    dots.emplace_back(dot);
  }
  if (!dots.empty()) ChangeSelectedDot(0);
}

void Paginator::ChangeSelectedDot(int dotIndex) {
  if (dotIndex < 0 || dotIndex >= static_cast<int>(dots.size())) return;
  // Turning a dot on raises its onValueChanged. The flag keeps OnDotChanged from reporting it, so
  // a ScrollSnap marking its current element does not start another snap.
  ignoreValueChange = true;
  if (ui::Toggle* dot = dots[static_cast<size_t>(dotIndex)].get()) dot->SetIsOn(true);
  ignoreValueChange = false;
}

int Paginator::SelectedDot() const {
  for (size_t i = 0; i < dots.size(); ++i)
    if (dots[i] && dots[i]->isOn()) return static_cast<int>(i);
  return -1;
}

void Paginator::OnDotChanged(bool isOn) {
  // A switch also turns the old dot off; only the one going on is reported.
  if (ignoreValueChange || !isOn) return;
  ui::ToggleGroup* group = dotsGroup.get();
  if (!group) return;
  const std::vector<ui::Toggle*> active = group->ActiveToggles();
  if (active.empty()) return;
  for (size_t i = 0; i < dots.size(); ++i)
    if (dots[i].get() == active.front()) {
      DotActivated.Invoke(static_cast<int>(i));
      return;
    }
}

// ---- ScrollSnap

void ScrollSnap::Awake() {
  scrollRect = GetComponent<ui::ScrollRect>();
  // Counted once, here: children added later get neither a dot nor a snap position.
  itemsCount = content ? content->childCount() : 0;
  if (Paginator* dots = paginator.get()) {
    dots->Initialize(itemsCount);
    _dotListener = dots->DotActivated.Add([this](int index) { OnDotActivated(index); });
  }
}

void ScrollSnap::OnEnable() { StartCoroutine(ResetAfterFrame()); }

engine::Routine ScrollSnap::ResetAfterFrame() {
  co_await engine::NextFrame{};
  SetPosition(0);
  if (Paginator* dots = paginator.get(); dots && itemsCount > 0) dots->ChangeSelectedDot(0);
}

void ScrollSnap::OnDisable() {
  // Otherwise a snap cut short by the disable would carry on in Update after the next enable.
  isScrollingToElement = false;
  isDragging = false;
}

float ScrollSnap::ElementPosition(int index) const {
  // With 5 elements, index 2 gives 2 / 4 = 0.5. A single element sits at 0, which also avoids a
  // division by zero.
  return itemsCount > 1 ? static_cast<float>(index) / static_cast<float>(itemsCount - 1) : 0;
}

float ScrollSnap::Position() const { return scrollRect ? scrollRect->horizontalNormalizedPosition() : 0; }

void ScrollSnap::SetPosition(float position) {
  if (ui::ScrollRect* rect = scrollRect.get()) rect->SetHorizontalNormalizedPosition(position);
}

bool ScrollSnap::FindClosest(float position, std::optional<int> skip) {
  int best = -1;
  for (int i = 0; i < itemsCount; ++i) {
    if (skip && *skip == i) continue;
    // The strict comparison keeps the lower index on a tie: with elements at 0, 0.5 and 1,
    // position 0.25 gives index 0.
    if (best < 0 || std::abs(ElementPosition(i) - position) < std::abs(ElementPosition(best) - position)) best = i;
  }
  // Without a candidate, as when the only element is skipped, the earlier goal stays.
  if (best < 0) return false;
  if (Paginator* dots = paginator.get()) dots->ChangeSelectedDot(best);
  closestIndex = best;
  closestPosition = ElementPosition(best);
  return true;
}

void ScrollSnap::OnBeginDrag(ui::PointerEventData&) {
  // Records the element the drag starts from, which OnEndDrag measures against and may skip.
  FindClosest(Position(), std::nullopt);
  isScrollingToElement = false;
  isDragging = true;
}

// With 5 elements and a limit of 0.05, a drag from element 0 to position 0.1 goes on to element 1
// at 0.25, although element 0 is nearer. A drag within the limit returns to its start.
void ScrollSnap::OnEndDrag(ui::PointerEventData&) {
  isDragging = false;
  // Past the limit a drag never snaps back to the element it started from.
  if (std::abs(closestPosition - Position()) > stayOnCurrentElementLimit) FindClosest(Position(), closestIndex);
  currentSnapTime = snapTime;
  StartSnap();
}

void ScrollSnap::OnDotActivated(int index) {
  if (isDragging) return;
  closestPosition = ElementPosition(index);
  // Reads closestIndex before it is replaced below: going from element 0 to dot 1 takes snapTime,
  // to dot 3 longSnapTime.
  currentSnapTime = std::abs(index - closestIndex) < 2 ? snapTime : longSnapTime;
  closestIndex = index;
  StartSnap();
}

// The caller sets closestPosition and currentSnapTime first; this only restarts the clock and
// notes where the movement begins.
void ScrollSnap::StartSnap() {
  isScrollingToElement = true;
  snapTimeProgress = 0;
  startSnapPosition = Position();
}

void ScrollSnap::Update() {
  if (isDragging || !isScrollingToElement) return;
  snapTimeProgress += engine::Time::DeltaTime();
  // Every snap ends at snapTime, also when it interpolates over longSnapTime.
  if (snapTimeProgress >= snapTime) {
    SetPosition(closestPosition);
    isScrollingToElement = false;
    return;
  }
  // Linear movement: from 0.25 to 0.5 over 1 second, 0.4 seconds in gives 0.35. A duration of zero
  // counts as finished instead of dividing by it.
  const float t = currentSnapTime > 0 ? std::clamp(snapTimeProgress / currentSnapTime, 0.0f, 1.0f) : 1.0f;
  SetPosition(startSnapPosition + (closestPosition - startSnapPosition) * t);
}

void ScrollSnap::SelectElement(int index) {
  if (itemsCount <= 0) return;
  closestIndex = std::clamp(index, 0, itemsCount - 1);
  closestPosition = ElementPosition(closestIndex);
  // Ends any running snap or drag, so Update does not move the view away from the chosen element.
  isScrollingToElement = false;
  isDragging = false;
  SetPosition(closestPosition);
  if (Paginator* dots = paginator.get()) dots->ChangeSelectedDot(closestIndex);
}

// ---- sort buttons

void SortButton::SetActive() {
  if (ui::Image* image = _image.get()) image->SetSprite(_activeSprite);
}

void SortButton::SetInactive() {
  if (ui::Image* image = _image.get()) image->SetSprite(_inactiveSprite);
}

void SortingButtons::SelectButton(SortButton& sortButton) {
  // All go inactive before the chosen one goes active, so no record of the previous choice is
  // needed.
  for (const auto& button : _sortingButtons)
    if (SortButton* b = button.get()) b->SetInactive();
  sortButton.SetActive();
}

// ---- SwipeDetector

void SwipeDetector::Start() {
  _menuWidth = menuItem ? menuItem->rect().width : 0;
  if (engine::RectTransform* container = menuContainer.get())
    container->anchoredPosition = {-_menuWidth * static_cast<float>(_currentMenuIndex), 0};
  UpdateButtons();
  ShowActiveWindow();
}

void SwipeDetector::OnPointerDown(ui::PointerEventData& e) {
  _isTouching = true;
  _startTouchPosition = e.position;
}

void SwipeDetector::OnPointerUp(ui::PointerEventData& e) {
  _currentTouchPosition = e.position;
  const float dx = _currentTouchPosition.x - _startTouchPosition.x;
  if (_isTouching && std::abs(dx) > minSwipeDistance && _isDragging) {
    // A swipe toward larger x goes back one window, the opposite one goes forward. The limits 0
    // and 2 stand for three windows; at either end the index stays as it is.
    _currentMenuIndex = std::clamp(_currentMenuIndex + (dx > 0 ? -1 : 1), 0, 2);
    UpdateButtons();
    ShowActiveWindow();
  }
  _isTouching = false;
}

void SwipeDetector::OnButtonClick(int index) {
  _currentMenuIndex = index;
  UpdateButtons();
  ShowActiveWindow();
}

void SwipeDetector::UpdateButtons() {
  constexpr engine::Color kInactiveLabel = engine::Color::FromRgba8(0x8E, 0x8E, 0x93);
  for (size_t i = 0; i < menuButtons.size(); ++i) {
    const bool current = static_cast<int>(i) == _currentMenuIndex;
    if (ui::Button* button = menuButtons[i].get())
      if (auto* image = button->GetComponent<ui::Image>()) image->SetSprite(current ? activeButtonSprite : inactiveButtonSprite);
    // The label list may be shorter than the button list; a button without a label only changes
    // its sprite.
    if (i < _buttonsTexts.size())
      if (ui::Text* text = _buttonsTexts[i].get()) text->SetColor(current ? engine::Color{0, 0, 0, 1} : kInactiveLabel);
  }
}

void SwipeDetector::ShowActiveWindow() {
  // Each window's place depends on its distance from the current one: with width 1000 and index 1,
  // the windows go to -1000, 0 and 1000.
  for (size_t i = 0; i < menuWindows.size(); ++i)
    if (engine::GameObject* window = menuWindows[i].get())
      tween::LocalMoveX(window->transform(), _menuWidth * static_cast<float>(static_cast<int>(i) - _currentMenuIndex),
                        _timeToScreen)
          .SetTarget(window->transform());
}

// ---- safe area

void ApplySafeAreaAnchors(engine::RectTransform& rect) {
  const engine::Rect safe = engine::Screen::safeArea();
  // The lower bound of 1 keeps the divisions below valid if the screen reports no size.
  const float width = static_cast<float>(std::max(1, engine::Screen::width()));
  const float height = static_cast<float>(std::max(1, engine::Screen::height()));
  // Anchors are fractions of the parent, here taken as the full screen: a safe area from y 100 to
  // 1900 on a height of 2000 gives 0.05 and 0.95.
  rect.anchorMin = {safe.x / width, safe.y / height};
  rect.anchorMax = {safe.xMax() / width, safe.yMax() / height};
}

void SafeAreaFitter::Awake() {
  _rectTransform = gameObject().rectTransform();
  Apply();
}

void SafeAreaFitter::Apply() {
  // Remembers the values the anchors were made from; Update compares with them and calls this
  // again only after a change.
  _lastSafeArea = engine::Screen::safeArea();
  _lastScreenWidth = engine::Screen::width();
  _lastScreenHeight = engine::Screen::height();
  _lastOrientation = engine::Screen::orientation();
  if (engine::RectTransform* rect = _rectTransform.get()) ApplySafeAreaAnchors(*rect);
}

void SafeAreaFitter::Update() {
  const engine::Rect safe = engine::Screen::safeArea();
  if (safe.x != _lastSafeArea.x || safe.y != _lastSafeArea.y || safe.width != _lastSafeArea.width ||
      safe.height != _lastSafeArea.height || engine::Screen::width() != _lastScreenWidth ||
      engine::Screen::height() != _lastScreenHeight || engine::Screen::orientation() != _lastOrientation)
    Apply();
}

void SafeAreaIOS::Start() {
  if (engine::RectTransform* rect = gameObject().rectTransform()) ApplySafeAreaAnchors(*rect);
}

}  // namespace Game::UI::Components

// ---- AspectRatioFitter

void AspectRatioFitter::Awake() {
  const float screenRatio =
      static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(1, engine::Screen::height()));
  const float targetRatio = targetWidth / targetHeight;
  if (screenRatio > targetRatio) {
    // On a 3:4 screen the ratio is 0.75 against 9 / 17 = 0.529, so the width becomes about 0.706,
    // with a bar of about 0.147 on each side.
    const float w = targetRatio / screenRatio;
    viewport = {(1 - w) / 2, 0, w, 1};
  } else {
    viewport = {0, 0, 1, 1};
  }
}

// ---- InputFieldHandler

namespace {

std::optional<int64_t> ParseWhole(const std::string& text) {
  size_t from = 0, to = text.size();
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (from < to && blank(text[from])) ++from;
  while (to > from && blank(text[to - 1])) --to;
  // std::from_chars takes a minus sign but no plus, so a plus is skipped here. A lone plus leaves
  // nothing to parse and fails.
  if (from < to && text[from] == '+') ++from;
  if (from == to) return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data() + from, text.data() + to, value);
  // Both tests are needed: "12a" stops at the letter without an error, while a number too large
  // for int64_t reports one.
  if (error != std::errc() || end != text.data() + to) return std::nullopt;
  return value;
}

}  // namespace

void InputFieldHandler::Awake() {
  ui::InputField* field = _inputField.get();
  if (!field) return;
  field->SetCharacterLimit(50);
  _listener = field->onValueChanged.AddListener([this](const std::string& text) {
    // Setting the text raises the change again, so invalid text is cut until it parses.
    if (!ParseWhole(text))
      if (ui::InputField* f = _inputField.get()) f->SetText(text.empty() ? "" : text.substr(0, text.size() - 1));
  });
}

void InputFieldHandler::OnDestroy() {
  // The listener captures this object, so it must not stay on a field that outlives it.
  if (ui::InputField* field = _inputField.get()) field->onValueChanged.RemoveListener(_listener);
}

int64_t InputFieldHandler::GetInputNumber() const {
  ui::InputField* field = _inputField.get();
  // A missing field and text that does not parse both give 0, the same as a typed 0.
  return field ? ParseWhole(field->text()).value_or(0) : 0;
}

void InputFieldHandler::ClearInputField() {
  if (ui::InputField* field = _inputField.get()) field->SetText("");
}

// ---- ResetScrollOnEnable

void ResetScrollOnEnable::OnEnable() { StartCoroutine(Reset()); }

engine::Routine ResetScrollOnEnable::Reset() {
  // A delay of zero or less resets at once, within OnEnable.
  if (_framesDelay > 0) co_await engine::WaitFrames{_framesDelay};
  // The normalized position depends on the content's size, so the layout is brought up to date
  // before it is set. There 1 is the top and 0 the bottom.
  ui::Canvas::ForceUpdateCanvases();
  if (ui::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(_scrollToTop ? 1 : 0);
}
