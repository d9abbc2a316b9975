#pragma once
// What the possession screens' builders (vehicles, islands) share: the full screen above the tabs
// with the balance and the back button, a scrolling list filling it under its header, a card
// template (the whole card its view button) and the dialogs' common head.
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

constexpr build::Place Bottom(float y, engine::Vector2 size) { return {{0.5f, 0}, {0, y}, size, {0.5f, 0}}; }

// The screen's root on a canvas of its own: the background, the balance, and the back button
// that hides it.
engine::GameObject& MakePossessionScreen(MainSceneParts& parts, const std::string& canvasName);

// A list `top` below the screen's top; its content is `parent`, its scroll view `scroll`.
engine::GameObject& MakePossessionList(engine::GameObject& screen, const std::string& name, float top,
                                       engine::Ref<engine::GameObject>& parent, engine::Ref<ui::ScrollRect>& scroll);

// A tab button `y` below the screen's top, `x` from its middle; `text` is set to its label.
ui::Button& MakePossessionTab(engine::GameObject& screen, const std::string& name, float x, float y,
                              const std::string& key, engine::Ref<ui::Text>& text);

// The card's background, picture and name; the card component's fields are set, the price text
// only when `priceColor` is given.
struct CardParts {
  ui::Button* button = nullptr;
  ui::Image* image = nullptr;
  ui::Text* name = nullptr;
  ui::Text* price = nullptr;
};
CardParts MakePossessionCard(engine::GameObject& root, const engine::Color* priceColor);

// A dialog object `name` under the screen with its shaded visual (hidden) and panel, the close
// button, the picture and the name.
struct DialogParts {
  engine::GameObject* root = nullptr;
  engine::GameObject* visual = nullptr;
  engine::GameObject* panel = nullptr;
  ui::Button* close = nullptr;
  ui::Image* image = nullptr;
  ui::Text* name = nullptr;
};
DialogParts MakePossessionDialog(engine::GameObject& screen, const std::string& name, engine::Vector2 size);

}  // namespace scenes
