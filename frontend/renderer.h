#pragma once
// Draws the UI tree of every loaded scene onto an ImGui draw list: canvases in sorting order,
// each canvas's graphics depth-first (ui::CollectGraphics), clipped by their masks.
//  - Image: its sprite's PNG when the sprite has one, else the sprite's art from the sprite art
//    table (a symbol of the icon font, a tile, a coin, a card, a gradient), else a rounded box
//    in its colour; filled images are cut horizontally, vertically or radially. An image whose
//    material has "_HoleSize" is its colour around a rounded hole (the tutorial's overlay; see
//    progression/tutorial/tutorial_overlay.h for the convention), its blur stood in for by the shade.
//  - Text: DejaVu Sans at the text's size times its scale, aligned, wrapped, rich-text runs. A
//    text that does not wrap and is wider than its rect is cut with an ellipsis, except in the
//    input field being typed into, which shows the text's end.
//  - Input field: its text and placeholder draw as Texts; a caret follows the text while the
//    field is focused.
//  - Chart view: its line, pie or ring chart fills its rect, drawn right after the graphic that
//    precedes it in its canvas (so above its own background, below its children).
// While a Renderer lives, ui::Text measures with its fonts.
#include <imgui.h>

#include <string>
#include <vector>

#include "frontend/fonts.h"
#include "frontend/sprite_art.h"
#include "frontend/textures.h"

struct SDL_Renderer;

namespace engine {
class Engine;
}
namespace ui {
class Image;
class InputField;
class Text;
}  // namespace ui
namespace charts {
class ChartView;
}

namespace frontend {

class Painter;

class Renderer {
 public:
  // Textures are made on this SDL renderer; fonts go into the current ImGui context's atlas.
  explicit Renderer(SDL_Renderer* sdl) : textures_(sdl) {}
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Loads the sprite art and the fonts (before the atlas is built, covering every text of the
  // localization tables) and installs them as ui::Text's measurement.
  bool Init(std::string& error);
  // Draws the UI for a screen of screenHeight pixels (engine coordinates are flipped onto it).
  void Draw(engine::Engine& engine, ImDrawList& list, float screenHeight);

  const Fonts& fonts() const { return fonts_; }
  const SpriteArtBook& art() const { return art_; }

 private:
  // Laid-out lines with the draw-space top-left corner of each.
  struct Block {
    std::vector<TextLine> lines;
    std::vector<ImVec2> origins;
  };

  void DrawImage(Painter& painter, const ui::Image& image);
  void DrawArt(Painter& painter, const SpriteArt& art, const engine::Rect& r, engine::Color tint);
  // The icon font's symbol centred on centre (draw space), size pixels tall.
  void DrawSymbol(Painter& painter, uint32_t codepoint, ImVec2 centre, float size, ImU32 color);
  // `time` (unscaled seconds) blinks a focused field's caret.
  void DrawText(Painter& painter, const ui::Text& text, double time);
  // runs and hAlign as DrawText placed them.
  void DrawCaret(Painter& painter, const ui::Text& text, const ui::InputField& field,
                 const std::vector<ui::TextRun>& runs, float hAlign, double time);
  void DrawChart(Painter& painter, const charts::ChartView& view);
  // Lines of runs placed in rect: hAlign 0 left .. 1 right, vAlign 0 top .. 1 bottom.
  Block Place(const Painter& painter, const std::vector<ui::TextRun>& runs, float px,
              const engine::Rect& rect, float hAlign, float vAlign, bool wrap) const;
  void DrawRuns(Painter& painter, const std::vector<ui::TextRun>& runs, float px, const engine::Rect& rect,
                float hAlign, float vAlign, bool wrap);

  Fonts fonts_;
  SpriteArtBook art_;
  TextureCache textures_;
  bool measuring_ = false;
};

}  // namespace frontend
