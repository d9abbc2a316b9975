#pragma once
// The plain-record writer and reader, as a game engine's JSON utility behaves: every field by
// name in declaration order, nested records, lists and string-keyed maps included.
//
// - base::DateTime fields are neither written nor read (the engine utility cannot store them);
//   lists or maps of DateTime do not compile. Use the StructuredSerializer for dates.
// - Pointers and std::optional are not supported (the utility has no null); they do not compile.
// - Enums are written as their integer value. Non-finite floats are written as 0.
// - Reading starts from the value already in `out`: absent members keep it, unknown members are
//   ignored, null keeps it for strings, records, lists and maps. A list or map in the text
//   replaces the whole container. On failure `out` is left unchanged.
// - A strict read (Fields::Required), as saves are read, also needs every field of each record
//   present, except the fields marked SERIAL_OPTIONAL (and DateTime fields, which are never
//   written); so `{}`, `null` or a record with its fields missing is refused. Null still stands
//   for an empty string, record, list or map, as older writers wrote them.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/detail.h"

namespace serial {

enum class Fields { MayBeAbsent, Required };

namespace detail::plain {

template <class T>
Json Write(const T& value);

template <Record T>
Json WriteRecord(const T& record) {
  Json out = Json::object();
  VisitFields(record, [&](std::string_view name, const auto& member) {
    if constexpr (!std::same_as<std::remove_cvref_t<decltype(member)>, base::DateTime>)
      out[std::string(name)] = Write(member);
    return true;
  });
  return out;
}

template <class T>
Json Write(const T& value) {
  if constexpr (Scalar<T>) {
    return WriteScalar(value);
  } else if constexpr (Record<T>) {
    return WriteRecord(value);
  } else if constexpr (IsVector<T>::value) {
    Json out = Json::array();
    for (const auto& e : value) out.push_back(Write<typename T::value_type>(e));
    return out;
  } else if constexpr (IsStringMap<T>::value) {
    Json out = Json::object();
    for (const auto& [key, e] : value) out[key] = Write(e);
    return out;
  } else {
    static_assert(kUnsupported<T>, "serial::ToJson cannot store this field type");
    return {};
  }
}

template <class T>
bool Read(const Json& j, T& out, Context& ctx);

template <Record T>
bool ReadRecord(const Json& j, T& record, Context& ctx) {
  if (!j.is_object()) return ctx.Fail("expected object");
  return std::apply(
      [&](const auto&... field) {
        const auto readField = [&](const auto& f) {
          auto& member = record.*f.member;
          using M = std::remove_cvref_t<decltype(member)>;
          if constexpr (std::same_as<M, base::DateTime>) {
            return true;
          } else {
            const auto it = j.find(f.name);
            PathStep step(ctx, f.name);
            if (it == j.end()) return !ctx.requireFields || f.optional || ctx.Fail("missing");
            return Read(*it, member, ctx);
          }
        };
        return (readField(field) && ...);
      },
      kFields<T>);
}

template <class T>
bool Read(const Json& j, T& out, Context& ctx) {
  if constexpr (kNullKeeps<T>) {
    if (j.is_null()) return true;
  }
  if constexpr (Scalar<T>) {
    return ReadScalar(j, out, ctx);
  } else if constexpr (Record<T>) {
    return ReadRecord(j, out, ctx);
  } else if constexpr (IsVector<T>::value) {
    return ReadList(j, out, ctx, [&](const Json& e, auto& value) { return Read(e, value, ctx); });
  } else if constexpr (IsStringMap<T>::value) {
    return ReadMap(j, out, ctx, [&](const Json& e, auto& value) { return Read(e, value, ctx); });
  } else {
    static_assert(kUnsupported<T>, "serial::FromJson cannot read this field type");
    return false;
  }
}

}  // namespace detail::plain

// A JSON object of all fields by name in declaration order; compact, or indented by 4 spaces.
template <detail::Record T>
std::string ToJson(const T& record, bool pretty = false) {
  return detail::Dump(detail::plain::WriteRecord(record), pretty ? 4 : -1);
}

// The same text, written into `out` (its storage reused).
template <detail::Record T>
void ToJson(const T& record, std::string& out, bool pretty = false) {
  detail::DumpTo(detail::plain::WriteRecord(record), pretty ? 4 : -1, out);
}

// Reads one JSON object into `out`. On failure returns false, leaves `out` as it was and puts
// the reason, led by the member path ("Trophies[2].Id: expected integer"), into `error`.
template <detail::Record T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr, Fields fields = Fields::MayBeAbsent) {
  std::string parseError;
  const detail::Json doc = detail::Parse(text, parseError);
  if (doc.is_discarded()) {
    detail::SetError(error, std::move(parseError));
    return false;
  }
  detail::Context ctx;
  ctx.requireFields = fields == Fields::Required;
  T result = out;
  if (!detail::plain::ReadRecord(doc, result, ctx)) {
    detail::SetError(error, std::move(ctx.error));
    return false;
  }
  out = std::move(result);
  return true;
}

// Reads one JSON object into a default-constructed record.
template <detail::Record T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
  T out{};
  if (!FromJson(text, out, error)) return std::nullopt;
  return out;
}

}  // namespace serial
