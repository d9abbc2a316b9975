/*
 * Keeps one process-wide record of screen size, safe area and density, which the setters overwrite
 * and the getters read.
 */
#include "platform/engine/screen.h"

namespace engine {
namespace {
struct ScreenState {
  int width = 540, height = 960;
  Rect safeArea{0, 0, 540, 960};
  float dpi = 160;
};
ScreenState& S() {
  static ScreenState s;
  return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
Rect Screen::safeArea() { return S().safeArea; }
float Screen::dpi() { return S().dpi; }
ScreenOrientation Screen::orientation() {
  // A square screen counts as portrait.
  return S().width > S().height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}
// Sizes below 1 become 1, so neither side is ever zero. This also discards an area given earlier
// to SetSafeArea.
void Screen::SetSize(int w, int h) {
  S().width = w > 0 ? w : 1;
  S().height = h > 0 ? h : 1;
  S().safeArea = {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
}
void Screen::SetSafeArea(Rect r) { S().safeArea = r; }
void Screen::SetDpi(float d) { S().dpi = d; }

}  // namespace engine
