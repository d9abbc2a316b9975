#pragma once
// Readable summaries of UI objects for debugging and for the game's `dump` script action.
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace ui {

// A component that says its own state in the summaries below (e.g. a flow's current step), so
// scripts and tests can follow what the screen does not show.
struct IDescribed {
  virtual ~IDescribed() = default;
  virtual std::string Describe() const = 0;
};

// The visible texts (rich-text tags removed) of the Text components under the object, itself
// included, in hierarchy order; empty texts are left out. Without includeInactive only active
// and enabled ones count.
std::vector<std::string> CollectTexts(const engine::GameObject& root, bool includeInactive = false);

// One line naming the UI components on the object and their state, e.g.
// `Image(sprite=Icons/Gold) Button(interactable)`, and what each IDescribed says of itself;
// empty when it has none.
std::string DescribeElement(const engine::GameObject& g);

}  // namespace ui
