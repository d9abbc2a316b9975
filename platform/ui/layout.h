#pragma once
// Automatic layout: groups that place and size their children, elements that tell a group
// what size they want, and a fitter that sizes an object to its content.
//
// Every object has layout sizes per axis (0 horizontal, 1 vertical): min, preferred and
// flexible. They come from a layout group on it (what its children need), else from a Text
// (its preferred size), else zero; an enabled LayoutElement overrides each value it sets
// (>= 0). With childControlWidth/Height a group sizes its children between min and
// preferred, then shares any surplus by flexible size (childForceExpand counts every child as
// at least 1 flexible); without it, children keep their own size and are only placed.
// Inactive children and children whose LayoutElement has ignoreLayout are skipped.
//
// The pass is deterministic: horizontal first, then vertical (a text's height depends on its
// width); each axis computes sizes bottom-up, then sets rects top-down (a ContentSizeFitter
// before the group on the same object). Root canvases run it every frame and before every
// raycast; LayoutRebuilder::ForceRebuild runs it at once for code that needs the positions.
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace ui {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

class LayoutElement : public engine::Behaviour {
 public:
  bool ignoreLayout = false;
  // Negative: not set, the object's own value stands.
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

// The layout sizes of an object along an axis, as a parent group sees them.
LayoutSizes GetLayoutSizes(const engine::RectTransform& rect, int axis);

class LayoutGroup : public engine::Behaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Computes what this group needs along the axis from its children's sizes.
  virtual void CalculateLayoutInput(int axis) = 0;
  // Places and sizes the children along the axis inside this object's rect.
  virtual void SetLayout(int axis) = 0;
  const LayoutSizes& totals(int axis) const { return totals_[axis == 0 ? 0 : 1]; }

 protected:
  // The children a group lays out: active, with a RectTransform, not ignoring layout.
  std::vector<engine::RectTransform*> LayoutChildren() const;
  float AlignmentOnAxis(int axis) const;
  // Offset from the left (axis 0) or top (axis 1) edge at which content of the given size
  // starts, padding and alignment applied.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  void SetTotals(int axis, float min, float preferred, float flexible);
  // Anchors the child to the left (axis 0) or top (axis 1) edge at the given inset.
  static void SetChildAlongAxis(engine::RectTransform& child, int axis, float pos, float size);

 private:
  LayoutSizes totals_[2];
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  LayoutSizes ChildSizes(const engine::RectTransform& child, int axis) const;
  bool vertical_;
};

// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Children in cells of one size, filled row by row (startAxis Horizontal) or column by
// column from startCorner; the column (or row) count follows the constraint, else the width.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  engine::Vector2 cellSize{100, 100};
  engine::Vector2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;
};

// Sizes its own rect to its layout sizes (typically a list's content under a ScrollRect, or a
// label that grows with its text).
class ContentSizeFitter : public engine::Behaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis);
};

struct LayoutRebuilder {
  // Runs the layout pass over `root` and everything under it, now.
  static void ForceRebuild(engine::RectTransform& root);
};

}  // namespace ui
