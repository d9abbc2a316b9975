#pragma once
// The UI's fonts: DejaVu Sans regular and bold, rasterised by ImGui at a few pixel sizes, and the
// text layout (runs, wrapping) shared by drawing and by the UI's text measurement, so a layout
// sizes text exactly as it is drawn.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/ui/text.h"

struct ImFont;

namespace frontend {

// A slice of one run placed on a line; x is measured from the line's start.
struct TextPiece {
  size_t run = 0;
  std::string_view text;
  float x = 0;
  float width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;  // without trailing spaces
};

class Fonts {
 public:
  // Adds the faces to the current ImGui context's font atlas; call before the atlas is built.
  // Fails with a message naming the missing font file.
  bool Load(std::string& error);

  // The smallest face at least px tall (or the largest), so glyphs are scaled down, not up.
  ImFont* Face(bool bold, float px) const;
  float Width(std::string_view text, float px, bool bold) const;
  // Distance between the tops of consecutive lines, as the UI's own text estimate assumes.
  static float LineHeight(float px) { return ui::Text::kLineHeight * px; }

  // Breaks the runs into lines (pieces view the runs' text) at newlines and, when wrapWidth > 0, between
  // words; a word wider than the line is broken between characters.
  std::vector<TextLine> Layout(const std::vector<ui::TextRun>& runs, float px, float wrapWidth) const;
  // Width of the widest line and height of all lines.
  engine::Vector2 Measure(const std::vector<ui::TextRun>& runs, float px, float wrapWidth) const;

 private:
  struct SizedFont {
    float size;
    ImFont* font;
  };
  std::vector<SizedFont> regular_, bold_;  // ascending sizes
};

}  // namespace frontend
