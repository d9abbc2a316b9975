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
// before the group on the same object). Root canvases run it through a LayoutTracker, when
// something it depends on changed, in their LateUpdate and before every raycast and drawing;
// LayoutRebuilder::ForceRebuild runs it at once for code that needs the positions.
#include <cstdint>
#include <cstring>
#include <type_traits>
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

// The values a layout pass depended on, word by word, to tell whether it must run again.
class LayoutInputs {
 public:
  // A plain value without padding bytes (floats, ints, enums, bools, vectors of floats).
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const size_t at = words_.size();
    words_.resize(at + (sizeof(T) + 3) / 4, 0);
    std::memcpy(&words_[at], &value, sizeof(T));
  }
  void Clear() { words_.clear(); }
  bool operator==(const LayoutInputs&) const = default;

 private:
  std::vector<uint32_t> words_;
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
  // Every setting the two steps above read (a group type with settings of its own adds them).
  virtual void AddSettings(LayoutInputs& out) const;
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
  void AddSettings(LayoutInputs& out) const override;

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
  void AddSettings(LayoutInputs& out) const override;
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

// Keeps one tree's layout current without redoing it every frame. It remembers the objects the
// last pass read or placed (groups and fitters, the groups' children, and the ancestors whose
// rects size them) with every value the pass depended on: their rects, the groups', elements'
// and fitters' settings, the texts and their font settings. Update runs the pass again only
// when the tree changed shape (GameObject::TreeVersion) or one of those values changed, so a
// rect or setting written directly is seen as well. A pass that moved anything is followed by
// one more on the next Update, as passes every frame would, until a pass changes nothing.
class LayoutTracker {
 public:
  // Runs the layout pass over `root` when anything it depends on changed; true when it ran.
  bool Update(engine::RectTransform& root);
  // The next Update runs the pass whatever changed.
  void Invalidate() { planned_ = false; }

 private:
  struct Node {
    engine::RectTransform* rect;
    const LayoutElement* element;
    const LayoutGroup* group;
    const ContentSizeFitter* fitter;
    const Text* text;
  };
  void Plan(engine::GameObject& root);
  void Record(LayoutInputs& out) const;

  std::vector<Node> nodes_;
  LayoutInputs recorded_, current_;
  uint64_t treeVersion_ = 0;
  bool planned_ = false;
  bool unsettled_ = false;
};

}  // namespace ui
