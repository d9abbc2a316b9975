#pragma once
// A loaded empty scene with an EventSystem on a 1080×1920 screen, so a canvas with the
// default reference resolution maps one reference unit to one pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/ui/ui.h"

namespace uitest {

using namespace engine;
using namespace ui;

struct UiFixture : ::testing::Test {
  ManualClock clock;
  std::unique_ptr<Engine> engine;
  Scene* scene = nullptr;
  EventSystem* events = nullptr;

  void SetUp() override {
    Screen::SetSize(1080, 1920);
    engine = std::make_unique<Engine>(EngineConfig{.clock = &clock});
    engine->Scenes().Register("UI", [](Scene&) {});
    engine->Scenes().LoadSceneAsync("UI");
    engine->Frame(0);
    scene = engine->Scenes().GetActiveScene();
    events = &scene->CreateGameObject("EventSystem").AddComponent<EventSystem>();
  }
  void TearDown() override {
    engine.reset();
    Text::SetMeasureFunction(nullptr);
    Screen::SetSize(1080, 1920);
  }

  GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& go = scene->CreateGameObject(name, true);
    go.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return go;
  }
  // A child whose lower-left corner sits at (x, y) from the parent's lower-left corner.
  static GameObject& Box(GameObject& parent, const std::string& name, Rect r) {
    GameObject& g = parent.CreateChild(name);
    g.rectTransform()->Place({0, 0}, {r.x, r.y}, {r.width, r.height}, {0, 0});
    return g;
  }
  static Image& ImageBox(GameObject& parent, const std::string& name, Rect r) {
    return Box(parent, name, r).AddComponent<Image>();
  }
  // An image with a button that counts its clicks.
  static Button& ButtonBox(GameObject& parent, const std::string& name, Rect r, int& clicks) {
    GameObject& g = Box(parent, name, r);
    g.AddComponent<Image>();
    Button& b = g.AddComponent<Button>();
    b.onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }
  static Vector2 Centre(const GameObject& g) { return g.rectTransform()->WorldRect().Center(); }
};

}  // namespace uitest
