#include "core/analytics/analytic_string_formatter.h"

#include <vector>

#include "platform/text/filters.h"

namespace AnalyticEvents {
namespace {

// The patterns are fixed, so compiling them can't fail. White space is Unicode white space.
struct Patterns {
  text::Regex anyText = *text::Regex::Compile("");
  text::Regex blank = *text::Regex::Compile(R"(^\s*$)");
  text::Regex outerSpace = *text::Regex::Compile(R"(^\s+|\s+$)");
  text::Regex wordBreak = *text::Regex::Compile("([a-z0-9])([A-Z])");
  text::Regex notAllowed = *text::Regex::Compile(R"([^a-z0-9\s_])");
  text::Regex spaces = *text::Regex::Compile(R"(\s+)");
  text::Regex underscores = *text::Regex::Compile("_+");
};

const Patterns& Get() {
  static const Patterns patterns;
  return patterns;
}

std::string AsciiLower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

std::string AnalyticStringFormatter::ToSnakeCase(std::string_view value) {
  const Patterns& p = Get();
  // Text that is not UTF-8 matches nothing, not even the empty pattern: it has no name to give.
  if (!p.anyText.IsMatch(value) || p.blank.IsMatch(value)) return {};
  std::string s = p.outerSpace.Replace(value, "");
  s = p.wordBreak.Replace(s, "$1_$2");
  // Only ASCII letters survive the next step, so lower-casing ASCII is enough.
  s = AsciiLower(std::move(s));
  s = p.notAllowed.Replace(s, "");
  s = p.spaces.Replace(s, "_");
  return p.underscores.Replace(s, "_");
}

std::string AnalyticStringFormatter::ItemNameFromLocalizationKey(std::string_view key) {
  if (key.empty()) return "unknown";
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t dot = key.find('.', start);
    parts.push_back(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  std::string_view part = key;
  if (parts.size() == 2) {
    const std::string second = AsciiLower(std::string(parts[1]));
    part = (second == "itemname" || second == "islandname" || second == "name") ? parts[0] : parts[1];
  } else if (parts.size() > 2) {
    part = parts[parts.size() - 2];
  }
  return ToSnakeCase(part);
}

}  // namespace AnalyticEvents
