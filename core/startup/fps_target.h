#pragma once
#include "platform/engine/application.h"
#include "platform/engine/object.h"

// Asks for 60 frames a second.
class FPSTarget : public engine::Behaviour {
 public:
  void Awake() override { engine::Application::SetTargetFrameRate(60); }
};
