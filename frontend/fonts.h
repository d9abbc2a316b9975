#pragma once
// The UI's fonts: DejaVu Sans regular and bold, with Droid Sans Fallback merged in for the
// characters DejaVu lacks (the Japanese of the tables), and the Material Design icons, each
// rasterised by ImGui at a few pixel sizes; and the text layout (runs, wrapping, ellipsis)
// shared by drawing and by the UI's text measurement, so a layout sizes text exactly as it is
// drawn.
#include <cstdint>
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
  // Only the characters of `texts` that DejaVu lacks come from the fallback font, and only the
  // `icons` codepoints from the icon font, so the atlas stays small. Fails with a message naming
  // the missing font file and its package.
  bool Load(const std::vector<std::string_view>& texts, const std::vector<uint32_t>& icons, std::string& error);

  // The smallest face at least px tall (or the largest), so glyphs are scaled down, not up.
  ImFont* Face(bool bold, float px) const;
  ImFont* IconFace(float px) const;
  // Whether every text face draws the character from a font rather than as the fallback '?'.
  // Needs the built atlas.
  bool HasGlyph(uint32_t character) const;
  bool HasIcon(uint32_t codepoint) const;
  float Width(std::string_view text, float px, bool bold) const;
  // Distance between the tops of consecutive lines, as the UI's own text estimate assumes.
  static float LineHeight(float px) { return ui::Text::kLineHeight * px; }

  // Breaks the runs into lines (pieces view the runs' text) at newlines and, when wrapWidth > 0, where
  // the current language allows (between words, in Japanese between phrases); a stretch wider than
  // the line is broken between characters.
  std::vector<TextLine> Layout(const std::vector<ui::TextRun>& runs, float px, float wrapWidth) const;
  // The size to lay wrapped runs out at: px, or smaller so that no stretch the language keeps whole
  // is wider than the line, down to kSmallestShare of px (beyond it a stretch breaks between
  // characters).
  static constexpr float kSmallestShare = 0.6f;
  float FittingPixels(const std::vector<ui::TextRun>& runs, float px, float wrapWidth) const;
  // Width of the widest line and height of all lines.
  engine::Vector2 Measure(const std::vector<ui::TextRun>& runs, float px, float wrapWidth) const;
  // The runs cut at the last character that leaves room for an ellipsis within width, the
  // ellipsis appended; the runs themselves when they fit on one line.
  std::vector<ui::TextRun> Ellipsize(const std::vector<ui::TextRun>& runs, float px, float width) const;

 private:
  struct SizedFont {
    float size;
    ImFont* font;
  };
  static ImFont* Pick(const std::vector<SizedFont>& faces, float px);
  std::vector<SizedFont> regular_, bold_, icons_;  // ascending sizes
  // Kept alive until the atlas is built: ImGui keeps pointers to the ranges.
  std::vector<uint16_t> fallbackRanges_, iconRanges_;
};

}  // namespace frontend
