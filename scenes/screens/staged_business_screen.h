#pragma once
// What the staged kinds' screens share in the main scene: the screen on its own canvas, hidden
// until the portfolio opens a business, and the row of such a business in the portfolio's list.
#include <string>

#include "companies/staged/staged_business_screen.h"
#include "platform/engine/object.h"
#include "scenes/screens/business_screen_parts.h"

namespace scenes {

struct MainSceneParts;

// Builds the screen's objects, with `points` stage points, around the screen component that was
// added to its canvas's object, and hides it.
void BuildStagedBusinessScreen(MainSceneParts& parts, Screens::StagedBusinessScreen& screen, int points);

template <class Company>
engine::Prefab StagedBusinessRowTemplate(const std::string& name) {
  return engine::Prefab{name, [](engine::GameObject& root) {
                          BuildBusinessRowCard(root, root.AddComponent<Company>(), 500);
                        }};
}

}  // namespace scenes
