#pragma once
// The structured serializer, as a .NET JSON package configured for saves behaves:
//
// - Members holding their type's default are not written: 0, 0.0, false, enum value 0, empty
//   std::string, the zero base::DateTime (IsZero), empty std::optional / pointer, and vectors or
//   maps without elements. Nested records held by value are always written (their own defaults
//   omitted inside). List elements and map values are always written; empty ones as null.
// - Reading builds a fresh object: members absent from the text keep the record's initializers,
//   unknown members are ignored, null clears an optional or pointer and keeps the initializer of
//   a string, record, list or map.
// - A record held by std::shared_ptr / std::unique_ptr whose class differs from the declared one
//   is written with "$type" as its first member, naming a kind given to Register. Reading accepts
//   "$type" anywhere in the object, and only for registered kinds related to the declared type;
//   an unknown or unrelated kind, or a missing "$type" where the declared type is abstract, fails
//   the whole load.
// - DateTime is ISO 8601 UTC text. Enums are integers. Non-finite floats are written as 0.
// - Member names match exactly (case-sensitive).
//
// Register every kind before use; Serialize and Deserialize are then safe from several threads.
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/json/detail.h"

namespace serial {

class StructuredSerializer {
 public:
  // Lets `Derived` stand in for `Base` (and for every kind `Base` was registered under) under
  // `typeName`, e.g. "Services.PiggyBank.CompanyIncomeRecord, Gildmoor". Abstract intermediates
  // may be registered to link a chain; they are never created. Names must be unique. A kind
  // keeps the name it was first registered with; registering it again adds another base.
  template <class Derived, class Base>
  void Register(std::string typeName);
  // Whether a kind has been registered (under any base).
  template <class T>
  bool IsRegistered() const {
    return kinds_.count(std::type_index(typeid(T))) > 0;
  }

  // Returns the text, or "" with the reason in `error` when a pointer holds a kind that was not
  // registered as a kind of its declared type. Indented output uses 2 spaces.
  template <class T>
  std::string Serialize(const T& value, bool indented = false, std::string* error = nullptr) const;

  // Reads `text` into `out` (replaced by a freshly built value). On failure returns false,
  // leaves `out` unchanged and puts the reason, led by the member path, into `error`.
  template <class T>
  bool Deserialize(std::string_view text, T& out, std::string* error = nullptr) const;
  template <class T>
  std::optional<T> Deserialize(std::string_view text, std::string* error = nullptr) const;

 private:
  using Json = detail::Json;
  using Context = detail::Context;
  using Upcast = void* (*)(void*);

  struct Kind {
    explicit Kind(std::type_index t) : type(t) {}
    std::type_index type;
    std::string name;
    std::vector<std::pair<std::type_index, Upcast>> bases;
    void* (*create)() = nullptr;  // null for abstract kinds
    void (*destroy)(void*) = nullptr;
    bool (*write)(const StructuredSerializer&, const void*, Json&, Context&) = nullptr;
    bool (*read)(const StructuredSerializer&, const Json&, void*, Context&) = nullptr;
  };

  // The casts leading from `from` up to `to` through registered bases, appended to `steps`;
  // false when `from` is not registered as a kind of `to`.
  bool FindPath(std::type_index from, std::type_index to, std::vector<Upcast>& steps) const;
  bool IsKindOf(std::type_index from, std::type_index to) const;
  // `object`, a `from`, as a pointer to its `to` part; `from` must be a kind of `to`.
  void* UpcastTo(std::type_index from, std::type_index to, void* object) const;
  const Kind* FindKind(std::type_index type) const;
  // Writes `object`, the complete object of class `dynamic`, with "$type" first.
  bool WriteTagged(std::type_index dynamic, std::type_index declared, const void* object, Json& out,
                   Context& ctx) const;
  // The concrete registered kind a "$type" value names, if it may stand in for `declared`.
  const Kind* ResolveTag(const Json& tag, std::type_index declared, Context& ctx) const;
  std::string Describe(std::type_index type) const;

  template <class T>
  static bool IsDefault(const T& value);
  template <class T>
  bool Write(const T& value, Json& out, Context& ctx) const;
  template <detail::Record T>
  bool WriteMembers(const T& record, Json& out, Context& ctx) const;
  template <class A>
  bool WritePointee(const A& object, Json& out, Context& ctx) const;
  template <class T>
  bool Read(const Json& j, T& out, Context& ctx) const;
  template <detail::Record T>
  bool ReadRecord(const Json& j, T& record, Context& ctx) const;
  template <class P>
  bool ReadPointer(const Json& j, P& out, Context& ctx) const;

