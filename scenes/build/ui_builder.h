#pragma once
// Small helpers the scene builders use to lay out UI in code, as an editor would: every helper
// creates one object with its RectTransform placed and its components set, and returns it.
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace scenes::build {

// Placement of a rectangle in its parent: anchor point, offset of the pivot from it, size.
struct Place {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 position{};
  engine::Vector2 size{100, 100};
  engine::Vector2 pivot{0.5f, 0.5f};
};

// Colours of the game's look.
namespace palette {
inline constexpr engine::Color Background = engine::Color::FromRgba8(18, 24, 38);
inline constexpr engine::Color Panel = engine::Color::FromRgba8(32, 42, 64);
inline constexpr engine::Color PanelLight = engine::Color::FromRgba8(48, 62, 92);
inline constexpr engine::Color Gold = engine::Color::FromRgba8(240, 190, 60);
inline constexpr engine::Color Green = engine::Color::FromRgba8(70, 190, 110);
inline constexpr engine::Color TextLight = engine::Color::FromRgba8(236, 240, 248);
inline constexpr engine::Color TextDim = engine::Color::FromRgba8(150, 162, 186);
}  // namespace palette

// A root canvas that fills the screen (reference 1080x1920, portrait).
ui::Canvas& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
// An object that fills its parent, with the given insets.
engine::GameObject& MakeFill(engine::GameObject& parent, const std::string& name, float left = 0, float right = 0,
                             float bottom = 0, float top = 0);
engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name, const Place& place);
ui::Image& MakeImage(engine::GameObject& parent, const std::string& name, const Place& place, engine::Color color,
                     const std::string& sprite = "");
ui::Text& MakeText(engine::GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                   int fontSize, engine::Color color = palette::TextLight,
                   ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter);
// A button with a background image and a centred label (the label's object is "Label").
ui::Button& MakeButton(engine::GameObject& parent, const std::string& name, const Place& place,
                       const std::string& label, engine::Color color = palette::PanelLight, int fontSize = 40);

// The text shows its key's translation in the current language, and follows language changes.
ui::Text& Localize(ui::Text& text, const std::string& key);
// A button's label ("Label") localized the same way.
ui::Text& LocalizeLabel(ui::Button& button, const std::string& key);
// MakeText / MakeButton with a localized fixed text.
ui::Text& MakeCaption(engine::GameObject& parent, const std::string& name, const Place& place,
                      const std::string& key, int fontSize, engine::Color color = palette::TextLight,
                      ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter);
ui::Button& MakeCaptionButton(engine::GameObject& parent, const std::string& name, const Place& place,
                              const std::string& key, engine::Color color = palette::PanelLight,
                              int fontSize = 40);

}  // namespace scenes::build
