/*
 * Turns rich text into styled runs and estimates how much room a label needs. ParseRichText cuts
 * the string into tokens, pairs the tags, then walks the tokens with a colour stack and a bold
 * depth, so nesting is settled before any run is built. Runs and VisibleText both go through it
 * when richText is on, and the built-in measuring counts only the visible characters. The measure
 * function and its version are shared by every Text.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/text/filters.h"

namespace ui {
namespace {

enum class TagKind { None, OpenBold, CloseBold, OpenColor, CloseColor };

// A piece of the source string. A tag keeps its source text too, because one that PairTags leaves
// unpaired is emitted like any literal.
struct Token {
  TagKind kind = TagKind::None;  // None: literal text
  std::string text;              // as written
  engine::Color color;
  bool paired = false;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: std::tolower is undefined for negative values, which UTF-8 bytes above 127
  // give where char is signed.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  int r, g, b;
};
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0, 255, 255},      {"black", 0, 0, 0},        {"blue", 0, 0, 255},      {"brown", 165, 42, 42},
    {"cyan", 0, 255, 255},      {"darkblue", 0, 0, 160},   {"fuchsia", 255, 0, 255}, {"green", 0, 128, 0},
    {"grey", 128, 128, 128},    {"gray", 128, 128, 128},   {"lightblue", 173, 216, 230},
    {"lime", 0, 255, 0},        {"magenta", 255, 0, 255},  {"maroon", 128, 0, 0},    {"navy", 0, 0, 128},
    {"olive", 128, 128, 0},     {"orange", 255, 165, 0},   {"purple", 128, 0, 128},  {"red", 255, 0, 0},
    {"silver", 192, 192, 192},  {"teal", 0, 128, 128},     {"white", 255, 255, 255}, {"yellow", 255, 255, 0},
};

// Accepts a value bare or in matching single or double quotes. "#FF8000" gives 255, 128, 0 and
// "#FF800080" adds alpha 128; any other length, a non-hex digit or an unlisted name gives nullopt.
std::optional<engine::Color> ParseColorValue(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (!v.empty() && v.front() == '#') {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    // Alpha starts at 255, so the six-digit form, which fills only the first three entries, is
    // opaque.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < (v.size() - 1) / 2; ++k) {
      const int hi = HexDigit(v[1 + 2 * k]), lo = HexDigit(v[2 + 2 * k]);
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[k] = hi * 16 + lo;
    }
    return engine::Color::FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  for (const NamedColor& c : kNamedColors)
    if (EqualsIgnoreCase(v, c.name)) return engine::Color::FromRgba8(c.r, c.g, c.b);
  return std::nullopt;
}

// A recognised tag between '<' and '>', or None.
Token ParseTag(std::string_view inner) {
  Token t;
  if (EqualsIgnoreCase(inner, "b")) t.kind = TagKind::OpenBold;
  else if (EqualsIgnoreCase(inner, "/b")) t.kind = TagKind::CloseBold;
  else if (EqualsIgnoreCase(inner, "/color")) t.kind = TagKind::CloseColor;
  else if (inner.size() > 6 && EqualsIgnoreCase(inner.substr(0, 6), "color=")) {
    // With a colour that cannot be read the kind stays None, so the tag is shown as written.
    if (auto c = ParseColorValue(inner.substr(6))) {
      t.kind = TagKind::OpenColor;
      t.color = *c;
    }
  }
  return t;
}

// Joining the token texts gives back the input exactly. Neighbouring literal chunks share one
// token, while each recognised tag has its own.
std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> tokens;
  auto literal = [&](std::string_view chunk) {
    if (tokens.empty() || tokens.back().kind != TagKind::None) tokens.push_back({});
    tokens.back().text.append(chunk);
  };
  size_t i = 0;
  while (i < s.size()) {
    const size_t close = s[i] == '<' ? s.find('>', i + 1) : std::string_view::npos;
    if (close != std::string_view::npos) {
      Token tag = ParseTag(s.substr(i + 1, close - i - 1));
      if (tag.kind != TagKind::None) {
        tag.text = std::string(s.substr(i, close - i + 1));
        tokens.push_back(std::move(tag));
        i = close + 1;
        continue;
      }
    }
    // The search starts after the current character, so a '<' that opens no known tag becomes
    // literal and the loop always advances. In "a < b <b>x</b>" the first '<' is tried with " b
    // <b" inside, fails, and scanning resumes at the real <b>.
    const size_t next = s.find('<', i + 1);
    const size_t end = next == std::string_view::npos ? s.size() : next;
    literal(s.substr(i, end - i));
    i = end;
  }
  return tokens;
}

// Pairs each closing tag with the innermost open tag when that is of its kind; every other
// tag stays unpaired and is shown as text.
void PairTags(std::vector<Token>& tokens) {
  // Indexes of the open tags still waiting, innermost last. In "<b><color=red>x</b></color>" the
  // </b> meets the colour tag on top and stays unpaired; </color> then matches, so x is red and
  // both bold tags appear as text.
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const TagKind k = tokens[i].kind;
    if (k == TagKind::OpenBold || k == TagKind::OpenColor) {
      open.push_back(i);
    } else if (k == TagKind::CloseBold || k == TagKind::CloseColor) {
      const TagKind want = k == TagKind::CloseBold ? TagKind::OpenBold : TagKind::OpenColor;
      if (!open.empty() && tokens[open.back()].kind == want) {
        tokens[open.back()].paired = tokens[i].paired = true;
        open.pop_back();
      }
    }
  }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, engine::Color baseColor, bool baseBold) {
  std::vector<Token> tokens = Tokenize(text);
  PairTags(tokens);
  std::vector<TextRun> runs;
  // The base colour stays at the bottom: PairTags marks a closing tag only together with an
  // earlier opening one, so pop_back never empties the stack and boldDepth never drops below zero.
  std::vector<engine::Color> colors{baseColor};
  int boldDepth = 0;
  auto emit = [&](const std::string& chunk) {
    if (chunk.empty()) return;
    const bool isBold = baseBold || boldDepth > 0;
    if (!runs.empty() && runs.back().color == colors.back() && runs.back().bold == isBold) runs.back().text += chunk;
    else runs.push_back({chunk, colors.back(), isBold});
  };
  for (const Token& t : tokens) {
    if (t.kind == TagKind::None || !t.paired) {
      emit(t.text);
      continue;
    }
    switch (t.kind) {
      case TagKind::OpenBold: ++boldDepth; break;
      case TagKind::CloseBold: --boldDepth; break;
      case TagKind::OpenColor: colors.push_back(t.color); break;
      case TagKind::CloseColor: colors.pop_back(); break;
      case TagKind::None: break;
    }
  }
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseRichText(text)) out += r.text;
  return out;
}

// ---- Text -----------------------------------------------------------------------------------

namespace {
// A function-local static is built on first use, so a measure function can be installed even
// during static initialisation elsewhere.
Text::MeasureFunction& Measurer() {
  static Text::MeasureFunction fn;
  return fn;
}
uint64_t measureVersion = 0;
}  // namespace

void Text::SetMeasureFunction(MeasureFunction fn) {
  Measurer() = std::move(fn);
  ++measureVersion;
}

uint64_t Text::MeasureVersion() { return measureVersion; }

std::vector<TextRun> Text::Runs() const {
  std::vector<TextRun> runs = richText ? ParseRichText(text_, color(), bold)
                                       : std::vector<TextRun>{{text_, color(), bold}};
  // Empty text gives no runs in either mode; without richText the list above holds one empty run.
  // The tint is applied after parsing, so colours set by tags are tinted and faded as well.
  if (runs.size() == 1 && runs[0].text.empty()) runs.clear();
  for (TextRun& r : runs) r.color = TintedAndFaded(r.color);
  return runs;
}

std::string Text::VisibleText() const { return richText ? StripRichText(text_) : text_; }

// An installed function takes over completely. The estimate treats each newline-separated
// paragraph alone: at font size 14, not bold, 20 characters are 154 wide, so a maxWidth of 100
// gives two lines, width 100 and height 33.6.
engine::Vector2 Text::Measure(float maxWidth) const {
  if (const MeasureFunction& fn = Measurer()) return fn(*this, maxWidth);
  const float glyph = (bold ? kBoldGlyphWidth : kGlyphWidth) * static_cast<float>(fontSize);
  const float lineHeight = kLineHeight * static_cast<float>(fontSize);
  const std::string visible = VisibleText();
  // An infinite, zero or negative maxWidth means no wrapping, which also keeps the division below
  // valid.
  const bool wraps = wrap && std::isfinite(maxWidth) && maxWidth > 0;
  float widest = 0;
  int lines = 0;
  size_t start = 0;
  // Runs at least once, so empty text is still one line high, and a trailing newline adds a line.
  while (true) {
    const size_t nl = visible.find('\n', start);
    const std::string_view para =
        std::string_view(visible).substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    const float w = static_cast<float>(::text::Utf8Length(para)) * glyph;
    if (wraps && w > maxWidth) {
      lines += static_cast<int>(std::ceil(w / maxWidth));
      widest = std::max(widest, maxWidth);
    } else {
      lines += 1;
      widest = std::max(widest, w);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return {widest, static_cast<float>(lines) * lineHeight};
}

float Text::preferredWidth() const { return Measure(std::numeric_limits<float>::infinity()).x; }

float Text::preferredHeight() const {
  const engine::RectTransform* r = rectTransform();
  // A rect that has no width yet is measured unwrapped.
  const float width = wrap && r && r->rect().width > 0 ? r->rect().width : std::numeric_limits<float>::infinity();
  return Measure(width).y;
}

}  // namespace ui
