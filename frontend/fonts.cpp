#include "frontend/fonts.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "core/localization/localization_helper.h"
#include "platform/localization/localization.h"
#include "platform/text/line_breaks.h"

namespace frontend {
namespace {

// Rasterised sizes: any drawn size scales one of these down by at most half.
constexpr std::array<float, 3> kFaceSizes = {16.0f, 32.0f, 64.0f};
// Icons are drawn large (tab icons, the tap coin's symbol), so they get a larger face too.
constexpr std::array<float, 3> kIconSizes = {32.0f, 64.0f, 128.0f};

struct FontFile {
  const char* name;
  const char* package;
  std::array<const char*, 3> folders;
};
constexpr FontFile kRegular{"DejaVuSans.ttf", "fonts-dejavu-core",
                            {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                             "/usr/local/share/fonts/dejavu"}};
constexpr FontFile kBold{"DejaVuSans-Bold.ttf", "fonts-dejavu-core",
                         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                          "/usr/local/share/fonts/dejavu"}};
// The Japanese of the tables; Droid Sans Fallback covers it at a fraction of Noto CJK's size.
constexpr FontFile kFallback{"DroidSansFallbackFull.ttf", "fonts-droid-fallback",
                             {"/usr/share/fonts/truetype/droid", "/usr/share/fonts-droid-fallback/truetype",
                              "/usr/local/share/fonts/droid"}};
constexpr FontFile kIcons{"MaterialIcons-Regular.ttf", "fonts-material-design-icons-iconfont",
                          {"/usr/share/fonts/truetype/material-design-icons-iconfont",
                           "/usr/share/fonts/material-design-icons-iconfont",
                           "/usr/local/share/fonts/material-design-icons-iconfont"}};

// Latin (with Extended-A), Cyrillic, and the punctuation and currency signs UI texts use.
const ImWchar kGlyphRanges[] = {0x0020, 0x017F, 0x0400, 0x04FF, 0x2010, 0x205E,
                                0x20A0, 0x20BF, 0x2116, 0x2122, 0};

std::string FindFontFile(const FontFile& font) {
  std::error_code ec;
  for (const char* folder : font.folders) {
    std::filesystem::path p = std::filesystem::path(folder) / font.name;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

// Decodes the UTF-8 character at text[i] and moves i past it; malformed bytes decode as
// themselves.
uint32_t NextCodepoint(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  uint32_t c = extra == 3 ? lead & 0x07u : extra == 2 ? lead & 0x0Fu : extra == 1 ? lead & 0x1Fu : lead;
  for (int k = 0; k < extra && i < text.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
  return c;
}

// ImGui glyph ranges (pairs of first and last, ending in 0) covering exactly these codepoints.
std::vector<uint16_t> RangesOf(std::vector<uint32_t> codepoints) {
  std::sort(codepoints.begin(), codepoints.end());
  std::vector<uint16_t> ranges;
  for (uint32_t c : codepoints) {
    if (c == 0 || c > 0xFFFF) continue;  // this ImGui build holds the basic plane only
    if (!ranges.empty() && (ranges.back() == c || ranges.back() + 1u == c)) {
      ranges.back() = static_cast<uint16_t>(c);
    } else {
      ranges.push_back(static_cast<uint16_t>(c));
      ranges.push_back(static_cast<uint16_t>(c));
    }
  }
  ranges.push_back(0);
  return ranges;
}

// Length of the UTF-8 sequence starting with this byte (1 for stray continuation bytes).
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The language whose rules break the lines: the one the tables show.
const std::string& LineBreakLanguage() {
  static std::string table, code;
  const std::string& current = loc::Localization::Current().CurrentLanguage();
  if (current != table) {
    table = current;
    code = Game::Localization::LocalizationHelper::IsoCodeOf(current);
  }
  return code;
}

// The runs' texts end to end, with where each begins, so a line breaks by the whole text's words.
struct JoinedRuns {
  std::string text;
  std::vector<size_t> starts;
  explicit JoinedRuns(const std::vector<ui::TextRun>& runs) {
    for (const ui::TextRun& run : runs) {
      starts.push_back(text.size());
      text += run.text;
    }
  }
  // The parts of [from, to) in each run, as (run, text).
  template <class F>
  void ForEachPiece(size_t from, size_t to, const std::vector<ui::TextRun>& runs, F&& f) const {
    for (size_t r = 0; r < runs.size(); ++r) {
      const size_t start = starts[r], end = start + runs[r].text.size();
      const size_t a = std::max(from, start), b = std::min(to, end);
      if (a < b) f(r, std::string_view(runs[r].text).substr(a - start, b - a));
    }
  }
};

}  // namespace

bool Fonts::Load(const std::vector<std::string_view>& texts, const std::vector<uint32_t>& icons,
                 std::string& error) {
  regular_.clear();
  bold_.clear();
  icons_.clear();
  const FontFile* needed[] = {&kRegular, &kBold, &kFallback, &kIcons};
  std::string files[4];
  for (int i = 0; i < 4; ++i) {
    files[i] = FindFontFile(*needed[i]);
    if (files[i].empty()) {
      error = std::string("the font ") + needed[i]->name + " was not found in " + needed[i]->folders[0] +
              "; install the package " + needed[i]->package;
      return false;
    }
  }
  std::vector<uint32_t> characters;
  for (std::string_view text : texts)
    for (size_t i = 0; i < text.size();)
      if (const uint32_t c = NextCodepoint(text, i); c > 0x7F) characters.push_back(c);
  // The fallback is merged after DejaVu, which keeps the characters it has itself.
  fallbackRanges_ = RangesOf(std::move(characters));
  iconRanges_ = RangesOf(icons);

  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  ImFontConfig config;
  // Text is drawn at arbitrary sizes with linear filtering, so horizontal oversampling buys little
  // and would triple the atlas.
  config.OversampleH = 1;
  config.OversampleV = 1;
  ImFontConfig merge = config;
  merge.MergeMode = true;
  auto add = [&](const std::string& file, float size, const ImFontConfig& c, const ImWchar* ranges) {
    ImFont* font = atlas.AddFontFromFileTTF(file.c_str(), size, &c, ranges);
    if (!font) error = "the font file " + file + " could not be read";
    return font;
  };
  for (float size : kFaceSizes) {
    ImFont* r = add(files[0], size, config, kGlyphRanges);
    if (r && fallbackRanges_.size() > 1 && !add(files[2], size, merge, fallbackRanges_.data())) r = nullptr;
    ImFont* b = r ? add(files[1], size, config, kGlyphRanges) : nullptr;
    if (b && fallbackRanges_.size() > 1 && !add(files[2], size, merge, fallbackRanges_.data())) b = nullptr;
    if (!r || !b) return false;
    regular_.push_back({size, r});
    bold_.push_back({size, b});
  }
  if (iconRanges_.size() > 1)
    for (float size : kIconSizes) {
      ImFont* icon = add(files[3], size, config, iconRanges_.data());
      if (!icon) return false;
      icons_.push_back({size, icon});
    }
  return true;
}

ImFont* Fonts::Pick(const std::vector<SizedFont>& faces, float px) {
  if (faces.empty()) return nullptr;
  for (const SizedFont& f : faces)
    if (f.size >= px) return f.font;
  return faces.back().font;
}

ImFont* Fonts::Face(bool bold, float px) const { return Pick(bold ? bold_ : regular_, px); }

ImFont* Fonts::IconFace(float px) const { return Pick(icons_, px); }

bool Fonts::HasGlyph(uint32_t character) const {
  if (character > 0xFFFF) return false;
  for (const auto* faces : {&regular_, &bold_})
    for (const SizedFont& f : *faces)
      if (!f.font->FindGlyphNoFallback(static_cast<ImWchar>(character))) return false;
  return !regular_.empty();
}

bool Fonts::HasIcon(uint32_t codepoint) const {
  if (codepoint > 0xFFFF || icons_.empty()) return false;
  for (const SizedFont& f : icons_)
    if (!f.font->FindGlyphNoFallback(static_cast<ImWchar>(codepoint))) return false;
  return true;
}

float Fonts::Width(std::string_view text, float px, bool bold) const {
  if (text.empty()) return 0;
  return Face(bold, px)->CalcTextSizeA(px, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

std::vector<TextLine> Fonts::Layout(const std::vector<ui::TextRun>& runs, float px, float wrapWidth) const {
  std::vector<TextLine> lines(1);
  float x = 0;
  auto place = [&](size_t run, std::string_view text, float width) {
    TextLine& line = lines.back();
    // Extends the last piece when the text continues it, so a line draws in as few calls as it can.
    if (!line.pieces.empty() && line.pieces.back().run == run &&
        line.pieces.back().text.data() + line.pieces.back().text.size() == text.data()) {
      TextPiece& last = line.pieces.back();
      last.text = std::string_view(last.text.data(), last.text.size() + text.size());
      last.width += width;
    } else {
      line.pieces.push_back({run, text, x, width});
    }
    x += width;
  };
  auto newLine = [&] {
    lines.emplace_back();
    x = 0;
  };
  const JoinedRuns joined(runs);
  size_t from = 0;
  for (const text::LineBreak& brk : text::LineBreaks(joined.text, LineBreakLanguage())) {
    // One unbreakable stretch: its text, then the spaces (and newline) that end it.
    size_t end = brk.offset;
    while (end > from && (joined.text[end - 1] == '\n' || joined.text[end - 1] == '\r')) --end;
    size_t body = end;
    while (body > from && joined.text[body - 1] == ' ') --body;
    float width = 0;
    joined.ForEachPiece(from, body, runs, [&](size_t r, std::string_view piece) { width += Width(piece, px, runs[r].bold); });
    // Lines break only before a stretch, so spaces stay at the end of the line they follow.
    if (wrapWidth > 0 && x > 0 && x + width > wrapWidth) newLine();
    joined.ForEachPiece(from, end, runs, [&](size_t r, std::string_view token) {
      const bool bold = runs[r].bold;
      const auto bodyWidth = [&](std::string_view t) {
        const size_t last = t.find_last_not_of(' ');
        return last == std::string_view::npos ? 0.0f : Width(t.substr(0, last + 1), px, bold);
      };
      float w = Width(token, px, bold);
      // A stretch longer than a whole line goes on as many lines as it needs.
      while (wrapWidth > 0 && token.size() > 1 && x + bodyWidth(token) > wrapWidth) {
        size_t cut = 0;
        float cutWidth = 0;
        while (cut < token.size()) {
          const size_t next = std::min(token.size(), cut + Utf8Length(static_cast<unsigned char>(token[cut])));
          const float tw = Width(token.substr(0, next), px, bold);
          if (x + tw > wrapWidth && (cut > 0 || x > 0)) break;
          cut = next;
          cutWidth = tw;
        }
        if (cut == token.size() || token.substr(cut).find_first_not_of(' ') == std::string_view::npos) break;
        if (cut > 0) place(r, token.substr(0, cut), cutWidth);
        newLine();
        token.remove_prefix(cut);
        w = Width(token, px, bold);
      }
      place(r, token, w);
    });
    if (brk.hard) newLine();
    from = brk.offset;
  }
  // Trailing spaces don't count when a line is aligned or measured.
  for (TextLine& line : lines) {
    float width = 0;
    for (const TextPiece& piece : line.pieces) {
      std::string_view trimmed = piece.text.substr(0, piece.text.find_last_not_of(' ') + 1);
      if (!trimmed.empty())
        width = piece.x + (trimmed.size() == piece.text.size() ? piece.width
                                                               : Width(trimmed, px, runs[piece.run].bold));
    }
    line.width = width;
  }
  return lines;
}

float Fonts::FittingPixels(const std::vector<ui::TextRun>& runs, float px, float wrapWidth) const {
  if (wrapWidth <= 0) return px;
  const JoinedRuns joined(runs);
  float widest = 0;
  size_t from = 0;
  for (const text::LineBreak& brk : text::LineBreaks(joined.text, LineBreakLanguage())) {
    const size_t body = joined.text.find_last_not_of(" \r\n", brk.offset - 1);
    float width = 0;
    if (body != std::string::npos && body >= from)
      joined.ForEachPiece(from, body + 1, runs, [&](size_t r, std::string_view piece) { width += Width(piece, px, runs[r].bold); });
    widest = std::max(widest, width);
    from = brk.offset;
  }
  return widest <= wrapWidth ? px : std::max(px * kSmallestShare, px * wrapWidth / widest);
}

engine::Vector2 Fonts::Measure(const std::vector<ui::TextRun>& runs, float px, float wrapWidth) const {
  const std::vector<TextLine> lines = Layout(runs, px, wrapWidth);
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  return {width, LineHeight(px) * static_cast<float>(lines.size())};
}

std::vector<ui::TextRun> Fonts::Ellipsize(const std::vector<ui::TextRun>& runs, float px, float width) const {
  float total = 0;
  for (const ui::TextRun& run : runs) total += Width(run.text, px, run.bold);
  if (total <= width || runs.empty()) return runs;
  static constexpr std::string_view kEllipsis = "\u2026";
  std::vector<ui::TextRun> cut;
  float x = 0;
  for (const ui::TextRun& run : runs) {
    const float ellipsis = Width(kEllipsis, px, run.bold);
    size_t end = 0;
    // Characters are added while the ellipsis still fits after them.
    while (end < run.text.size()) {
      const size_t next = std::min(run.text.size(), end + Utf8Length(static_cast<unsigned char>(run.text[end])));
      if (x + Width(std::string_view(run.text).substr(0, next), px, run.bold) + ellipsis > width) break;
      end = next;
    }
    if (end < run.text.size()) {
      // No word ends in a space before the ellipsis.
      std::string kept = run.text.substr(0, end);
      kept.erase(kept.find_last_not_of(' ') + 1);
      cut.push_back({kept + std::string(kEllipsis), run.color, run.bold});
      return cut;
    }
    x += Width(run.text, px, run.bold);
    cut.push_back(run);
  }
  return cut;
}

}  // namespace frontend
