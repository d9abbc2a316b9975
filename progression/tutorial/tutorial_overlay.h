#pragma once
// The tutorial's overlay: a shade over the screen with a clear hole over the highlighted control,
// through which taps pass, and the arrow that bobs beside it.
//
// The hole's convention, shared by the overlay's material, its tap filters and the renderer that
// draws it: "_HoleCenter" (x, y, 0, 0) is the hole's centre and "_HoleSize" (width, height, 0, 0)
// its size, both in screen pixels (y up from the bottom-left, as world rectangles are), so the
// hole is exactly the highlighted control's screen rectangle; "_CornerRadius" and "_Softness"
// (the fade at the hole's edge) are in the overlay canvas's units; "_BlurStrength" is kept for
// the shader, which the desktop renderer stands in for with the shade alone.
#include <memory>

#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"

namespace ui {
class Canvas;
}

namespace Tutorial {

class HoleClickThrough;

class BlurPositionController : public engine::Behaviour {
 public:
  static constexpr const char* BlurStrengthProperty = "_BlurStrength";
  static constexpr const char* SoftnessProperty = "_Softness";
  static constexpr const char* CornerRadiusProperty = "_CornerRadius";
  static constexpr const char* HoleCenterProperty = "_HoleCenter";
  static constexpr const char* HoleSizeProperty = "_HoleSize";

  // Set in the scene; the material and the canvas default to its own image's and the one above.
  std::shared_ptr<ui::Material> blurMaterial;
  engine::Ref<engine::RectTransform> targetElement;
  engine::Ref<ui::Canvas> parentCanvas;
  engine::Ref<HoleClickThrough> clickThrough;
  float blurStrength = 5;
  float edgeSoftness = 2;
  float cornerRadius = 10;
  bool updateEveryFrame = true;

  void Start() override;
  void Update() override;

  // The target, the click-through's button and the hole filter's target beside it.
  void SetSettings(engine::RectTransform* target);
  void SetTargetElement(engine::RectTransform* target);
  void SetBlurStrength(float strength);

 private:
  // Finds what the scene left unset; false while something is still missing.
  bool Resolve();
  void UpdateHolePosition();

  engine::Ref<engine::RectTransform> myRect;
  engine::Vector2 lastScreenSize;
  engine::Vector2 lastElementPosition;
  engine::Vector2 lastElementSize;
};

// On the overlay: a tap over the target button passes through to it; every other tap is caught.
class HoleClickThrough : public engine::Behaviour, public ui::ICanvasRaycastFilter {
 public:
  engine::Ref<engine::RectTransform> targetButton;
  engine::Ref<engine::RectTransform> myRect;  // set in the scene

  void SetSettings(engine::RectTransform* target) { targetButton = target; }
  // True (the overlay catches the tap) unless the point lies over the target button.
  bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
};

// On the overlay: a tap inside the hole the material describes passes through.
class HoleRaycastFilterSimple : public engine::Behaviour, public ui::ICanvasRaycastFilter {
 public:
  std::shared_ptr<ui::Material> _material;  // default: its own image's material
  engine::Ref<engine::RectTransform> _target;

  void Awake() override;
  void SetSettings(engine::RectTransform* target) { _target = target; }
  bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
};

// Bobs its rectangle up by `strength` units and back over `duration` seconds, without end,
// from wherever it is when it is enabled; disabled, it stops back in that place.
class TutorialArrowAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rect;  // default: its own
  float strength = 80;
  float duration = 1;

  void OnEnable() override;
  void OnDisable() override;

 private:
  tween::Tween _tween;
  engine::Vector2 _start;
};

}  // namespace Tutorial
