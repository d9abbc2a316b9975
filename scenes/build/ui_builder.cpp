#include "scenes/build/ui_builder.h"

#include "core/localization/localized_caption.h"

namespace scenes::build {

ui::Canvas& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::GameObject& go = scene.CreateGameObject(name, true);
  ui::Canvas& canvas = go.AddComponent<ui::Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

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
  engine::GameObject& labelObject = MakeFill(background.gameObject(), "Label");
  ui::Text& text = labelObject.AddComponent<ui::Text>();
  text.SetText(label);
  text.fontSize = fontSize;
  text.SetColor(palette::TextLight);
  text.alignment = ui::TextAnchor::MiddleCenter;
  text.raycastTarget = false;
  return button;
}

ui::Text& Localize(ui::Text& text, const std::string& key) {
  text.gameObject().AddComponent<Game::Localization::LocalizedCaption>()._key = key;
  return text;
}

ui::Text& LocalizeLabel(ui::Button& button, const std::string& key) {
  return Localize(*button.gameObject().Find("Label")->GetComponent<ui::Text>(), key);
}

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

}  // namespace scenes::build
