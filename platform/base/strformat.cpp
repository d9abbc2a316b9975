/*
 * Expands a format in one pass from left to right. Inserted arguments aren't scanned again, so
 * braces inside them stay as they are.
 */
#include "platform/base/strformat.h"

namespace base {

std::string StrFormatV(std::string_view f, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(f.size() + 16);
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    // Doubled braces are tested before holes, so "{{0}}" gives "{0}" and takes no argument.
    if (c == '{' && i + 1 < f.size() && f[i + 1] == '{') {
      out += '{';
      ++i;
    } else if (c == '}' && i + 1 < f.size() && f[i + 1] == '}') {
      out += '}';
      ++i;
    } else if (c == '{') {
      const size_t close = f.find('}', i);
      if (close == std::string_view::npos) {
        out.append(f.substr(i));
        break;
      }
      std::string_view hole = f.substr(i + 1, close - i - 1);
      if (const size_t colon = hole.find_first_of(":,"); colon != std::string_view::npos) hole = hole.substr(0, colon);
      size_t index = 0;
      auto [p, ec] = std::from_chars(hole.data(), hole.data() + hole.size(), index);
      // The number must fill the whole hole: "{0:N2}" was cut to "0" and passes, while "{}" and
      // "{1x}" stay as text.
      if (ec == std::errc() && p == hole.data() + hole.size() && index < args.size()) {
        out += args[index];
      } else {
        out.append(f.substr(i, close - i + 1));  // leave an unknown hole visible
      }
      i = close;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace base
