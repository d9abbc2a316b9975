/*
 * Builds the text in one pass from left to right, copying plain characters and replacing each hole
 * by its argument's text. Inserted text is not scanned again, so braces inside an argument stay as
 * they are.
 */
#include "core/format/string_format.h"

#include <algorithm>
#include <charconv>

#include "platform/text/number_format.h"

namespace Extensions {

std::string FormatArg::Write(std::string_view format) const {
  if (const auto* text = std::get_if<std::string>(&_value)) return *text;
  if (const auto* whole = std::get_if<int64_t>(&_value)) return text::Format(*whole, format);
  return text::Format(std::get<double>(_value), format);
}

std::string StringFormat(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces are tested before holes, so "{{0}}" gives "{0}" and no argument is read.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    const size_t close = c == '{' ? format.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out += c;
      continue;
    }
    const std::string_view hole = format.substr(i + 1, close - i - 1);
    const size_t colon = hole.find(':');
    const std::string_view numberFormat =
        colon == std::string_view::npos ? std::string_view() : hole.substr(colon + 1);
    // The index ends at the first comma or colon, or else at the hole's end: "0,5:00" gives index
    // "0" and number format "00".
    const std::string_view index = hole.substr(0, std::min(colon, hole.find(',')));
    size_t n = 0;
    const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), n);
    if (ec == std::errc() && end == index.data() + index.size() && n < args.size()) {
      out += args.begin()[n].Write(numberFormat);
    } else {
      out.append(format.substr(i, close - i + 1));
    }
    i = close;
  }
  return out;
}

}  // namespace Extensions