  std::unordered_map<std::type_index, Kind> kinds_;
  std::unordered_map<std::string, std::type_index> byName_;
};

template <class Derived, class Base>
void StructuredSerializer::Register(std::string typeName) {
  static_assert(std::is_polymorphic_v<Base>, "a registered base needs a virtual function");
  static_assert(std::is_base_of_v<Base, Derived> && !std::is_same_v<Base, Derived>,
                "Derived must derive from Base");
  const std::type_index type(typeid(Derived));
  auto [it, added] = kinds_.try_emplace(type, type);
  Kind& kind = it->second;
  kind.bases.emplace_back(typeid(Base),
                          [](void* p) -> void* { return static_cast<Base*>(static_cast<Derived*>(p)); });
  if (!added) return;
  kind.name = typeName;
  byName_.try_emplace(std::move(typeName), type);
  if constexpr (!std::is_abstract_v<Derived>) {
    static_assert(detail::Record<Derived>, "a registered kind needs SERIAL_RECORD or SERIAL_DERIVED_RECORD");
    kind.create = []() -> void* { return new Derived(); };
    kind.destroy = [](void* p) { delete static_cast<Derived*>(p); };
    kind.write = [](const StructuredSerializer& s, const void* p, Json& out, Context& ctx) {
      return s.WriteMembers(*static_cast<const Derived*>(p), out, ctx);
    };
    kind.read = [](const StructuredSerializer& s, const Json& j, void* p, Context& ctx) {
      return s.ReadRecord(j, *static_cast<Derived*>(p), ctx);
    };
  }
}

template <class T>
std::string StructuredSerializer::Serialize(const T& value, bool indented, std::string* error) const {
  Context ctx;
  Json doc;
  if (!Write(value, doc, ctx)) {
    detail::SetError(error, std::move(ctx.error));
    return {};
  }
  return detail::Dump(doc, indented ? 2 : -1);
}

template <class T>
bool StructuredSerializer::Deserialize(std::string_view text, T& out, std::string* error) const {
  std::string parseError;
  const Json doc = detail::Parse(text, parseError);
  if (doc.is_discarded()) {
    detail::SetError(error, std::move(parseError));
    return false;
  }
  Context ctx;
  T result{};
  bool ok = false;
  if constexpr (detail::Record<T>) {
    ok = ReadRecord(doc, result, ctx);  // a record document must be an object, never null
  } else {
    ok = Read(doc, result, ctx);
  }
  if (!ok) {
    detail::SetError(error, std::move(ctx.error));
    return false;
  }
  out = std::move(result);
  return true;
}

template <class T>
std::optional<T> StructuredSerializer::Deserialize(std::string_view text, std::string* error) const {
  T out{};
  if (!Deserialize(text, out, error)) return std::nullopt;
  return std::optional<T>(std::move(out));
}

template <class T>
bool StructuredSerializer::IsDefault(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return !value;
  } else if constexpr (std::floating_point<T>) {
    return !std::isfinite(value) || value == 0;  // non-finite is written as 0
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return value == T{};
  } else if constexpr (std::same_as<T, base::DateTime>) {
    return value.IsZero();
  } else if constexpr (detail::Record<T>) {
    return false;
  } else if constexpr (detail::IsOptional<T>::value || detail::IsPointer<T>::value) {
    return !value;
  } else {
    return value.empty();  // string, vector, map
  }
}

template <detail::Record T>
bool StructuredSerializer::WriteMembers(const T& record, Json& out, Context& ctx) const {
  return detail::VisitFields(record, [&](std::string_view name, const auto& member) {
    if (IsDefault(member)) return true;
    detail::PathStep step(ctx, name);
    Json value;
    if (!Write(member, value, ctx)) return false;
    out[std::string(name)] = std::move(value);
    return true;
  });
}

template <class A>
bool StructuredSerializer::WritePointee(const A& object, Json& out, Context& ctx) const {
  if constexpr (std::is_abstract_v<A>) {
    return WriteTagged(typeid(object), typeid(A), dynamic_cast<const void*>(&object), out, ctx);
  } else {
    if constexpr (std::is_polymorphic_v<A>) {
      if (typeid(object) != typeid(A))
        return WriteTagged(typeid(object), typeid(A), dynamic_cast<const void*>(&object), out, ctx);
    }
    return Write(object, out, ctx);
  }
}

