#pragma once
// Player actions on objects by path, for scripts and tests: they go through the same pointer
// raycast as the mouse, so a hidden, covered or disabled element can't be used either.
#include <string>

#include "platform/engine/object.h"

namespace host {

// Pointer down and up at the object's centre (what a finger on the screen does).
bool Tap(engine::GameObject& target, std::string& error);
// A full click at the object's centre; fails when the element there would not take it.
bool Click(engine::GameObject& target, std::string& error);
// Selects the input field and types the text, then ends the edit.
bool Type(engine::GameObject& target, const std::string& text, std::string& error);
// The object's active state and the texts under it; with `tree`, every descendant with its path.
std::string Describe(const engine::GameObject& target, bool tree);

}  // namespace host
