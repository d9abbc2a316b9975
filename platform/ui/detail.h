#pragma once
// Small helpers shared by the UI sources; not part of the UI's public surface.
#include <algorithm>
#include <type_traits>

#include "platform/engine/object.h"

namespace ui::detail {

// Component of axis 0 (x) or 1 (y).
inline float Axis(engine::Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline float& AxisRef(engine::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The first component of type T on the object when it is enabled (behaviours) and alive.
template <class T>
T* Enabled(const engine::GameObject& g) {
  T* t = g.GetComponent<T>();
  if constexpr (std::is_base_of_v<engine::Behaviour, T>) {
    if (t && !t->enabled()) return nullptr;
  }
  return t;
}

// Whether `g` is `root` or lies under it.
inline bool InSubtree(const engine::GameObject* g, const engine::GameObject& root) {
  for (; g; g = g->parent())
    if (g == &root) return true;
  return false;
}

}  // namespace ui::detail
