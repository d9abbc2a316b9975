#pragma once
// The one place a record lists its saved fields. Both JSON writers (serial::ToJson and
// serial::StructuredSerializer) read this list, so field names and order are declared once.
//
//   namespace game {
//   struct TimeData { int64_t TimeToExit = 0; };
//   SERIAL_RECORD(TimeData, TimeToExit)
//   struct Bonus : TimeData { float Factor = 1; };
//   SERIAL_DERIVED_RECORD(Bonus, TimeData, Factor)   // members: TimeToExit, Factor
//   }
//
// A field that older files may lack (it was added to the format later) is marked with
// SERIAL_OPTIONAL; a strict read (serial::FromJson with Fields::Required) accepts its absence
// and requires every other field:
//
//   SERIAL_RECORD(PurchasedBusinessesData, PurchasedBusinesses, SERIAL_OPTIONAL(LastCompanyID))
//
// Write the macro at namespace scope in the struct's own namespace (it is found through
// argument-dependent lookup), after the struct. Field names are the JSON member names and the
// list order is the output order; a derived record writes its base's fields first. Fields must
// be public data members; the record type must be nameable without a comma (no templates with
// several arguments).
#include <string_view>
#include <tuple>
#include <type_traits>

namespace serial::detail {

template <class T>
struct Tag {};

template <class C, class M>
struct Field {
  std::string_view name;
  M C::*member;
  bool optional = false;  // older files may lack it
};

template <class C, class M>
constexpr Field<C, M> MakeField(std::string_view name, M C::*member, bool optional = false) {
  return {name, member, optional};
}

template <class T>
concept Record = requires { GmSerialFields(Tag<T>{}); };

// The fields of a record as a tuple of Field, base fields first.
template <Record T>
inline constexpr auto kFields = GmSerialFields(Tag<T>{});

}  // namespace serial::detail

// Applies `m(Type, field)` to each field, separated by commas. Each recursion step needs one
// rescan; SERIAL_DETAIL_EXPAND supplies enough for more than a hundred fields.
#define SERIAL_DETAIL_PARENS ()
#define SERIAL_DETAIL_EXPAND(...) SERIAL_DETAIL_X3(SERIAL_DETAIL_X3(SERIAL_DETAIL_X3(__VA_ARGS__)))
#define SERIAL_DETAIL_X3(...) SERIAL_DETAIL_X2(SERIAL_DETAIL_X2(SERIAL_DETAIL_X2(__VA_ARGS__)))
#define SERIAL_DETAIL_X2(...) SERIAL_DETAIL_X1(SERIAL_DETAIL_X1(SERIAL_DETAIL_X1(__VA_ARGS__)))
#define SERIAL_DETAIL_X1(...) SERIAL_DETAIL_X0(SERIAL_DETAIL_X0(SERIAL_DETAIL_X0(__VA_ARGS__)))
#define SERIAL_DETAIL_X0(...) __VA_ARGS__
#define SERIAL_DETAIL_FOR_EACH(m, Type, ...) \
  __VA_OPT__(SERIAL_DETAIL_EXPAND(SERIAL_DETAIL_FOR_EACH_STEP(m, Type, __VA_ARGS__)))
#define SERIAL_DETAIL_FOR_EACH_STEP(m, Type, first, ...) \
  m(Type, first) __VA_OPT__(, SERIAL_DETAIL_FOR_EACH_AGAIN SERIAL_DETAIL_PARENS(m, Type, __VA_ARGS__))
#define SERIAL_DETAIL_FOR_EACH_AGAIN() SERIAL_DETAIL_FOR_EACH_STEP
// A field is a plain name, or SERIAL_OPTIONAL(name), which reaches here as "(name)": the
// parenthesis tells the two apart.
#define SERIAL_OPTIONAL(name) (name)
#define SERIAL_DETAIL_CAT(a, b) SERIAL_DETAIL_CAT_I(a, b)
#define SERIAL_DETAIL_CAT_I(a, b) a##b
#define SERIAL_DETAIL_SECOND(a, b, ...) b
#define SERIAL_DETAIL_IS_PAREN(x) SERIAL_DETAIL_IS_PAREN_I(SERIAL_DETAIL_PAREN_PROBE x, 0, )
#define SERIAL_DETAIL_IS_PAREN_I(...) SERIAL_DETAIL_SECOND(__VA_ARGS__)
#define SERIAL_DETAIL_PAREN_PROBE(...) ~, 1
#define SERIAL_DETAIL_UNPAREN(...) __VA_ARGS__
#define SERIAL_DETAIL_FIELD(Type, arg) SERIAL_DETAIL_CAT(SERIAL_DETAIL_FIELD_, SERIAL_DETAIL_IS_PAREN(arg))(Type, arg)
#define SERIAL_DETAIL_FIELD_0(Type, name) ::serial::detail::MakeField(#name, &Type::name)
#define SERIAL_DETAIL_FIELD_1(Type, arg) SERIAL_DETAIL_OPTIONAL_FIELD(Type, SERIAL_DETAIL_UNPAREN arg)
#define SERIAL_DETAIL_OPTIONAL_FIELD(Type, name) SERIAL_DETAIL_OPTIONAL_FIELD_I(Type, name)
#define SERIAL_DETAIL_OPTIONAL_FIELD_I(Type, name) ::serial::detail::MakeField(#name, &Type::name, true)
#define SERIAL_DETAIL_FIELDS(Type, ...) \
  ::std::make_tuple(SERIAL_DETAIL_FOR_EACH(SERIAL_DETAIL_FIELD, Type, __VA_ARGS__))

#define SERIAL_RECORD(Type, ...)                               \
  constexpr auto GmSerialFields(::serial::detail::Tag<Type>) { \
    return SERIAL_DETAIL_FIELDS(Type, __VA_ARGS__);            \
  }

#define SERIAL_DERIVED_RECORD(Type, Base, ...)                                              \
  constexpr auto GmSerialFields(::serial::detail::Tag<Type>) {                              \
    static_assert(::std::is_base_of_v<Base, Type>, #Type " does not derive from " #Base);    \
    return ::std::tuple_cat(GmSerialFields(::serial::detail::Tag<Base>{}),                  \
                            SERIAL_DETAIL_FIELDS(Type, __VA_ARGS__));                       \
  }
