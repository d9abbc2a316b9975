#pragma once
// Quoting shared by the number and date patterns, which .NET reads alike.
#include <algorithm>
#include <string_view>

namespace text::detail {

// A quoted literal ('...' or "...", an unterminated one runs to the end) or a \c escape starting at
// pattern[i]: returns its text and moves i to its last character.
inline std::string_view QuotedLiteral(std::string_view pattern, size_t& i) {
  const char quote = pattern[i];
  const size_t from = i + 1;
  const size_t to = std::min(quote == '\\' ? from + 1 : pattern.find(quote, from), pattern.size());
  i = quote == '\\' || to == pattern.size() ? to - 1 : to;
  return pattern.substr(from, to - from);
}

}  // namespace text::detail
