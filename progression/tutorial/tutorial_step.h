#pragma once
// One panel of the tutorial: the control it highlights and whether the overlay that blocks every
// other control shows with it. When the panel shows, the overlay's hole moves onto the control,
// and its pointer (an arrow's holder, optional) stays just above the control as it moves.
#include "platform/engine/object.h"

namespace Tutorial {

class BlurPositionController;

// The help panels shown after the tutorial, on the first visit of their tab.
enum class SpecialTutorial : int { Investments = 0, Account = 1, Items = 2 };

class TutorialStep : public engine::Behaviour {
 public:
  // Set in the scene.
  engine::Ref<engine::RectTransform> FocusedObject;
  bool IsOtherButtonsBlocked = false;
  engine::Ref<BlurPositionController> Blur;    // the blocking overlay whose hole shows the control
  engine::Ref<engine::RectTransform> Pointer;  // pivot at its bottom: placed on the control's top edge

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void PlacePointer();
};

}  // namespace Tutorial
