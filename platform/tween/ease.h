#pragma once
// Easing curves: map a normalised time t in [0, 1] to a progress value that starts at 0 and ends
// at 1 (Back and Elastic overshoot in between). Curves follow the usual Penner formulas; the
// Back family uses an overshoot of 1.70158.
namespace tween {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic,
};

// t is clamped to [0, 1]; every curve gives exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace tween
