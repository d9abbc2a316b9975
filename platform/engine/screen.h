#pragma once
// The device screen as the game sees it: pixel size, safe area and orientation. The window (or
// the headless runner) sets these.
#include "platform/engine/math.h"

namespace engine {

enum class ScreenOrientation { Portrait, LandscapeLeft };

struct Screen {
  static int width();
  static int height();
  static Rect safeArea();
  static float dpi();
  static ScreenOrientation orientation();
  // Sets the size; the safe area follows the full screen unless set afterwards.
  static void SetSize(int width, int height);
  static void SetSafeArea(Rect area);
  static void SetDpi(float dpi);
};

}  // namespace engine
