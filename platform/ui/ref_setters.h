#pragma once
// Setters for scene references that may be unset: a screen whose template leaves a field empty
// shows less, it does not crash.
#include <string>
#include <utility>

#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace ui {

inline void SetText(const engine::Ref<Text>& text, std::string value) {
  if (Text* t = text.get()) t->SetText(std::move(value));
}

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

// A component's object.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (T* c = component.get()) c->gameObject().SetActive(active);
}

}  // namespace ui
