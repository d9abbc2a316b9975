#pragma once
// Composite formatting with numbered holes, as the game's log lines and texts are written:
// StrFormat("[InitManager] {0} initialized ({1}/{2})", name, n, total).
// A hole may carry a numeric format after a colon ("{0:N2}"); that part is ignored here and
// handled by callers that format numbers themselves. "{{" and "}}" stand for braces.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace base {

inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }
inline std::string ToText(bool b) { return b ? "True" : "False"; }
inline std::string ToText(char c) { return std::string(1, c); }
template <class T>
  requires std::is_integral_v<T>
std::string ToText(T v) {
  return std::to_string(v);
}
template <class T>
  requires std::is_floating_point_v<T>
std::string ToText(T v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
template <class T>
  requires std::is_enum_v<T>
std::string ToText(T v) {
  return std::to_string(static_cast<std::underlying_type_t<T>>(v));
}

std::string StrFormatV(std::string_view format, const std::vector<std::string>& args);

template <class... Args>
std::string StrFormat(std::string_view format, const Args&... args) {
  return StrFormatV(format, std::vector<std::string>{ToText(args)...});
}

}  // namespace base
