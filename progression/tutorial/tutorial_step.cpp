/*
 * Aims the overlay and the pointer at the focused control when the panel is enabled.
 */
#include "progression/tutorial/tutorial_step.h"

#include "progression/tutorial/tutorial_overlay.h"

namespace Tutorial {

void TutorialStep::OnEnable() {
  if (BlurPositionController* blur = Blur.get(); blur && FocusedObject) blur->SetSettings(FocusedObject.get());
  PlacePointer();
}

// Placed again every frame, because the control may move while the panel is up, for example inside
// a scrolling list.
void TutorialStep::LateUpdate() { PlacePointer(); }

void TutorialStep::PlacePointer() {
  engine::RectTransform* pointer = Pointer.get();
  engine::RectTransform* focused = FocusedObject.get();
  if (!pointer || !focused) return;
  const engine::Rect r = focused->WorldRect();
  pointer->SetPosition(engine::Vector3{r.Center().x, r.yMax(), 0});
}

}  // namespace Tutorial
