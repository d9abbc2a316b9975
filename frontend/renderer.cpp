#include "frontend/renderer.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <variant>

#include "frontend/draw.h"
#include "platform/charts/chart_view.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "progression/tutorial/tutorial_overlay.h"

namespace frontend {
namespace {

// The hole a material cuts in its image (the tutorial's overlay, whose convention it follows).
using Hole = Tutorial::BlurPositionController;

// Corner radius of plain boxes, in canvas units.
constexpr float kBoxRounding = 8;
// A symbol on a shape takes this share of the shape's shorter side.
constexpr float kSymbolShare = 0.62f;
constexpr engine::Color kCardChip = engine::Color::FromRgba8(232, 196, 102);
constexpr float kLineThickness = 3;
constexpr double kCaretBlinkSeconds = 1.0;
constexpr engine::Color kSelectionColor{0.35f, 0.55f, 1.0f, 0.45f};

// A Text's font size in screen pixels: canvas units times its scale.
float TextPixels(const ui::Text& text) {
  return static_cast<float>(text.fontSize) * std::abs(text.transform().lossyScale().y);
}

// Byte offset of the given character in UTF-8 text (the end when it has fewer).
size_t Utf8Offset(std::string_view text, int characters) {
  size_t i = 0;
  for (int c = 0; c < characters && i < text.size(); ++c) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

// Screen pixels per canvas unit where the object is.
float CanvasScale(const engine::GameObject& g) {
  const ui::Canvas* canvas = g.GetComponentInParent<ui::Canvas>();
  return canvas ? canvas->CanvasScaleFactor() : 1.0f;
}

float AnchorX(ui::TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) / 2.0f; }
float AnchorY(ui::TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) / 2.0f; }

// The part of rect a horizontal or vertical fill leaves showing.
engine::Rect FilledPart(const engine::Rect& r, const ui::Image& image) {
  const float f = image.fillAmount();
  engine::Rect part = r;
  if (image.fillMethod == ui::FillMethod::Horizontal) {
    part.width = r.width * f;
    if (image.fillOrigin == 1) part.x = r.xMax() - part.width;
  } else {
    part.height = r.height * f;
    if (image.fillOrigin == 1) part.y = r.yMax() - part.height;
  }
  return part;
}

// Radial fill origins (bottom, right, top, left) in degrees clockwise from 12 o'clock.
float RadialStart(int origin) {
  constexpr float starts[] = {180, 90, 0, 270};
  return starts[std::clamp(origin, 0, 3)];
}

// The largest rect of the texture's aspect ratio centred in r.
engine::Rect FitAspect(const engine::Rect& r, SDL_Texture* texture) {
  int w = 0, h = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return r;
  const float scale = std::min(r.width / static_cast<float>(w), r.height / static_cast<float>(h));
  const float fw = static_cast<float>(w) * scale, fh = static_cast<float>(h) * scale;
  return {r.x + (r.width - fw) / 2, r.y + (r.height - fh) / 2, fw, fh};
}

// The largest square centred in r.
engine::Rect Square(const engine::Rect& r) {
  const float side = std::min(r.width, r.height);
  return {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
}

engine::Color Tinted(engine::Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Glyphs are drawn from the font atlas, while plain shapes go untextured (see Renderer::Draw).
class WithFontTexture {
 public:
  explicit WithFontTexture(ImDrawList& list) : list_(list) { list_.PushTextureID(ImGui::GetIO().Fonts->TexID); }
  ~WithFontTexture() { list_.PopTextureID(); }
  WithFontTexture(const WithFontTexture&) = delete;
  WithFontTexture& operator=(const WithFontTexture&) = delete;

 private:
  ImDrawList& list_;
};

// UTF-8 of a basic-plane codepoint.
std::string Utf8(uint32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// Every active object of the loaded scenes numbered in hierarchy pre-order, the order
// ui::CollectGraphics walks.
std::unordered_map<const engine::GameObject*, size_t> HierarchyOrder(engine::Engine& engine) {
  std::unordered_map<const engine::GameObject*, size_t> order;
  std::vector<const engine::GameObject*> stack;
  for (engine::Scene* scene : engine.Scenes().LoadedScenes()) {
    for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      const engine::GameObject* g = stack.back();
      stack.pop_back();
      if (!g->activeInHierarchy()) continue;
      order.emplace(g, order.size());
      for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) stack.push_back(it->get());
    }
  }
  return order;
}

// For each chart view, the index in items before which it draws: after the last graphic of its
// canvas that comes before it (or on its own object) in hierarchy order.
std::vector<std::vector<const charts::ChartView*>> PlaceCharts(engine::Engine& engine,
                                                               const std::vector<ui::DrawItem>& items) {
  std::vector<std::vector<const charts::ChartView*>> before(items.size() + 1);
  std::vector<charts::ChartView*> views;
  for (engine::Scene* scene : engine.Scenes().LoadedScenes()) {
    std::vector<charts::ChartView*> found = scene->FindObjectsOfType<charts::ChartView>();
    views.insert(views.end(), found.begin(), found.end());
  }
  if (views.empty()) return before;
  const auto order = HierarchyOrder(engine);
  for (const charts::ChartView* view : views) {
    if (!view->enabled() || std::holds_alternative<std::monostate>(view->model())) continue;
    // The nearest canvas above that draws graphics: the chart draws in its sorting.
    const ui::Canvas* canvas = nullptr;
    for (const engine::GameObject* g = &view->gameObject(); g && !canvas; g = g->parent())
      if (const ui::Canvas* c = g->GetComponent<ui::Canvas>())
        if (std::any_of(items.begin(), items.end(), [&](const ui::DrawItem& i) { return i.canvas == c; }))
          canvas = c;
    if (!canvas) continue;
    const size_t at = order.at(&view->gameObject());
    std::optional<size_t> first, slot;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].canvas != canvas) continue;
      if (!first) first = i;
      if (order.at(&items[i].graphic->gameObject()) <= at) slot = i + 1;
    }
    before[slot.value_or(*first)].push_back(view);
  }
  return before;
}

}  // namespace

