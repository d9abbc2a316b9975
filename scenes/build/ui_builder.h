#pragma once
// Small helpers the scene builders use to lay out UI in code, as an editor would: every helper
// creates one object with its RectTransform placed and its components set, and returns it.
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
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

// Colours of the game's look, one set for every screen. Texts are drawn in TextLight, TextDim,
// Gold or Green on the dark panels, and in TextOn(colour) on buttons, so that each reads at
// 4.5:1 at least against what lies under it (3:1 for large text).
namespace palette {
inline constexpr engine::Color Background = engine::Color::FromRgba8(18, 24, 38);
inline constexpr engine::Color Panel = engine::Color::FromRgba8(32, 42, 64);
inline constexpr engine::Color PanelLight = engine::Color::FromRgba8(48, 62, 92);
inline constexpr engine::Color Gold = engine::Color::FromRgba8(240, 190, 60);
// What a level or price bar fills over: the gold's pale track.
inline constexpr engine::Color GoldTrack = engine::Color::FromRgba8(250, 228, 170);
inline constexpr engine::Color Green = engine::Color::FromRgba8(70, 190, 110);
inline constexpr engine::Color TextLight = engine::Color::FromRgba8(236, 240, 248);
inline constexpr engine::Color TextDim = engine::Color::FromRgba8(168, 180, 204);
// Dark text on the light buttons and bars.
inline constexpr engine::Color Ink = engine::Color::FromRgba8(18, 24, 38);
inline constexpr engine::Color BadgeRed = engine::Color::FromRgba8(200, 44, 44);
inline constexpr engine::Color SellRed = engine::Color::FromRgba8(184, 52, 52);
inline constexpr engine::Color Boost = engine::Color::FromRgba8(110, 70, 180);
inline constexpr engine::Color Shade{0, 0, 0, 0.75f};

// The contrast ratio of two opaque colours, 1 to 21, as accessibility guidelines measure it.
float ContrastRatio(engine::Color a, engine::Color b);
// TextLight or Ink, whichever reads better on the background.
engine::Color TextOn(engine::Color background);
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
// A button with a background image and a centred label (the label's object is "Label") in the
// text colour that reads on the button.
ui::Button& MakeButton(engine::GameObject& parent, const std::string& name, const Place& place,
                       const std::string& label, engine::Color color = palette::PanelLight, int fontSize = 40);

// A red disc with a count (its object "Count"), in the corner its place gives; hidden until
// something lights it.
ui::Image& MakeBadge(engine::GameObject& parent, const std::string& name, const Place& place,
                     const std::string& count);
// A square button showing only an icon (its object "Icon") of the sprite art.
ui::Button& MakeIconButton(engine::GameObject& parent, const std::string& name, const Place& place,
                           const std::string& sprite, engine::Color color = palette::PanelLight);
// Marks a rewarded button as an ad: the ad's icon at its left, in its label's colour, and the
// label moved beside it.
void MarkAsAd(ui::Button& button);
// An icon of the sprite art filling place, catching no taps.
ui::Image& MakeIcon(engine::GameObject& parent, const std::string& name, const Place& place, engine::Color color,
                    const std::string& sprite);

// A one-line input field on a dark background, its text ("Text") and its localized placeholder
// ("Placeholder") inset from the sides.
ui::InputField& MakeInputField(engine::GameObject& parent, const std::string& name, const Place& place,
                               const std::string& placeholderKey, int placeholderSize);

// A dimmed full-screen popup object that takes every tap, with a centred panel; returns the panel.
engine::GameObject& MakePopupPanel(engine::GameObject& popup, engine::Vector2 size);
// The close button in a popup panel's top right corner.
ui::Button& MakePopupCloseButton(engine::GameObject& panel);
// An empty text that wraps at its width.
ui::Text& MakeWrapped(engine::GameObject& parent, const std::string& name, const Place& place, int fontSize,
                      engine::Color color);

// A list that scrolls vertically inside `view`, which it masks and makes the scroll view: its
// content ("Content") lays its children out top to bottom, `spacing` apart, centred, at their own
// sizes, and is as tall as they are.
ui::VerticalLayoutGroup& MakeScrollList(engine::GameObject& view, float spacing);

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
