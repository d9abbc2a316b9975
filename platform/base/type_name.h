#pragma once
// Readable class names for log lines ("[InitManager] Starting LocalizationInitializer").
#include <string>
#include <typeinfo>

namespace base {

// The demangled, namespace-qualified name, e.g. "Services::TimeService".
std::string QualifiedTypeName(const std::type_info& type);
// The class name alone, e.g. "TimeService".
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf(const T& object) {
  return ShortTypeName(typeid(object));
}

}  // namespace base
