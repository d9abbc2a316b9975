#pragma once
// Draws the UI tree of every loaded scene onto an ImGui draw list: canvases in sorting order,
// each canvas's graphics depth-first (ui::CollectGraphics), clipped by their masks.
//  - Image: its sprite's PNG when the sprite has one, else a rounded box in its colour (with
//    the sprite's name in small print when a sprite was named but has no file); filled images
//    are cut horizontally, vertically or radially.
//  - Text: DejaVu Sans at the text's size times its scale, aligned, wrapped, rich-text runs.
//  - Input field: its text and placeholder draw as Texts; a caret follows the text while the
//    field is focused.
//  - Chart view: its line, pie or ring chart fills its rect, drawn right after the graphic that
//    precedes it in its canvas (so above its own background, below its children).
// While a Renderer lives, ui::Text measures with its fonts.
#include <imgui.h>

#include <string>
#include <vector>

#include "frontend/fonts.h"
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

  // Loads the fonts (before the atlas is built) and installs them as ui::Text's measurement.
  bool Init(std::string& error);
  // Draws the UI for a screen of screenHeight pixels (engine coordinates are flipped onto it).
  void Draw(engine::Engine& engine, ImDrawList& list, float screenHeight);

 private:
  // Laid-out lines with the draw-space top-left corner of each.
  struct Block {
    std::vector<TextLine> lines;
    std::vector<ImVec2> origins;
  };

  void DrawImage(Painter& painter, const ui::Image& image);
  // `time` (unscaled seconds) blinks a focused field's caret.
  void DrawText(Painter& painter, const ui::Text& text, double time);
  void DrawCaret(Painter& painter, const ui::Text& text, const ui::InputField& field, double time);
  void DrawChart(Painter& painter, const charts::ChartView& view);
  // Lines of runs placed in rect: hAlign 0 left .. 1 right, vAlign 0 top .. 1 bottom.
  Block Place(const Painter& painter, const std::vector<ui::TextRun>& runs, float px,
              const engine::Rect& rect, float hAlign, float vAlign, bool wrap) const;
  void DrawRuns(Painter& painter, const std::vector<ui::TextRun>& runs, float px, const engine::Rect& rect,
                float hAlign, float vAlign, bool wrap);

  Fonts fonts_;
  TextureCache textures_;
  bool measuring_ = false;
};

}  // namespace frontend
