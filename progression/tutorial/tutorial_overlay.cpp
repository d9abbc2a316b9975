/*
 * Keeps a shader's hole lined up with one target control and decides which taps the overlay
 * catches. SetSettings hands a target to the controller and to both tap filters. The controller
 * writes the target's screen rectangle into the material, and Update rewrites it when the screen
 * size or the rectangle changes. HoleRaycastFilterSimple reads the hole back from its material,
 * while HoleClickThrough measures its target directly. The arrow animation works separately, on
 * its own rectangle.
 */
#include "progression/tutorial/tutorial_overlay.h"

#include <cmath>

#include "platform/engine/screen.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/canvas.h"

namespace Tutorial {

namespace {

constexpr float kMoveEpsilon = 0.00001f;

std::shared_ptr<ui::Material> ImageMaterial(const engine::Component& c) {
  ui::Image* image = c.GetComponent<ui::Image>();
  return image ? image->material : nullptr;
}

bool Moved(engine::Vector2 a, engine::Vector2 b) {
  return std::abs(a.x - b.x) > kMoveEpsilon || std::abs(a.y - b.y) > kMoveEpsilon;
}

engine::Vector2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

// ---- BlurPositionController

bool BlurPositionController::Resolve() {
  // Each reference is looked up only while it is empty, so values set in the scene win and
  // repeated calls are cheap. The material and the canvas are required; myRect is not.
  if (!myRect) myRect = rectTransform();
  if (!parentCanvas) parentCanvas = GetComponentInParent<ui::Canvas>();
  if (!blurMaterial) blurMaterial = ImageMaterial(*this);
  return blurMaterial && parentCanvas;
}

void BlurPositionController::Start() {
  if (!Resolve()) return;
  blurMaterial->SetFloat(BlurStrengthProperty, blurStrength);
  blurMaterial->SetFloat(SoftnessProperty, edgeSoftness);
  blurMaterial->SetFloat(CornerRadiusProperty, cornerRadius);
  UpdateHolePosition();
  lastScreenSize = ScreenSize();
}

// With no target it returns early, and the material keeps the last hole written. If Resolve fails,
// the remembered rectangle stays unchanged too, so Update still sees a move and tries again.
void BlurPositionController::UpdateHolePosition() {
  if (!targetElement || !Resolve()) return;
  // The world rectangle is already in screen pixels with every canvas scale applied, which is
  // the hole's convention; its centre, not its pivot, so a control pivoted at an edge is framed.
  const engine::Rect r = targetElement->WorldRect();
  lastElementPosition = r.Center();
  lastElementSize = r.Size();
  blurMaterial->SetVector(HoleCenterProperty, {lastElementPosition.x, lastElementPosition.y, 0, 0});
  blurMaterial->SetVector(HoleSizeProperty, {lastElementSize.x, lastElementSize.y, 0, 0});
}

void BlurPositionController::Update() {
  if (const engine::Vector2 screen = ScreenSize(); screen != lastScreenSize) {
    lastScreenSize = screen;
    UpdateHolePosition();
  }
  // With updateEveryFrame off, only a screen resize or a new target moves the hole.
  if (!updateEveryFrame || !targetElement) return;
  const engine::Rect r = targetElement->WorldRect();
  if (Moved(r.Center(), lastElementPosition) || Moved(r.Size(), lastElementSize)) UpdateHolePosition();
}

void BlurPositionController::SetTargetElement(engine::RectTransform* target) {
  targetElement = target;
  UpdateHolePosition();
}

void BlurPositionController::SetSettings(engine::RectTransform* target) {
  SetTargetElement(target);
  if (HoleClickThrough* click = clickThrough.get()) click->SetSettings(target);
  if (auto* filter = GetComponent<HoleRaycastFilterSimple>()) filter->SetSettings(target);
}

void BlurPositionController::SetBlurStrength(float strength) {
  blurStrength = strength;
  if (Resolve()) blurMaterial->SetFloat(BlurStrengthProperty, strength);
}

// ---- the tap filters

bool HoleClickThrough::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
  // Without a target the overlay catches taps everywhere.
  if (!targetButton || !myRect) return true;
  // Lower and left edges inside, upper and right outside, as Rect::Contains counts them.
  return !targetButton->WorldRect().Contains(screenPoint);
}

void HoleRaycastFilterSimple::Awake() {
  if (!_material) _material = ImageMaterial(*this);
}

bool HoleRaycastFilterSimple::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
  // The target only tells whether a hole is in use; the area tested comes from the material.
  if (!_target || !_material) return true;
  const engine::Vector4 centre = _material->GetVector(BlurPositionController::HoleCenterProperty);
  const engine::Vector4 size = _material->GetVector(BlurPositionController::HoleSizeProperty);
  // Both edges count as inside: centre 500 and width 200 let x from 400 to 600 through.
  const bool inHole = std::abs(screenPoint.x - centre.x) <= size.x / 2 && std::abs(screenPoint.y - centre.y) <= size.y / 2;
  return !inHole;
}

// ---- TutorialArrowAnimation

void TutorialArrowAnimation::OnEnable() {
  if (!rect) rect = rectTransform();
  engine::RectTransform* r = rect.get();
  if (!r) return;
  _start = r->anchoredPosition;
  _tween = tween::AnchorPos(*r, _start + engine::Vector2{0, strength}, duration)
               .SetEase(tween::Ease::InOutSine)
               .SetLoops(-1, tween::LoopType::Yoyo);
}

void TutorialArrowAnimation::OnDisable() {
  _tween.Kill();
  // Killing the tween can leave the arrow partway up, say at 40 of 80. Without this reset the next
  // OnEnable would take that as its start, and the arrow would creep upwards.
  if (engine::RectTransform* r = rect.get()) r->anchoredPosition = _start;
}

}  // namespace Tutorial
