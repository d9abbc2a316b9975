#pragma once
// What the staged kinds' screens share in the main scene: the screen on its own canvas, hidden
// until the portfolio opens a business, and the row of such a business in the portfolio's list.
#include <string>

#include "companies/staged/staged_business_screen.h"
#include "platform/engine/object.h"

namespace Companies {
class MyCompany;
}

namespace scenes {

struct MainSceneParts;

// Builds the screen's objects, with `points` stage points, around the screen component that was
// added to its canvas's object, and hides it.
void BuildStagedBusinessScreen(MainSceneParts& parts, Screens::StagedBusinessScreen& screen, int points);
// The row's look and its references on the business component.
void BuildStagedBusinessRow(engine::GameObject& root, Companies::MyCompany& company);

template <class Company>
engine::Prefab StagedBusinessRowTemplate(const std::string& name) {
  return engine::Prefab{name, [](engine::GameObject& root) {
                          BuildStagedBusinessRow(root, root.AddComponent<Company>());
                        }};
}

}  // namespace scenes
