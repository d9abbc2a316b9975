#pragma once
// What the plain-record writer and the structured serializer share: the JSON value type, type
// traits, scalar conversion with range checks, error paths, and the guarded parse.
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/json/record.h"

namespace serial::detail {

using Json = nlohmann::ordered_json;

// Documents nested deeper than this are refused before parsing: the readers recurse.
inline constexpr int kMaxDepth = 64;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsPointer : std::false_type {};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsPointer<std::unique_ptr<T>> : std::true_type {};

template <class T>
concept Integer =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;
template <class T>
concept Scalar = std::same_as<T, bool> || Integer<T> || std::floating_point<T> || std::is_enum_v<T> ||
    std::same_as<T, std::string>;

// Members of these types keep their current value when the text holds null.
template <class T>
inline constexpr bool kNullKeeps =
    Record<T> || IsVector<T>::value || IsStringMap<T>::value || std::same_as<T, std::string>;

template <class>
inline constexpr bool kUnsupported = false;

// Where a reader or writer is in the document, and the first failure.
struct Context {
  std::string path;
  std::string error;
  bool requireFields = false;  // a strict read of the plain reader (serial::Fields::Required)
  bool Fail(std::string_view why);  // records "path: why"; returns false
};

// Appends one step to the context's path for its lifetime.
class PathStep {
 public:
  struct Key {
    std::string_view text;
  };
  PathStep(Context& ctx, std::string_view member);  // .Member
  PathStep(Context& ctx, std::size_t index);        // [index]
  PathStep(Context& ctx, Key key);                  // ["key"]
  ~PathStep() { ctx_.path.resize(length_); }
  PathStep(const PathStep&) = delete;
  PathStep& operator=(const PathStep&) = delete;

 private:
  Context& ctx_;
  std::size_t length_;
};

// A float as the shortest decimal that reads back to the same float; non-finite values become 0.
Json FloatToJson(float value);
Json DoubleToJson(double value);

template <Scalar T>
Json WriteScalar(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::same_as<T, float>) {
    return FloatToJson(value);
  } else if constexpr (std::floating_point<T>) {
    return DoubleToJson(static_cast<double>(value));
  } else {
    return Json(value);
  }
}

bool ReadDouble(const Json& j, double& out, Context& ctx);
bool ReadFloat(const Json& j, float& out, Context& ctx);

template <Integer T>
bool ReadInteger(const Json& j, T& out, Context& ctx) {
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (!std::in_range<T>(v)) return ctx.Fail("out of range");
    out = static_cast<T>(v);
    return true;
  }
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (!std::in_range<T>(v)) return ctx.Fail("out of range");
    out = static_cast<T>(v);
    return true;
  }
  return ctx.Fail("expected integer");
}

template <Scalar T>
bool ReadScalar(const Json& j, T& out, Context& ctx) {
  if constexpr (std::same_as<T, bool>) {
    if (!j.is_boolean()) return ctx.Fail("expected boolean");
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadInteger(j, raw, ctx)) return false;
    out = static_cast<T>(raw);
    return true;
  } else if constexpr (Integer<T>) {
    return ReadInteger(j, out, ctx);
  } else if constexpr (std::same_as<T, float>) {
    return ReadFloat(j, out, ctx);
  } else if constexpr (std::floating_point<T>) {
    double v = 0;
    if (!ReadDouble(j, v, ctx)) return false;
    out = static_cast<T>(v);
    return true;
  } else {
    if (!j.is_string()) return ctx.Fail("expected string");
    out = j.get_ref<const std::string&>();
    return true;
  }
}

// Calls `visit(name, member)` for each field of `record` in order, stopping at the first false.
template <class T, class Visit>
requires Record<std::remove_const_t<T>>
bool VisitFields(T& record, Visit&& visit) {
  return std::apply([&](const auto&... field) { return (visit(field.name, record.*field.member) && ...); },
                    kFields<std::remove_const_t<T>>);
}

// Replaces `out` with the array's elements, each read by `read(json, element)`.
template <class List, class ReadElement>
bool ReadList(const Json& j, List& out, Context& ctx, ReadElement&& read) {
  if (!j.is_array()) return ctx.Fail("expected array");
  List list;
  list.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    PathStep step(ctx, i);
    typename List::value_type e{};
    if (!read(j[i], e)) return false;
    list.push_back(std::move(e));
  }
  out = std::move(list);
  return true;
}

// Replaces `out` with the object's members, each value read by `read(json, value)`.
template <class Map, class ReadElement>
bool ReadMap(const Json& j, Map& out, Context& ctx, ReadElement&& read) {
  if (!j.is_object()) return ctx.Fail("expected object");
  Map map;
  for (const auto& [key, value] : j.items()) {
    PathStep step(ctx, PathStep::Key{key});
    typename Map::mapped_type e{};
    if (!read(value, e)) return false;
    map.insert_or_assign(key, std::move(e));
  }
  out = std::move(map);
  return true;
}

// Parses one JSON document without throwing. Refuses documents nested deeper than kMaxDepth.
// On failure returns a discarded value and sets `error`.
Json Parse(std::string_view text, std::string& error);

// Whether Parse would accept `text`, found without building the document: a save's read-back
// check costs a tenth of a parse this way. On false, `error` holds Parse's reason.
bool IsJson(std::string_view text, std::string& error);

// Never throws: invalid UTF-8 inside strings is written as U+FFFD.
std::string Dump(const Json& j, int indent);
// Dump into `out`, replacing what it held and reusing its storage.
void DumpTo(const Json& j, int indent, std::string& out);

inline void SetError(std::string* out, std::string message) {
  if (out) *out = std::move(message);
}

}  // namespace serial::detail