Renderer::~Renderer() {
  if (measuring_) ui::Text::SetMeasureFunction({});
}

bool Renderer::Init(std::string& error) {
  // Without its art table the game still plays, its sprites drawn as plain boxes.
  if (std::string why; !art_.Load(why)) engine::Log::Warning("Sprites are drawn as boxes: " + why);
  if (!fonts_.Load(loc::Localization::Current().AllTexts(), art_.Codepoints(), error)) return false;
  // Layouts measure in canvas units; glyph advances scale linearly, so measuring at the canvas
  // size matches what is drawn at the scaled size.
  ui::Text::SetMeasureFunction([this](const ui::Text& text, float maxWidth) {
    const bool wrap = text.wrap && std::isfinite(maxWidth);
    const std::vector<ui::TextRun> runs = text.Runs();
    const float px = static_cast<float>(text.fontSize);
    return fonts_.Measure(runs, wrap ? fonts_.FittingPixels(runs, px, maxWidth) : px, wrap ? maxWidth : 0.0f);
  });
  measuring_ = true;
  return true;
}

void Renderer::Draw(engine::Engine& engine, ImDrawList& list, float screenHeight) {
  // Plain shapes are drawn untextured: a software renderer fills those many times faster than
  // it samples the font atlas's white pixel. Text and images push their own textures.
  list.PushTextureID(nullptr);
  Painter painter(list, screenHeight);
  const std::vector<ui::DrawItem> items = ui::CollectGraphics();
  const auto charts = PlaceCharts(engine, items);
  auto drawCharts = [&](size_t slot) {
    for (const charts::ChartView* view : charts[slot]) {
      const std::optional<engine::Rect> clip = ui::ClipRect(view->gameObject());
      if (clip) painter.PushClip(*clip);
      DrawChart(painter, *view);
      if (clip) painter.PopClip();
    }
  };
  for (size_t i = 0; i < items.size(); ++i) {
    drawCharts(i);
    if (!items[i].drawn) continue;
    const ui::Graphic& graphic = *items[i].graphic;
    const std::optional<engine::Rect> clip = graphic.ClipRect();
    if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
    if (clip) painter.PushClip(*clip);
    if (const auto* image = dynamic_cast<const ui::Image*>(&graphic))
      DrawImage(painter, *image);
    else if (const auto* text = dynamic_cast<const ui::Text*>(&graphic))
      DrawText(painter, *text, engine.unscaledTime());
    if (clip) painter.PopClip();
  }
  drawCharts(items.size());
  list.PopTextureID();
}

