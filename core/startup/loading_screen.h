#pragma once
// The boot scene's animated loading text: one, two, three dots, then none, one step per interval.
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

class NotEnoughDiskSpace;

class LoadingScreen : public engine::Behaviour {
 public:
  ui::Text* _dotsText = nullptr;
  NotEnoughDiskSpace* notEnoughDiskSpace = nullptr;  // kept for the editor; nothing uses it
  float interval = 0.5f;

  void Update() override;
  int DotCount() const { return _dotCount; }

 private:
  float _timer = 0;
  int _dotCount = 0;
};

// The not-enough-storage popup; its one button quits. Nothing opens it yet.
class NotEnoughDiskSpace : public engine::Behaviour {
 public:
  ui::Button* exitButton = nullptr;
  void Awake() override;
  void ExitButton_Clicked();
};

// Frame rate for the whole run.
class FPSTarget : public engine::Behaviour {
 public:
  void Awake() override;
};
