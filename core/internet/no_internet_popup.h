#pragma once
// The popup that covers the game while the internet gate is blocked; its one button asks the
// gate to test the connection again.
#include "platform/base/event.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"

class NoInternetPopup : public engine::Behaviour {
 public:
  // Set by the scene: the object shown and hidden as the popup, and its retry button.
  engine::GameObject* _visual = nullptr;
  ui::Button* _tryAgainButton = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void SetVisible(bool visible);
  // Raised when the retry button is pressed.
  base::Event<>& RetryRequested() { return _retryRequested; }

 private:
  void OnRetryClicked();

  base::Event<> _retryRequested;
  // The button the listener went to, so it can be taken off even if the scene set another since.
  engine::Ref<ui::Button> _listenedButton;
  int _retryListener = 0;
};
