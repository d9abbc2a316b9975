/*
 * Turns the sprite art table's JSON into a map from sprite name to shape, symbol and colours,
 * which Find and Codepoints then read. Load fetches the text and hands it to Parse, which runs
 * ParseEntry on each member and that in turn ParseColor on each colour. Loading is all or nothing:
 * one bad entry leaves the book empty and an error naming the sprite.
 */
#include "frontend/sprite_art.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <utility>

#include "platform/engine/resources.h"

namespace frontend {
namespace {

constexpr std::array<std::pair<std::string_view, ArtShape>, 7> kShapes = {{
    {"glyph", ArtShape::Glyph},
    {"disc", ArtShape::Disc},
    {"rounded", ArtShape::Rounded},
    {"coin", ArtShape::Coin},
    {"card", ArtShape::Card},
    {"gradient", ArtShape::Gradient},
    {"frame", ArtShape::Frame},
}};

// "#RRGGBB" or "#RRGGBBAA".
std::optional<engine::Color> ParseColor(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  int channels[4] = {0, 0, 0, 255};
  // Seven characters give k = 0 to 2 and leave alpha at 255; nine also read k = 3, the alpha.
  for (size_t k = 0; k * 2 + 1 < text.size(); ++k) {
    const char* first = text.data() + 1 + 2 * k;
    // Both digits must be consumed: "3G" stops after the 3, so the colour is refused.
    if (std::from_chars(first, first + 2, channels[k], 16).ptr != first + 2) return std::nullopt;
  }
  return engine::Color::FromRgba8(channels[0], channels[1], channels[2], channels[3]);
}

// Each failure puts the rest of a sentence in why, which Parse appends to the sprite's name; the
// comma expression then returns false. art may be partly filled by then, so callers must drop it.
bool ParseEntry(const nlohmann::json& json, SpriteArt& art, std::string& why) {
  if (!json.is_object()) return why = "is not an object", false;
  const std::string shape = json.value("shape", std::string("glyph"));
  bool known = false;
  for (const auto& [name, value] : kShapes)
    if (name == shape) art.shape = value, known = true;
  if (!known) return why = "has the unknown shape '" + shape + "'", false;
  art.icon = json.value("icon", std::string());
  const std::string codepoint = json.value("codepoint", std::string());
  if (!codepoint.empty()) {
    const auto [end, ec] = std::from_chars(codepoint.data(), codepoint.data() + codepoint.size(), art.codepoint, 16);
    // The whole string has to be hexadecimal: "ef63" gives 0xEF63, while "ef6x" stops early and
    // fails. A written 0 is refused because 0 stands for no symbol.
    if (ec != std::errc() || end != codepoint.data() + codepoint.size() || art.codepoint == 0 ||
        art.codepoint > 0xFFFF)
      return why = "has a codepoint that is not a hexadecimal number below 10000", false;
  }
  // The two sides differ exactly when one of the pair is given without the other.
  if (art.icon.empty() != (art.codepoint == 0)) return why = "needs both an icon name and its codepoint", false;
  if (art.shape == ArtShape::Glyph && art.codepoint == 0) return why = "is a glyph without a symbol", false;
  if (json.contains("fill")) {
    if (!json["fill"].is_array() || json["fill"].empty()) return why = "has a fill that is not a list of colours", false;
    for (const nlohmann::json& stop : json["fill"]) {
      const std::optional<engine::Color> c = ParseColor(stop);
      if (!c) return why = "has a fill colour that is not #RRGGBB", false;
      art.fill.push_back(*c);
    }
  }
  if (json.contains("ink")) {
    art.ink = ParseColor(json["ink"]);
    if (!art.ink) return why = "has an ink that is not #RRGGBB", false;
  }
  return true;
}

}  // namespace

std::vector<engine::Color> SpriteArt::Covering(engine::Color tint) const {
  if (shape == ArtShape::Glyph || shape == ArtShape::Frame) return {};
  if (fill.empty()) return {tint};
  std::vector<engine::Color> stops = fill;
  // Stops keep their own colour and take only the tint's opacity: alpha 0.8 under a tint of 0.5
  // gives 0.4.
  for (engine::Color& c : stops) c.a *= tint.a;
  return stops;
}

bool SpriteArtBook::Load(std::string& error) {
  const std::optional<std::string> text = engine::Resources::LoadText(kResource);
  if (!text) {
    error = "the sprite art table (resources/" + std::string(kResource) + ".json) is missing";
    return false;
  }
  return Parse(*text, error);
}

bool SpriteArtBook::Parse(std::string_view json, std::string& error) {
  // Invalidates every pointer Find has returned, even if the new table then fails to parse.
  entries_.clear();
  // With exceptions turned off, malformed text comes back as a discarded value, tested next.
  const nlohmann::json table = nlohmann::json::parse(json, nullptr, false);
  if (table.is_discarded() || !table.is_object()) {
    error = "the sprite art table is not a JSON object";
    return false;
  }
  for (const auto& [sprite, entry] : table.items()) {
    SpriteArt art;
    std::string why;
    if (!ParseEntry(entry, art, why)) {
      error = "the sprite art of '" + sprite + "' " + why;
      entries_.clear();
      return false;
    }
    entries_.emplace(sprite, std::move(art));
  }
  return true;
}

const SpriteArt* SpriteArtBook::Find(std::string_view sprite) const {
  const auto it = entries_.find(sprite);
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<uint32_t> SpriteArtBook::Codepoints() const {
  std::vector<uint32_t> codepoints;
  // Sprites sharing a symbol each add it, so the list can hold duplicates.
  for (const auto& [sprite, art] : entries_)
    if (art.codepoint) codepoints.push_back(art.codepoint);
  return codepoints;
}

}  // namespace frontend
