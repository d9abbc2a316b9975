#pragma once
// Canvases, canvas groups and masks: what decides where, in which order and how faded the
// UI is drawn, and what a pointer can reach.
//
// Canvas (on a root RectTransform object): lays its children out in reference units and
// scales them to the screen. With ScaleWithScreenSize the scale is
//   2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
// and the canvas rect is screen / scale reference units, scaled back to cover the screen
// exactly, so world rects come out in screen pixels (y up, origin bottom-left). The canvas
// re-fits in its LateUpdate every frame, and before every raycast and drawing (UpdateCanvases,
// through CollectGraphics), and re-runs its layout then when anything the layout depends on
// changed (see LayoutTracker), so a changed screen size or content is seen at once.
// Canvases draw in sortingOrder (higher on top; equal orders in hierarchy order). A canvas
// nested in another draws as part of it unless overrideSorting gives it its own order.
//
// CanvasGroup: alpha, interactable and blocksRaycasts for its whole subtree, combined with
// the groups above it unless ignoreParentGroups. When it is enabled or disabled, or its
// interactable or ignoreParentGroups was changed (seen in its LateUpdate), the Selectables
// under it recompute their tint.
//
// RectMask2D / Mask: clip their descendants to their own rect; the renderer reads
// Graphic::ClipRect(), and raycasts outside the clip rect miss. A Mask with showMaskGraphic
// false still clips and still catches raycasts, but its own graphic is not drawn.
#include <optional>
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/detail.h"
#include "platform/ui/layout.h"

namespace ui {

class Graphic;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public engine::Behaviour {
 public:
  int sortingOrder = 0;
  // For a nested canvas: draw with its own sortingOrder instead of as part of its parent.
  bool overrideSorting = false;
  // Hidden behind another screen (a tab behind the front one): its components run on, but a
  // root canvas so covered is not laid out, raycast or drawn. Nested canvases with their own
  // sorting still draw.
  bool covered = false;

  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  engine::Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;  // 0 match width, 1 match height
  float scaleFactor = 1;            // ConstantPixelSize only

  // True when no enabled canvas lies above this one.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Screen pixels per reference unit (the root canvas's scale, for the current screen).
  float CanvasScaleFactor() const;
  // The sorting order this canvas draws with (its own, or the one of the canvas it draws in).
  int EffectiveSortingOrder() const;

  // Sizes and scales a root canvas's RectTransform to the screen; nested canvases are left
  // alone.
  void Refit();
  // Re-fits every enabled root canvas and re-runs its layout when something it depends on
  // changed.
  static void UpdateCanvases();
  // Re-fits every enabled root canvas and re-runs its layout whatever changed.
  static void ForceUpdateCanvases();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float ComputeScale() const;
  void UpdateCanvas();
  static void UpdateRootCanvases(bool force);

  LayoutTracker layout_;
};

class CanvasGroup : public engine::Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void NotifySelectables();
  bool seenInteractable_ = true;
  bool seenIgnoreParentGroups_ = false;
};

// What the enabled CanvasGroups on an object and above it (up to one that ignores its
// parents) make of it.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState ResolveGroups(const engine::GameObject& g);

class RectMask2D : public engine::Behaviour {};

class Mask : public engine::Behaviour {
 public:
  bool showMaskGraphic = true;
};

// The intersection of the rects of the enabled masks above `g` (not on it); none when no mask
// applies. An empty rect clips everything.
std::optional<engine::Rect> ClipRect(const engine::GameObject& g);

// The screen's safe area in the canvas's reference units, measured from the canvas rect's
// lower-left corner (what a panel's offsets inside a full-screen canvas need).
engine::Rect SafeAreaRectInCanvas(const Canvas& canvas);

// One drawn graphic, in draw order.
struct DrawItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the canvas whose sorting it draws in
  int sortingOrder = 0;
  int depth = 0;  // draw index within that canvas: depth-first pre-order, later is on top
  bool drawn = true;  // false for a Mask's own graphic with showMaskGraphic off (it still catches raycasts)
};
// Every active and enabled graphic under an enabled canvas that is not covered, in the loaded
// scenes, bottom to top: canvases by sorting order, then hierarchy order. The renderer draws this list; the
// raycaster reads it from the top. Canvases are brought up to date first (UpdateCanvases).
std::vector<DrawItem> CollectGraphics();

}  // namespace ui