void Renderer::DrawImage(Painter& painter, const ui::Image& image) {
  const engine::Rect r = image.WorldRect();
  const engine::Color color = image.EffectiveColor();
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  const bool filled = image.type == ui::ImageType::Filled;
  if (filled && image.fillAmount() <= 0) return;
  const float scale = CanvasScale(image.gameObject());
  if (const ui::Material* m = image.material.get(); m && m->HasProperty(Hole::HoleSizeProperty)) {
    const engine::Vector4 centre = m->GetVector(Hole::HoleCenterProperty), size = m->GetVector(Hole::HoleSizeProperty);
    const engine::Rect hole{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    painter.FillAroundHole(r, hole, m->GetFloat(Hole::CornerRadiusProperty) * scale,
                           m->GetFloat(Hole::SoftnessProperty) * scale, color);
    return;
  }
  const ImU32 packed = PackColor(color);
  SDL_Texture* texture = image.sprite().empty() ? nullptr : textures_.Get(image.sprite());
  const int mark = painter.Mark();

  if (filled && image.fillAmount() < 1 && image.fillMethod == ui::FillMethod::Radial360) {
    const float sweep = 360.0f * image.fillAmount() * (image.fillClockwise ? 1.0f : -1.0f);
    painter.RadialFill(r, texture, packed, RadialStart(image.fillOrigin), sweep);
  } else {
    const bool cut = filled && image.fillAmount() < 1;
    if (cut) painter.PushClip(FilledPart(r, image));
    if (texture) {
      painter.Texture(texture, image.preserveAspect ? FitAspect(r, texture) : r, packed);
    } else if (const SpriteArt* art = image.sprite().empty() ? nullptr : art_.Find(image.sprite())) {
      DrawArt(painter, *art, r, color);
    } else {
      painter.FillRect(r, packed, kBoxRounding * scale);
    }
    if (cut) painter.PopClip();
  }
  if (const float degrees = image.transform().localRotationZ(); degrees != 0) {
    const engine::RectTransform& rt = *image.rectTransform();
    painter.RotateSince(mark, {r.x + rt.pivot.x * r.width, r.y + rt.pivot.y * r.height}, degrees);
  }
}

void Renderer::DrawArt(Painter& painter, const SpriteArt& art, const engine::Rect& r, engine::Color tint) {
  ImDrawList& list = painter.List();
  const float alpha = tint.a;
  const std::vector<engine::Color> fill = art.Covering(tint);
  // The shapes shade from the first stop at their top to the last at their bottom.
  const engine::Color mainFill = fill.empty() ? tint : fill.front();
  const engine::Color lastFill = fill.empty() ? tint : fill.back();
  const ImU32 ink = PackColor(art.ink ? Tinted(*art.ink, alpha)
                                      : art.shape == ArtShape::Glyph ? tint : Tinted(engine::Color::White(), alpha));
  const engine::Rect square = Square(r);
  const ImVec2 centre = painter.Point(r.Center());
  const float radius = square.width / 2;
  const ImVec2 top = painter.TopLeft(r), bottom = painter.BottomRight(r);
  switch (art.shape) {
    case ArtShape::Glyph:
      DrawSymbol(painter, art.codepoint, centre, square.width, ink);
      return;
    case ArtShape::Disc:
      painter.FillConvex(Painter::CircleOutline(centre, radius), PackColor(mainFill), PackColor(lastFill));
      break;
    case ArtShape::Rounded:
      painter.FillConvex(Painter::RoundedOutline(top, bottom, std::min(r.width, r.height) * 0.22f),
                         PackColor(mainFill), PackColor(lastFill));
      break;
    case ArtShape::Gradient:
      painter.VerticalGradient(r, mainFill, lastFill);
      break;
    case ArtShape::Frame: {
      const float side = std::min(r.width, r.height);
      const float thickness = std::max(2.0f, side * 0.035f);
      list.AddRect({top.x + thickness / 2, top.y + thickness / 2}, {bottom.x - thickness / 2, bottom.y - thickness / 2},
                   PackColor(mainFill), side * 0.08f, 0, thickness);
      return;
    }
    case ArtShape::Coin: {
      // A rim in the darkest stop, a face shaded down from the light stop, an
      // embossed inner face shaded the other way, and the symbol.
      const engine::Color light = fill.front(), mid = fill[fill.size() / 2], dark = fill.back();
      painter.FillConvex(Painter::CircleOutline(centre, radius), PackColor(dark));
      painter.FillConvex(Painter::CircleOutline(centre, radius * 0.92f), PackColor(light), PackColor(mid));
      list.AddCircle(centre, radius * 0.76f, PackColor(Tinted(dark, 0.55f * alpha)), 64, radius * 0.05f);
      painter.FillConvex(Painter::CircleOutline(centre, radius * 0.72f), PackColor(mid), PackColor(light));
      DrawSymbol(painter, art.codepoint, centre, radius * 1.05f, ink);
      return;
    }
    case ArtShape::Card: {
      const float rounding = std::min(r.width, r.height) * 0.09f;
      painter.FillConvex(Painter::RoundedOutline(top, bottom, rounding), PackColor(mainFill), PackColor(lastFill));
      // The chip, left of the middle, and the symbol at the top right.
      const float h = bottom.y - top.y, w = bottom.x - top.x;
      const ImVec2 chip{top.x + w * 0.12f, top.y + h * 0.38f};
      list.AddRectFilled(chip, {chip.x + w * 0.18f, chip.y + h * 0.26f}, PackColor(kCardChip, alpha), h * 0.05f);
      list.AddRect({top.x + h * 0.05f, top.y + h * 0.05f}, {bottom.x - h * 0.05f, bottom.y - h * 0.05f},
                   PackColor({1, 1, 1, 0.18f * alpha}), rounding * 0.8f, 0, std::max(1.0f, h * 0.015f));
      DrawSymbol(painter, art.codepoint, {bottom.x - h * 0.26f, top.y + h * 0.26f}, h * 0.34f, ink);
      return;
    }
  }
  if (art.codepoint) DrawSymbol(painter, art.codepoint, centre, square.width * kSymbolShare, ink);
}

void Renderer::DrawSymbol(Painter& painter, uint32_t codepoint, ImVec2 centre, float size, ImU32 color) {
  ImFont* font = fonts_.IconFace(size);
  if (!font || codepoint == 0 || size <= 0) return;
  const ImFontGlyph* glyph = font->FindGlyphNoFallback(static_cast<ImWchar>(codepoint));
  if (!glyph) return;
  // Centred on the glyph's own box, which the icon font keeps square within its em.
  const float s = size / font->FontSize;
  const ImVec2 at{centre.x - (glyph->X0 + glyph->X1) / 2 * s, centre.y - (glyph->Y0 + glyph->Y1) / 2 * s};
  const std::string text = Utf8(codepoint);
  WithFontTexture atlas(painter.List());
  painter.List().AddText(font, size, at, color, text.data(), text.data() + text.size());
}

void Renderer::DrawText(Painter& painter, const ui::Text& text, double time) {
  const ui::InputField* field = text.GetComponentInParent<ui::InputField>();
  const bool typing = field && field->isFocused() && field->textComponent.get() == &text;
  std::vector<ui::TextRun> runs = text.Runs();
  float hAlign = AnchorX(text.alignment);
  const engine::Rect rect = text.WorldRect();
  // A word the language keeps whole that is wider than the line shrinks the text, as it measures.
  const float px = text.wrap ? fonts_.FittingPixels(runs, TextPixels(text), rect.width) : TextPixels(text);
  if (px <= 0.5f) return;
  if (!text.wrap && !runs.empty()) {
    // What is being typed keeps its end in view, under the caret; anything else is cut.
    if (!typing)
      runs = fonts_.Ellipsize(runs, px, rect.width);
    else if (fonts_.Measure(runs, px, 0).x > rect.width)
      hAlign = 1;
  }
  if (!text.text().empty()) DrawRuns(painter, runs, px, rect, hAlign, AnchorY(text.alignment), text.wrap);
  if (typing) DrawCaret(painter, text, *field, runs, hAlign, time);
}

Renderer::Block Renderer::Place(const Painter& painter, const std::vector<ui::TextRun>& runs, float px,
                                const engine::Rect& rect, float hAlign, float vAlign, bool wrap) const {
  Block block{fonts_.Layout(runs, px, wrap ? rect.width : 0.0f), {}};
  const float lineHeight = Fonts::LineHeight(px);
  const ImVec2 topLeft = painter.TopLeft(rect);
  // Glyph boxes are px tall; the rest of the line height is shared above and below.
  float y = topLeft.y + (rect.height - lineHeight * static_cast<float>(block.lines.size())) * vAlign +
            (lineHeight - px) / 2;
  for (const TextLine& line : block.lines) {
    block.origins.push_back({topLeft.x + (rect.width - line.width) * hAlign, y});
    y += lineHeight;
  }
  return block;
}

void Renderer::DrawRuns(Painter& painter, const std::vector<ui::TextRun>& runs, float px,
                        const engine::Rect& rect, float hAlign, float vAlign, bool wrap) {
  const Block block = Place(painter, runs, px, rect, hAlign, vAlign, wrap);
  WithFontTexture atlas(painter.List());
  for (size_t i = 0; i < block.lines.size(); ++i)
    for (const TextPiece& piece : block.lines[i].pieces) {
      const ui::TextRun& run = runs[piece.run];
      if (run.color.a <= 0) continue;
      const ImVec2 at{std::round(block.origins[i].x + piece.x), std::round(block.origins[i].y)};
      painter.List().AddText(fonts_.Face(run.bold, px), px, at, PackColor(run.color), piece.text.data(),
                             piece.text.data() + piece.text.size());
    }
}

void Renderer::DrawCaret(Painter& painter, const ui::Text& text, const ui::InputField& field,
                         const std::vector<ui::TextRun>& runs, float hAlign, double time) {
  // Blinks once a second, as text boxes do.
  if (std::fmod(time, kCaretBlinkSeconds) >= kCaretBlinkSeconds / 2) return;
  const engine::Rect r = text.WorldRect();
  const float px = TextPixels(text);
  const Block block = Place(painter, runs, px, r, hAlign, AnchorY(text.alignment), text.wrap);
  const engine::Color color = text.EffectiveColor();
  const ImU32 packed = PackColor(color);
  if (field.isAllSelected() && !runs.empty()) {
    for (size_t i = 0; i < block.lines.size(); ++i)
      painter.List().AddRectFilled(block.origins[i],
                                   {block.origins[i].x + block.lines[i].width, block.origins[i].y + px},
                                   PackColor(kSelectionColor, color.a));
    return;
  }
  // The caret counts characters of the field's text, which the text component shows as one run.
  size_t line = 0;
  float x = 0;
  if (!runs.empty()) {
    const std::string_view shown = runs[0].text;
    const char* caret = shown.data() + Utf8Offset(shown, field.caretPosition());
    // At a wrap the caret belongs to the start of the next line, so the last match wins.
    for (size_t i = 0; i < block.lines.size(); ++i)
      for (const TextPiece& piece : block.lines[i].pieces)
        if (piece.run == 0 && caret >= piece.text.data() && caret <= piece.text.data() + piece.text.size()) {
          line = i;
          x = piece.x + fonts_.Width(std::string_view(piece.text.data(),
                                                      static_cast<size_t>(caret - piece.text.data())),
                                     px, runs[0].bold);
        }
  }
  const ImVec2 at{std::round(block.origins[line].x + x), block.origins[line].y};
  painter.List().AddRectFilled(at, {at.x + std::max(1.0f, std::round(px / 14)), at.y + px}, packed);
}

void Renderer::DrawChart(Painter& painter, const charts::ChartView& view) {
  const engine::RectTransform* rt = view.rectTransform();
  if (!rt) return;
  const engine::Rect r = rt->WorldRect();
  if (r.width <= 0 || r.height <= 0) return;
  const float alpha = ui::ResolveGroups(view.gameObject()).alpha;
  if (alpha <= 0) return;
  if (const auto* line = view.As<charts::LineChart>()) {
    std::vector<engine::Vector2> points = line->Normalized();
    for (engine::Vector2& p : points) p = {r.x + p.x * r.width, r.y + p.y * r.height};
    const float thickness = kLineThickness * CanvasScale(view.gameObject());
    if (const auto& grid = line->GridColor())
      for (const charts::AxisLabel& label : line->YLabels()) {
        const float y = r.y + line->NormalizeY(label.position) * r.height;
        painter.Polyline({{r.x, y}, {r.xMax(), y}}, PackColor(*grid, alpha), thickness * 0.35f);
      }
    if (const auto& area = line->AreaColors())
      painter.AreaUnder(points, r.y, PackColor(area->top, alpha), PackColor(area->bottom, alpha));
    painter.Polyline(points, PackColor(line->LineColor(), alpha), thickness);
    return;
  }
  const charts::PieChart* pie = view.As<charts::PieChart>();
  float inner = 0;
  if (const auto* ring = view.As<charts::RingChart>()) {
    pie = ring;
    inner = ring->InnerRadiusRatio();
  }
  if (!pie) return;
  const float radius = std::min(r.width, r.height) / 2;
  for (const charts::Arc& arc : pie->Arcs())
    painter.Arc(r.Center(), radius * inner, radius, arc.startAngle, arc.sweep,
                PackColor(pie->Segments()[arc.segment].color, alpha));
}

}  // namespace frontend
