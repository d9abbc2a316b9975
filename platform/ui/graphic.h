#pragma once
// Graphic: the base of everything a canvas draws (Image, Text). It holds plain state for the
// renderer and the raycaster: a colour with alpha, a tint that a Selectable's colour
// transition multiplies in, and whether pointer raycasts may hit it.
//
// Image: a sprite by resource path (empty draws a plain coloured box), drawn whole (Simple)
// or partly (Filled: fillMethod, fillOrigin, fillClockwise, fillAmount 0..1).
//
// A graphic is drawn and raycast only while it is active and enabled under an enabled Canvas.
// A raycast also misses it at a point any active and enabled ICanvasRaycastFilter on its own
// object refuses.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/material.h"

namespace ui {

class Canvas;

class Graphic : public engine::Behaviour {
 public:
  engine::Color color() const { return color_; }
  void SetColor(engine::Color c) { color_ = c; }
  // Set by a Selectable's colour tint; multiplies the colour.
  engine::Color tint() const { return tint_; }
  void SetTint(engine::Color c) { tint_ = c; }

  // Whether pointer raycasts can hit this graphic (it then blocks what lies beneath).
  bool raycastTarget = true;
  // What the renderer's shader reads beyond the colour; none draws the plain look.
  std::shared_ptr<Material> material;

  // What to draw with: colour × tint, its alpha further multiplied by the CanvasGroup alphas
  // up the tree.
  engine::Color EffectiveColor() const { return TintedAndFaded(color_); }
  float EffectiveAlpha() const { return EffectiveColor().a; }
  // The nearest enabled canvas up the tree; null when the graphic is under none (not drawn).
  Canvas* canvas() const;
  // The rectangle in screen pixels; empty without a RectTransform.
  engine::Rect WorldRect() const;
  // The screen rectangle the masks up the tree clip this graphic to; none when unmasked.
  std::optional<engine::Rect> ClipRect() const;

 protected:
  engine::Color TintedAndFaded(engine::Color c) const;

 private:
  engine::Color color_ = engine::Color::White();
  engine::Color tint_ = engine::Color::White();
};

// A component beside a graphic that decides where on it a raycast may hit: false lets the
// point through to what lies beneath.
struct ICanvasRaycastFilter {
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(engine::Vector2 screenPoint) const = 0;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  // fillOrigin per method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // A resource path, e.g. "Icons/Gold" (data/resources/Icons/Gold.png); may be empty.
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string path) { sprite_ = std::move(path); }
  // The sprite's image file, when there is one.
  std::optional<std::filesystem::path> SpriteFile() const;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

 private:
  std::string sprite_;
  float fillAmount_ = 1;
};

}  // namespace ui
