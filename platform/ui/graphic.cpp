/*
 * Works out, by walking up the tree, what a graphic does not store itself: its canvas, mask clip
 * and CanvasGroup fade.
 */
#include "platform/ui/graphic.h"

#include <cmath>

#include "platform/engine/resources.h"
#include "platform/ui/canvas.h"

namespace ui {

Canvas* Graphic::canvas() const {
  // The walk starts at the graphic's own object, so a canvas beside it counts.
  for (const engine::GameObject* g = &gameObject(); g; g = g->parent())
    if (auto* c = detail::Enabled<Canvas>(*g)) return c;
  return nullptr;
}

engine::Rect Graphic::WorldRect() const {
  const engine::RectTransform* r = rectTransform();
  return r ? r->WorldRect() : engine::Rect{};
}

std::optional<engine::Rect> Graphic::ClipRect() const { return ui::ClipRect(gameObject()); }

engine::Color Graphic::TintedAndFaded(engine::Color c) const {
  return {c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a * ResolveGroups(gameObject()).alpha};
}

std::optional<std::filesystem::path> Image::SpriteFile() const {
  if (sprite_.empty()) return std::nullopt;
  return engine::Resources::SpriteFile(sprite_);
}

void Image::SetFillAmount(float amount) {
  // NaN has to be caught first: it compares false with both bounds, so clamping need not remove
  // it.
  fillAmount_ = std::isnan(amount) ? 0.0f : engine::Clamp01(amount);
}

}  // namespace ui