template <class T>
bool StructuredSerializer::Write(const T& value, Json& out, Context& ctx) const {
  if constexpr (detail::Scalar<T>) {
    out = detail::WriteScalar(value);
  } else if constexpr (std::same_as<T, base::DateTime>) {
    out = value.ToIso8601();
  } else if constexpr (detail::Record<T>) {
    out = Json::object();
    return WriteMembers(value, out, ctx);
  } else if constexpr (detail::IsOptional<T>::value) {
    if (!value) {
      out = nullptr;
      return true;
    }
    return Write(*value, out, ctx);
  } else if constexpr (detail::IsPointer<T>::value) {
    if (!value) {
      out = nullptr;
      return true;
    }
    return WritePointee(*value, out, ctx);
  } else if constexpr (detail::IsVector<T>::value) {
    out = Json::array();
    std::size_t i = 0;
    for (const auto& e : value) {
      detail::PathStep step(ctx, i++);
      Json item;
      if (!Write<typename T::value_type>(e, item, ctx)) return false;
      out.push_back(std::move(item));
    }
  } else if constexpr (detail::IsStringMap<T>::value) {
    out = Json::object();
    for (const auto& [key, e] : value) {
      detail::PathStep step(ctx, detail::PathStep::Key{key});
      Json item;
      if (!Write(e, item, ctx)) return false;
      out[key] = std::move(item);
    }
  } else {
    static_assert(detail::kUnsupported<T>, "StructuredSerializer cannot store this type");
  }
  return true;
}

template <detail::Record T>
bool StructuredSerializer::ReadRecord(const Json& j, T& record, Context& ctx) const {
  if (!j.is_object()) return ctx.Fail("expected object");
  return detail::VisitFields(record, [&](std::string_view name, auto& member) {
    const auto it = j.find(name);
    if (it == j.end()) return true;
    detail::PathStep step(ctx, name);
    return Read(*it, member, ctx);
  });
}

template <class P>
bool StructuredSerializer::ReadPointer(const Json& j, P& out, Context& ctx) const {
  using A = typename P::element_type;
  constexpr bool kShared = std::is_same_v<P, std::shared_ptr<A>>;
  static_assert(kShared || !std::is_polymorphic_v<A> || std::has_virtual_destructor_v<A>,
                "a polymorphic record held by unique_ptr needs a virtual destructor");
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_object()) return ctx.Fail("expected object");
  const auto tag = j.find("$type");
  if (tag == j.end()) {
    if constexpr (std::is_abstract_v<A>) {
      return ctx.Fail("missing $type for abstract " + Describe(typeid(A)));
    } else {
      P made;
      if constexpr (kShared) {
        made = std::make_shared<A>();
      } else {
        made = std::make_unique<A>();
      }
      if (!ReadRecord(j, *made, ctx)) return false;
      out = std::move(made);
      return true;
    }
  }
  const Kind* kind = ResolveTag(*tag, typeid(A), ctx);
  if (!kind) return false;
  void* raw = kind->create();
  A* object = static_cast<A*>(UpcastTo(kind->type, typeid(A), raw));
  P made;
  if constexpr (kShared) {
    made = P(object, [raw, destroy = kind->destroy](A*) { destroy(raw); });
  } else {
    made = P(object);
  }
  if (!kind->read(*this, j, raw, ctx)) return false;
  out = std::move(made);
  return true;
}

template <class T>
bool StructuredSerializer::Read(const Json& j, T& out, Context& ctx) const {
  if constexpr (detail::kNullKeeps<T>) {
    if (j.is_null()) return true;
  }
  if constexpr (detail::Scalar<T>) {
    return detail::ReadScalar(j, out, ctx);
  } else if constexpr (std::same_as<T, base::DateTime>) {
    if (!j.is_string()) return ctx.Fail("expected ISO 8601 date text");
    const auto date = base::DateTime::ParseIso8601(j.get_ref<const std::string&>());
    if (!date) return ctx.Fail("bad ISO 8601 date \"" + j.get<std::string>() + "\"");
    out = *date;
    return true;
  } else if constexpr (detail::Record<T>) {
    return ReadRecord(j, out, ctx);
  } else if constexpr (detail::IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type value{};
    if (!Read(j, value, ctx)) return false;
    out = std::move(value);
    return true;
  } else if constexpr (detail::IsPointer<T>::value) {
    return ReadPointer(j, out, ctx);
  } else if constexpr (detail::IsVector<T>::value) {
    return detail::ReadList(j, out, ctx, [&](const Json& e, auto& value) { return Read(e, value, ctx); });
  } else if constexpr (detail::IsStringMap<T>::value) {
    return detail::ReadMap(j, out, ctx, [&](const Json& e, auto& value) { return Read(e, value, ctx); });
  } else {
    static_assert(detail::kUnsupported<T>, "StructuredSerializer cannot read this type");
    return false;
  }
}

}  // namespace serial
