#pragma once
// Composite formatting whose holes also carry a number format, as the translated texts are
// written: StringFormat("{0:00}:{1:00}:{2:00}", 26, 5, 9) is "26:05:09". A hole is
// {index[,width][:format]}; a number is written by text::Format with the hole's format (the plain
// number without one), a text as it is, and the width is ignored as base::StrFormat ignores it.
// "{{" and "}}" are braces; a hole without an argument stays as it is written.
// (base::StrFormat leaves the number formats to its callers; this is that caller.)
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Extensions {

class FormatArg {
 public:
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) : _value(static_cast<int64_t>(value)) {}
  FormatArg(double value) : _value(value) {}
  FormatArg(float value) : _value(static_cast<double>(value)) {}
  FormatArg(std::string_view value) : _value(std::string(value)) {}
  FormatArg(const std::string& value) : _value(value) {}
  FormatArg(const char* value) : _value(std::string(value ? value : "")) {}

  std::string Write(std::string_view format) const;

 private:
  std::variant<std::string, int64_t, double> _value;
};

std::string StringFormat(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string StringFormat(std::string_view format, const Args&... args) {
  return StringFormat(format, {FormatArg(args)...});
}

}  // namespace Extensions
