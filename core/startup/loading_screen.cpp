/*
 * Steps the loading dots on frame time and wires the storage popup's button to quitting.
 */
#include "core/startup/loading_screen.h"

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/ui/selectable.h"

void LoadingScreen::Update() {
  _timer += engine::Time::DeltaTime();
  if (_timer < interval) return;
  // The overshoot is dropped, so a long frame still moves the dots by one step.
  _timer = 0;
  _dotCount = (_dotCount + 1) % 4;
  if (_dotsText) _dotsText->SetText(std::string(static_cast<size_t>(_dotCount), '.'));
}

void NotEnoughDiskSpace::Awake() {
  if (exitButton) exitButton->onClick.AddListener([this] { ExitButton_Clicked(); });
}

void NotEnoughDiskSpace::ExitButton_Clicked() { engine::Application::Quit(); }

void FPSTarget::Awake() { engine::Application::SetTargetFrameRate(60); }
