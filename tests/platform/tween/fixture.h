#pragma once
// An engine on a manual clock with one loaded scene holding a host behaviour and a plain object.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"

namespace tween_test {

struct Host : engine::Behaviour {};

struct EngineFixture : ::testing::Test {
  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> engine;
  Host* host = nullptr;
  engine::GameObject* box = nullptr;

  void SetUp() override {
    engine = std::make_unique<engine::Engine>(engine::EngineConfig{.clock = &clock});
    engine->Scenes().Register("S", [&](engine::Scene& s) {
      auto& root = s.CreateGameObject("root");
      host = &root.AddComponent<Host>();
      box = &root.CreateChild("box", false);
    });
    engine->Scenes().LoadSceneAsync("S");
    engine->Frame(0.0);
  }
  // Advances both clocks and plays one frame, as the app's loop does.
  void Step(double dt) {
    clock.Advance(dt);
    engine->Frame(dt);
  }
};

}  // namespace tween_test
