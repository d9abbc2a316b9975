/*
 * Provides the building blocks from which scenes assemble their UI in code. The small makers
 * create a child object, place its rectangle and add a graphic; the larger ones combine them into
 * buttons, badges, popups, lists and input fields. Text buttons keep their caption in a child
 * named "Label", which LocalizeLabel and MarkAsAd find by that name. Captions meant for
 * translation start empty and get a LocalizedCaption with a key. Text and icon colours on buttons
 * are picked by contrast with the background.
 */
#include "scenes/build/ui_builder.h"

#include "core/localization/localized_caption.h"
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

namespace scenes::build {

namespace palette {
namespace {
// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright it looks. Black gives 0 and white gives 1.
float Luminance(engine::Color c) {
  auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
}  // namespace

// The order of the colours does not matter, as the lighter one always goes on top. White on black
// gives 1.05 / 0.05 = 21, and equal colours give 1.
float ContrastRatio(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Picks whichever of the two text colours contrasts more with the background; a tie goes to the
// light one.
engine::Color TextOn(engine::Color background) {
  return ContrastRatio(TextLight, background) >= ContrastRatio(Ink, background) ? TextLight : Ink;
}
}  // namespace palette

ui::Canvas& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::GameObject& go = scene.CreateGameObject(name, true);
  ui::Canvas& canvas = go.AddComponent<ui::Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

// The four numbers are margins from the parent's edges, so the child resizes with its parent,
// unlike MakeRect, which gives a set size.
engine::GameObject& MakeFill(engine::GameObject& parent, const std::string& name, float left, float right,
                             float bottom, float top) {
  engine::GameObject& go = parent.CreateChild(name);
  go.rectTransform()->StretchToParent(left, right, bottom, top);
  return go;
}

engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name, const Place& p) {
  engine::GameObject& go = parent.CreateChild(name);
  go.rectTransform()->Place(p.anchor, p.position, p.size, p.pivot);
  return go;
}

ui::Image& MakeImage(engine::GameObject& parent, const std::string& name, const Place& place, engine::Color color,
                     const std::string& sprite) {
  ui::Image& image = MakeRect(parent, name, place).AddComponent<ui::Image>();
  image.SetColor(color);
  image.SetSprite(sprite);
  return image;
}

ui::Text& MakeText(engine::GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                   int fontSize, engine::Color color, ui::TextAnchor alignment) {
  ui::Text& t = MakeRect(parent, name, place).AddComponent<ui::Text>();
  t.SetText(text);
  t.fontSize = fontSize;
  t.SetColor(color);
  t.alignment = alignment;
  t.raycastTarget = false;  // labels never catch taps meant for what lies under them
  return t;
}

ui::Button& MakeButton(engine::GameObject& parent, const std::string& name, const Place& place,
                       const std::string& label, engine::Color color, int fontSize) {
  ui::Image& background = MakeImage(parent, name, place, color);
  ui::Button& button = background.gameObject().AddComponent<ui::Button>();
  button.targetGraphic = &background;
  // Keep this name: LocalizeLabel and MarkAsAd look the child up by it and use the result without
  // a null check.
  engine::GameObject& labelObject = MakeFill(background.gameObject(), "Label");
  ui::Text& text = labelObject.AddComponent<ui::Text>();
  text.SetText(label);
  text.fontSize = fontSize;
  text.SetColor(palette::TextOn(color));
  text.alignment = ui::TextAnchor::MiddleCenter;
  // The label covers the whole button, so it must leave taps to the background image.
  text.raycastTarget = false;
  return button;
}

ui::Image& MakeBadge(engine::GameObject& parent, const std::string& name, const Place& place,
                     const std::string& count) {
  // The number's size follows the badge's height, rounded down: a height of 50 gives 27.5, so font
  // size 27.
  ui::Image& badge = MakeIcon(parent, name, place, palette::BadgeRed, "Icons/Badge");
  ui::Text& text = MakeText(badge.gameObject(), "Count", {{0.5f, 0.5f}, {0, 0}, place.size}, count,
                            static_cast<int>(place.size.y * 0.55f));
  text.bold = true;
  text.wrap = false;
  // A badge starts hidden; whoever has something to count must activate it.
  badge.gameObject().SetActive(false);
  return badge;
}

// This button has an "Icon" child and no "Label", so it must not be passed to LocalizeLabel or
// MarkAsAd.
ui::Button& MakeIconButton(engine::GameObject& parent, const std::string& name, const Place& place,
                           const std::string& sprite, engine::Color color) {
  ui::Image& background = MakeImage(parent, name, place, color);
  ui::Button& button = background.gameObject().AddComponent<ui::Button>();
  button.targetGraphic = &background;
  // The icon is a square of 70% of the shorter side, so it fits wide and tall buttons alike: 110
  // by 110 gives 77.
  const float side = std::min(place.size.x, place.size.y) * 0.7f;
  MakeIcon(background.gameObject(), "Icon", {{0.5f, 0.5f}, {0, 0}, {side, side}}, palette::TextOn(color), sprite);
  return button;
}

// The popup object itself becomes the shade, and the returned panel is its child. Content belongs
// under the panel, while hiding the popup hides both.
engine::GameObject& MakePopupPanel(engine::GameObject& popup, engine::Vector2 size) {
  popup.AddComponent<ui::Image>().SetColor(palette::Shade);
  return MakeImage(popup, "Panel", {{0.5f, 0.5f}, {0, 0}, size}, palette::Panel).gameObject();
}

ui::Button& MakePopupCloseButton(engine::GameObject& panel) {
  // Anchor and pivot are both the top right corner, so the button's own corner sits 24 units in
  // from the panel's right and top edges whatever the panel's size.
  return MakeIconButton(panel, "CloseButton", {{1, 1}, {-24, -24}, {110, 110}, {1, 1}}, "Icons/Close");
}

ui::Text& MakeWrapped(engine::GameObject& parent, const std::string& name, const Place& place, int fontSize,
                      engine::Color color) {
  ui::Text& text = MakeText(parent, name, place, "", fontSize, color);
  text.wrap = true;
  return text;
}

// Needs a button with a "Label" child, as MakeButton creates. The icon goes at the left and the
// label is squeezed to its right. For a button 140 high, the side is min(64, 70) = 64, the icon
// spans 24 to 88, and the label starts at 64 + 36 = 100, leaving a gap of 12.
void MarkAsAd(ui::Button& button) {
  engine::GameObject& label = *button.gameObject().Find("Label");
  const float side = std::min(64.0f, button.rectTransform()->sizeDelta.y * 0.5f);
  // Takes the label's colour, which MakeButton chose to be readable on this background.
  MakeIcon(button.gameObject(), "AdIcon", {{0, 0.5f}, {24 + side / 2, 0}, {side, side}},
           label.GetComponent<ui::Text>()->color(), "Icons/Ad");
  label.rectTransform()->StretchToParent(side + 36, 16, 0, 0);
}

ui::Image& MakeIcon(engine::GameObject& parent, const std::string& name, const Place& place, engine::Color color,
                    const std::string& sprite) {
  ui::Image& icon = MakeImage(parent, name, place, color, sprite);
  // The sprite keeps its proportions inside the given place instead of being stretched to it.
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  return icon;
}

// Turns the view into a vertical scroll area. Rows must be added under the returned layout's
// object, not under the view, or they will be neither stacked nor scrolled.
ui::VerticalLayoutGroup& MakeScrollList(engine::GameObject& view, float spacing) {
  view.AddComponent<ui::RectMask2D>();
  // Catches drags between the rows too.
  view.AddComponent<ui::Image>().SetColor(engine::Color::Clear());
  ui::ScrollRect& scroll = view.AddComponent<ui::ScrollRect>();
  scroll.horizontal = false;

  engine::GameObject& content = view.CreateChild("Content");
  engine::RectTransform& rect = *content.rectTransform();
  // Anchored across the view's top edge with the pivot at the top, so the content is as wide as
  // the view and grows downwards as rows are added.
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, 0};
  auto& layout = content.AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = spacing;
  layout.childAlignment = ui::TextAnchor::UpperCenter;
  // The layout only positions the rows; each keeps its own width and height, so a row needs its
  // size set when it is made.
  layout.childControlWidth = false;
  layout.childControlHeight = false;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  // Fits the content's height to its rows. The height starts at 0, and without this the scroll
  // would not know how far it can move.
  content.AddComponent<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &rect;
  return layout;
}

ui::Text& Localize(ui::Text& text, const std::string& key) {
  text.gameObject().AddComponent<Game::Localization::LocalizedCaption>()._key = key;
  return text;
}

ui::Text& LocalizeLabel(ui::Button& button, const std::string& key) {
  return Localize(*button.gameObject().Find("Label")->GetComponent<ui::Text>(), key);
}

// The text stays empty here; the key on the added LocalizedCaption stands for the wording.
ui::Text& MakeCaption(engine::GameObject& parent, const std::string& name, const Place& place,
                      const std::string& key, int fontSize, engine::Color color, ui::TextAnchor alignment) {
  return Localize(MakeText(parent, name, place, "", fontSize, color, alignment), key);
}

ui::Button& MakeCaptionButton(engine::GameObject& parent, const std::string& name, const Place& place,
                              const std::string& key, engine::Color color, int fontSize) {
  ui::Button& button = MakeButton(parent, name, place, "", color, fontSize);
  LocalizeLabel(button, key);
  return button;
}

// The background image takes the taps for the field, since both texts inside it have raycasts off.
ui::InputField& MakeInputField(engine::GameObject& parent, const std::string& name, const Place& place,
                               const std::string& placeholderKey, int placeholderSize) {
  ui::Image& background = MakeImage(parent, name, place, palette::Background);
  ui::InputField& field = background.gameObject().AddComponent<ui::InputField>();
  field.targetGraphic = &background;
  ui::Text& text = MakeFill(background.gameObject(), "Text", 30, 30).AddComponent<ui::Text>();
  text.fontSize = 56;
  text.SetColor(palette::TextLight);
  text.wrap = false;
  text.raycastTarget = false;
  field.textComponent = &text;
  // Made with an empty place because the stretch below replaces it. The same margins of 30 as the
  // typed text make the hint and the input start at the same spot.
  ui::Text& placeholder =
      MakeCaption(background.gameObject(), "Placeholder", {}, placeholderKey, placeholderSize, palette::TextDim);
  placeholder.rectTransform()->StretchToParent(30, 30);
  placeholder.wrap = false;
  placeholder.raycastTarget = false;
  field.placeholder = &placeholder;
  return field;
}

}  // namespace scenes::build
