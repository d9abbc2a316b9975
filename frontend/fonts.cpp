#include "frontend/fonts.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace frontend {
namespace {

// Rasterised sizes: any drawn size scales one of these down by at most half.
constexpr std::array<float, 3> kFaceSizes = {16.0f, 32.0f, 64.0f};

constexpr std::array<const char*, 3> kFontFolders = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/local/share/fonts/dejavu"};

// Latin (with Extended-A), Cyrillic, and the punctuation and currency signs UI texts use.
const ImWchar kGlyphRanges[] = {0x0020, 0x017F, 0x0400, 0x04FF, 0x2010, 0x205E,
                                0x20A0, 0x20BF, 0x2116, 0x2122, 0};

std::string FindFontFile(const char* name) {
  std::error_code ec;
  for (const char* folder : kFontFolders) {
    std::filesystem::path p = std::filesystem::path(folder) / name;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

// Length of the UTF-8 sequence starting with this byte (1 for stray continuation bytes).
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

enum class TokenKind { Word, Space, Newline };

// The next word, run of spaces or newline at the start of text.
std::string_view NextToken(std::string_view text, TokenKind& kind) {
  if (text[0] == '\n') {
    kind = TokenKind::Newline;
    return text.substr(0, 1);
  }
  const bool space = text[0] == ' ';
  kind = space ? TokenKind::Space : TokenKind::Word;
  size_t n = 1;
  while (n < text.size() && text[n] != '\n' && (text[n] == ' ') == space) ++n;
  return text.substr(0, n);
}

}  // namespace

bool Fonts::Load(std::string& error) {
  const std::string regularFile = FindFontFile("DejaVuSans.ttf");
  const std::string boldFile = FindFontFile("DejaVuSans-Bold.ttf");
  if (regularFile.empty() || boldFile.empty()) {
    error = std::string("the DejaVu Sans fonts (") +
            (regularFile.empty() ? "DejaVuSans.ttf" : "DejaVuSans-Bold.ttf") +
            ") were not found in /usr/share/fonts/truetype/dejavu; install the package fonts-dejavu-core";
    return false;
  }
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  ImFontConfig config;
  // Text is drawn at arbitrary sizes with linear filtering, so horizontal oversampling buys little
  // and would triple the atlas.
  config.OversampleH = 1;
  config.OversampleV = 1;
  regular_.clear();
  bold_.clear();
  for (float size : kFaceSizes) {
    ImFont* r = atlas.AddFontFromFileTTF(regularFile.c_str(), size, &config, kGlyphRanges);
    ImFont* b = atlas.AddFontFromFileTTF(boldFile.c_str(), size, &config, kGlyphRanges);
    if (!r || !b) {
      error = "the font files in " + std::filesystem::path(regularFile).parent_path().string() +
              " could not be read";
      regular_.clear();
      bold_.clear();
      return false;
    }
    regular_.push_back({size, r});
    bold_.push_back({size, b});
  }
  return true;
}

ImFont* Fonts::Face(bool bold, float px) const {
  const std::vector<SizedFont>& faces = bold ? bold_ : regular_;
  for (const SizedFont& f : faces)
    if (f.size >= px) return f.font;
  return faces.back().font;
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
  for (size_t r = 0; r < runs.size(); ++r) {
    std::string_view rest = runs[r].text;
    const bool bold = runs[r].bold;
    while (!rest.empty()) {
      TokenKind kind;
      std::string_view token = NextToken(rest, kind);
      rest.remove_prefix(token.size());
      if (kind == TokenKind::Newline) {
        newLine();
        continue;
      }
      float width = Width(token, px, bold);
      // Lines break only before words, so spaces stay at the end of the line they follow.
      if (kind == TokenKind::Word && wrapWidth > 0 && x > 0 && x + width > wrapWidth) newLine();
      // A word longer than a whole line goes on as many lines as it needs.
      while (kind == TokenKind::Word && wrapWidth > 0 && width > wrapWidth && token.size() > 1) {
        size_t cut = 0;
        float cutWidth = 0;
        while (cut < token.size()) {
          const size_t next =
              std::min(token.size(), cut + Utf8Length(static_cast<unsigned char>(token[cut])));
          const float w = Width(token.substr(0, next), px, bold);
          if (w > wrapWidth && cut > 0) break;
          cut = next;
          cutWidth = w;
        }
        if (cut == token.size()) break;
        place(r, token.substr(0, cut), cutWidth);
        newLine();
        token.remove_prefix(cut);
        width = Width(token, px, bold);
      }
      place(r, token, width);
    }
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

engine::Vector2 Fonts::Measure(const std::vector<ui::TextRun>& runs, float px, float wrapWidth) const {
  const std::vector<TextLine> lines = Layout(runs, px, wrapWidth);
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  return {width, LineHeight(px) * static_cast<float>(lines.size())};
}

}  // namespace frontend
