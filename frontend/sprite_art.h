#pragma once
// The art of the sprites that have no image file: one table (data/resources/UI/SpriteArt.json)
// maps each sprite name the game uses to a shape drawn from primitives and, for most, a symbol
// of the Material Design icon font, with its colours. An entry reads
//   "Icons/Tabs/Income": {"shape": "glyph", "icon": "payments", "codepoint": "ef63"}
//   "Businesses/Store/Icon": {"shape": "rounded", "icon": "store", "codepoint": "e8d1",
//                             "fill": ["#3B7DD8", "#2A5DAA"], "ink": "#FFFFFF"}
// Shapes: "glyph" (the symbol alone), "disc", "rounded" (a rounded tile), "coin" (a shaded coin:
// fill light, mid, dark), "card" (a payment card) and "gradient" (the whole rectangle, top to
// bottom). "fill" lists gradient stops, top to bottom; without it the shape takes the image's
// colour. "ink" is the symbol's colour; without it a glyph takes the image's colour and a symbol
// on a shape is white. "frame" is a rounded outline in its fill, leaving the inside to show what
// lies below. The name beside the codepoint is the icon font's own name for it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace frontend {

enum class ArtShape { Glyph, Disc, Rounded, Coin, Card, Gradient, Frame };

struct SpriteArt {
  ArtShape shape = ArtShape::Glyph;
  std::string icon;        // the icon font's name of the symbol
  uint32_t codepoint = 0;  // 0: no symbol
  std::vector<engine::Color> fill;
  std::optional<engine::Color> ink;

  // The colours the shape covers its rectangle with, for an image of the given colour; empty
  // when the shape leaves most of it showing what lies below (a bare symbol, a frame).
  std::vector<engine::Color> Covering(engine::Color tint) const;
};

class SpriteArtBook {
 public:
  static constexpr std::string_view kResource = "UI/SpriteArt";

  // Reads the table from the resources; false with the reason.
  bool Load(std::string& error);
  // Reads a table from its JSON text; an entry it can't read is an error naming it.
  bool Parse(std::string_view json, std::string& error);

  const SpriteArt* Find(std::string_view sprite) const;
  const std::map<std::string, SpriteArt, std::less<>>& Entries() const { return entries_; }
  // Every symbol's codepoint, for the icon font's glyph ranges.
  std::vector<uint32_t> Codepoints() const;

 private:
  std::map<std::string, SpriteArt, std::less<>> entries_;
};

}  // namespace frontend
