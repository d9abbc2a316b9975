/*
 * Resolves polymorphic kinds at run time for the serializer's templates, using the tables that
 * Register fills. Writing goes from an object's dynamic type to its tag and write function;
 * reading goes from a tag back to a kind that can be created. Both depend on a depth-first search
 * through registered bases, which also yields the pointer casts.
 */
#include "platform/json/structured.h"

#include <cxxabi.h>

#include <cstdlib>

namespace serial {

bool StructuredSerializer::FindPath(std::type_index from, std::type_index to,
                                    std::vector<Upcast>& steps) const {
  // Tested before the lookup because a chain may end at a base that has no entry of its own.
  if (from == to) return true;
  const Kind* kind = FindKind(from);
  if (!kind) return false;
  for (const auto& [base, upcast] : kind->bases) {
    steps.push_back(upcast);
    if (FindPath(base, to, steps)) return true;
    // Drops the cast of a dead-end branch, so on success steps holds just the casts of the found
    // route, in order.
    steps.pop_back();
  }
  return false;
}

bool StructuredSerializer::IsKindOf(std::type_index from, std::type_index to) const {
  std::vector<Upcast> steps;
  return FindPath(from, to, steps);
}

void* StructuredSerializer::UpcastTo(std::type_index from, std::type_index to, void* object) const {
  std::vector<Upcast> steps;
  if (!FindPath(from, to, steps)) return nullptr;
  // A void pointer carries no class, so each cast must receive exactly the address the previous
  // one returned; with multiple bases it may shift.
  for (const Upcast step : steps) object = step(object);
  return object;
}

const StructuredSerializer::Kind* StructuredSerializer::FindKind(std::type_index type) const {
  const auto it = kinds_.find(type);
  return it == kinds_.end() ? nullptr : &it->second;
}

bool StructuredSerializer::WriteTagged(std::type_index dynamic, std::type_index declared, const void* object,
                                       Json& out, Context& ctx) const {
  const Kind* kind = FindKind(dynamic);
  if (!kind || !kind->write || !IsKindOf(dynamic, declared))
    return ctx.Fail(Describe(dynamic) + " is not registered as a kind of " + Describe(declared));
  out = Json::object();
  // Set before the members, which kind->write adds to this same object.
  out["$type"] = kind->name;
  return kind->write(*this, object, out, ctx);
}

const StructuredSerializer::Kind* StructuredSerializer::ResolveTag(const Json& tag, std::type_index declared,
                                                                   Context& ctx) const {
  detail::PathStep step(ctx, "$type");
  const auto refuse = [&](const std::string& why) -> const Kind* {
    ctx.Fail(why);
    return nullptr;
  };
  if (!tag.is_string()) return refuse("expected string");
  const std::string& name = tag.get_ref<const std::string&>();
  const auto it = byName_.find(name);
  if (it == byName_.end()) return refuse("unknown kind \"" + name + "\"");
  if (!IsKindOf(it->second, declared))
    return refuse("\"" + name + "\" is not a kind of " + Describe(declared));
  // Not null: Register adds the kinds_ entry before the name.
  const Kind* kind = FindKind(it->second);
  if (!kind->create) return refuse("\"" + name + "\" is abstract");
  return kind;
}

std::string StructuredSerializer::Describe(std::type_index type) const {
  if (const Kind* kind = FindKind(type)) return kind->name;
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string text = status == 0 && readable ? readable : type.name();
  // The demangler allocates with malloc; text already holds a copy.
  std::free(readable);
  return text;
}

}  // namespace serial
