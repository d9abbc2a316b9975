#pragma once
// Text: a UTF-8 label drawn by the renderer. Font size is in canvas (reference) units; the
// renderer multiplies it by the rect's lossy scale. With richText, <b>…</b>,
// <color=#RRGGBB>…</color>, <color=#RRGGBBAA>…</color> and <color=name>…</color> style
// parts of the text; tags that are unknown, malformed or unbalanced are shown as written.
//
// Preferred sizes (for layout groups and ContentSizeFitter) come from a measure function the
// renderer may install; until then they are estimated from the character count:
// kGlyphWidth × fontSize per character (a little more when bold) and kLineHeight × fontSize
// per line, wrapping at the rect width when `wrap` is on.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/graphic.h"

namespace ui {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// A stretch of text in one style.
struct TextRun {
  std::string text;
  engine::Color color;
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

// Splits rich text into runs of one style each, adjacent equal styles merged; never fails.
std::vector<TextRun> ParseRichText(std::string_view text, engine::Color baseColor = engine::Color::White(),
                                   bool baseBold = false);
// The characters a reader sees: the rich text with its recognised tags removed.
std::string StripRichText(std::string_view text);

class Text : public Graphic {
 public:
  static constexpr float kGlyphWidth = 0.55f;
  static constexpr float kBoldGlyphWidth = 0.6f;
  static constexpr float kLineHeight = 1.2f;

  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool bold = false;
  bool richText = true;

  const std::string& text() const { return text_; }
  void SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ++textVersion_;
  }
  // Grows with every change of text(), for what is computed from it.
  uint64_t textVersion() const { return textVersion_; }

  // The runs to draw, colours already multiplied by the tint and the CanvasGroup alphas.
  std::vector<TextRun> Runs() const;
  // The text without rich-text tags (or the text itself when richText is off).
  std::string VisibleText() const;

  // Width on one line per paragraph; height wrapped at the current rect width.
  float preferredWidth() const;
  float preferredHeight() const;
  // Size of the text laid out no wider than maxWidth (infinity: no wrapping).
  engine::Vector2 Measure(float maxWidth) const;

  using MeasureFunction = std::function<engine::Vector2(const Text&, float maxWidth)>;
  // Installs the renderer's measurement for every Text; an empty function restores the estimate.
  static void SetMeasureFunction(MeasureFunction fn);
  // Grows with every SetMeasureFunction, for what is computed from measured sizes.
  static uint64_t MeasureVersion();

 private:
  std::string text_;
  uint64_t textVersion_ = 0;
};

}  // namespace ui
