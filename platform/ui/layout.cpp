/*
 * Computes sizes and positions for layout groups and size fitters, one axis at a time. For each
 * axis a walk from the leaves up gathers the minimum, preferred and flexible sizes, then a walk
 * from the root down sets the rects; the totals a group stores in the first walk feed the second.
 * Width is finished before height starts. LayoutTracker sits on top: it records the values layout
 * depends on and runs the rebuild only when they differ from the last record or the last rebuild
 * still moved something.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/detail.h"

namespace ui {

using detail::Axis;
using detail::AxisRef;
using engine::RectTransform;

namespace {

bool IgnoresLayout(const engine::GameObject& g) {
  const LayoutElement* e = detail::Enabled<LayoutElement>(g);
  return e && e->ignoreLayout;
}

}  // namespace

// Starts from the group's totals or, without a group, the text's measure; a LayoutElement then
// overrides each value it sets to zero or more, negative meaning unset. For a group the totals
// must already be calculated for this axis. Preferred never ends below min: min 50 with preferred
// 30 gives 50.
LayoutSizes GetLayoutSizes(const RectTransform& rect, int axis) {
  const engine::GameObject& g = rect.gameObject();
  LayoutSizes s;
  if (const LayoutGroup* group = detail::Enabled<LayoutGroup>(g)) s = group->totals(axis);
  else if (const Text* text = detail::Enabled<Text>(g)) s.preferred = axis == 0 ? text->preferredWidth() : text->preferredHeight();
  if (const LayoutElement* e = detail::Enabled<LayoutElement>(g)) {
    const float min = axis == 0 ? e->minWidth : e->minHeight;
    const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
    const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (min >= 0) s.min = min;
    if (preferred >= 0) s.preferred = preferred;
    if (flexible >= 0) s.flexible = flexible;
  }
  s.flexible = std::max(0.0f, s.flexible);
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

// ---- LayoutGroup ----------------------------------------------------------------------------

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (auto& child : gameObject().children()) {
    // Children skipped here take no slot and no spacing, so the rest close up.
    if (!child->activeInHierarchy() || child->IsDestroyPending() || IgnoresLayout(*child)) continue;
    if (RectTransform* r = child->rectTransform()) out.push_back(r);
  }
  return out;
}

// Reads the alignment as a 3 by 3 grid, row by row, and returns 0, 0.5 or 1 from left or top.
// Value 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Distance from the left or top edge to the content. With 300 available, padding 10 left and 20
// right, content 170 and centre alignment, the slack is 100 and the start 10 + 50 = 60. Content
// that is too large makes the slack negative, so it overflows according to the alignment.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = Axis(rectTransform()->rect().Size(), axis);
  return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

// LayoutTracker compares what is added here; a setting left out could change without causing a
// rebuild.
void LayoutGroup::AddSettings(LayoutInputs& out) const {
  out.Add(padding);
  out.Add(childAlignment);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
  totals_[axis == 0 ? 0 : 1] = {min, std::max(min, preferred), flexible};
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  // Axis 0 measures from the parent's left edge, axis 1 from its top edge.
  const float anchor = axis == 0 ? 0.0f : 1.0f;
  // Both anchors meet at one point, which makes sizeDelta the actual size.
  AxisRef(child.anchorMin, axis) = anchor;
  AxisRef(child.anchorMax, axis) = anchor;
  AxisRef(child.sizeDelta, axis) = size;
  const float pivot = Axis(child.pivot, axis);
  // The position is that of the pivot, and y grows upwards, hence the minus signs. For pos 10,
  // size 40 and pivot 0.25, x is 10 + 10 = 20 and y is -10 - 30 = -40.
  AxisRef(child.anchoredPosition, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
}

// ---- HorizontalOrVerticalLayoutGroup --------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::AddSettings(LayoutInputs& out) const {
  LayoutGroup::AddSettings(out);
  out.Add(spacing);
  out.Add(childControlWidth);
  out.Add(childControlHeight);
  out.Add(childForceExpandWidth);
  out.Add(childForceExpandHeight);
}

// The sizes of the child's slot, not always of the child: an uncontrolled child reports its
// present size as both min and preferred. Force-expand raises flexible to at least 1, so the slot
// can grow while such a child keeps its size.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  if (control) {
    s = GetLayoutSizes(child, axis);
  } else {
    s.min = s.preferred = Axis(child.sizeDelta, axis);
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  const bool across = vertical_ != (axis == 1);  // this axis runs across the children's line
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  const auto children = LayoutChildren();
  for (RectTransform* child : children) {
    const LayoutSizes s = ChildSizes(*child, axis);
    // Across the line the largest child decides; along it the children add up.
    if (across) {
      totalMin = std::max(totalMin, s.min + pad);
      totalPreferred = std::max(totalPreferred, s.preferred + pad);
      totalFlexible = std::max(totalFlexible, s.flexible);
    } else {
      totalMin += s.min + spacing;
      totalPreferred += s.preferred + spacing;
      totalFlexible += s.flexible;
    }
  }
  // Each child added one spacing, but there is one gap fewer than children. Padding 20, spacing 5
  // and children of 30 and 40 give 95. With no children only the padding remains.
  if (!across && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const float size = Axis(rectTransform()->rect().Size(), axis);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool across = vertical_ != (axis == 1);
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  const auto children = LayoutChildren();

  if (across) {
    const float inner = size - pad;
    for (RectTransform* child : children) {
      const LayoutSizes s = ChildSizes(*child, axis);
      // With size 200, padding 20, min 50 and preferred 80, a rigid child gets 80 and a flexible
      // one 180. Min wins over a smaller inner space. The upper bound is never below min, as
      // std::clamp requires.
      const float space = std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : s.preferred);
      const float start = StartOffset(axis, space);
      if (control) {
        SetChildAlongAxis(*child, axis, start, space);
      } else {
        const float own = Axis(child->sizeDelta, axis);
        SetChildAlongAxis(*child, axis, start + (space - own) * alignment, own);
      }
    }
    return;
  }

  const LayoutSizes& t = totals(axis);
  float pos = axis == 0 ? padding.left : padding.top;
  float flexibleMultiplier = 0;
  const float surplus = size - t.preferred;
  if (surplus > 0) {
    // Space beyond the preferred total either shifts the whole line by the alignment or is shared
    // by flexible weight: 100 over weights 1 and 3 gives 25 and 75. The padding is taken off
    // because StartOffset adds it again.
    if (t.flexible == 0) pos = StartOffset(axis, t.preferred - pad);
    else flexibleMultiplier = surplus / t.flexible;
  }
  // Below the preferred total all children shrink in step: size 150 between min 100 and preferred
  // 200 gives 0.5, so each is halfway between its own two sizes. The test for equal totals avoids
  // dividing by zero.
  const float minMaxLerp = t.min != t.preferred ? engine::Clamp01((size - t.min) / (t.preferred - t.min)) : 0.0f;
  for (RectTransform* child : children) {
    const LayoutSizes s = ChildSizes(*child, axis);
    const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const float own = Axis(child->sizeDelta, axis);
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment, own);
    }
    pos += childSize + spacing;
  }
}

// ---- GridLayoutGroup ------------------------------------------------------------------------

namespace {
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
int FitCount(float available, float cell, float space) {
  if (cell + space <= 0) return INT_MAX;
  // n cells have n - 1 gaps, so one more gap is added before dividing: 320 with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit from rounding down to 2,
  // and at least one cell is always counted.
  return std::max(1, static_cast<int>(std::floor((available + space + 0.001f) / (cell + space))));
}
}  // namespace

void GridLayoutGroup::AddSettings(LayoutInputs& out) const {
  LayoutGroup::AddSettings(out);
  out.Add(cellSize);
  out.Add(spacing);
  out.Add(startCorner);
  out.Add(startAxis);
  out.Add(constraint);
  out.Add(constraintCount);
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  const int count = static_cast<int>(LayoutChildren().size());
  const int fixed = std::max(1, constraintCount);
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
      minColumns = preferredColumns = CeilDiv(count, fixed);
    } else {
      // Aims at a roughly square grid: 10 children prefer 4 columns.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto width = [&](int columns) {
      return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    };
    SetTotals(0, width(minColumns), width(preferredColumns), 0);
    return;
  }
  int rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    rows = CeilDiv(count, fixed);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = fixed;
  } else {
    // Reads the width set by the horizontal pass, so this needs that pass to be complete.
    const float width = rectTransform()->rect().width - padding.horizontal();
    rows = CeilDiv(count, FitCount(width, cellSize.x, spacing.x));
  }
  const float height = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
  SetTotals(1, height, height, 0);
}

void GridLayoutGroup::SetLayout(int axis) {
  // Both coordinates depend on the final width, so cells are placed in the vertical pass.
  if (axis == 0) return;
  const auto children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const engine::Vector2 size = rectTransform()->rect().Size();
  const int fixed = std::max(1, constraintCount);
  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = fixed;
    cellsY = CeilDiv(count, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = fixed;
    cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = FitCount(size.x - padding.horizontal(), cellSize.x, spacing.x);
    cellsY = FitCount(size.y - padding.vertical(), cellSize.y, spacing.y);
  }
  const bool rowsFirst = startAxis == Axis::Horizontal;
  const int perLine = std::max(1, rowsFirst ? cellsX : cellsY);
  int actualX, actualY;
  // Alignment should use the cells occupied, not the room available: 5 children with room for 4
  // columns and 3 rows, filled by rows, occupy 4 by 2.
  if (rowsFirst) {
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perLine));
  } else {
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perLine));
  }
  const float requiredX = static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x;
  const float requiredY = static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
  const float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
  const int corner = static_cast<int>(startCorner);
  for (int i = 0; i < count; ++i) {
    int x = rowsFirst ? i % perLine : i / perLine;
    int y = rowsFirst ? i / perLine : i % perLine;
    // An odd corner value mirrors the columns and a value of 2 or 3 the rows: in 4 columns, column
    // 0 becomes 3.
    if (corner % 2 == 1) x = actualX - 1 - x;
    if (corner / 2 == 1) y = actualY - 1 - y;
    RectTransform& child = *children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, startX + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(child, 1, startY + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

// ---- ContentSizeFitter ----------------------------------------------------------------------

void ContentSizeFitter::SetLayout(int axis) {
  const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  RectTransform* r = rectTransform();
  if (fit == FitMode::Unconstrained || !r) return;
  const LayoutSizes s = GetLayoutSizes(*r, axis);
  r->SetSizeWithCurrentAnchors(axis == 0, fit == FitMode::MinSize ? s.min : s.preferred);
}

// ---- LayoutRebuilder ------------------------------------------------------------------------

namespace {

bool Skipped(const engine::GameObject& g) { return !g.activeInHierarchy() || g.IsDestroyPending(); }

void CalculateInputs(engine::GameObject& g, int axis) {
  if (Skipped(g)) return;
  // Children go first, since a group's totals are built from those of the groups inside it.
  for (size_t i = 0; i < g.children().size(); ++i) CalculateInputs(*g.children()[i], axis);
  if (LayoutGroup* group = detail::Enabled<LayoutGroup>(g)) group->CalculateLayoutInput(axis);
}

void ApplyLayout(engine::GameObject& g, int axis) {
  if (Skipped(g)) return;
  // The fitter goes before the group on the same object, because the group divides up the size the
  // fitter sets.
  if (ContentSizeFitter* fitter = detail::Enabled<ContentSizeFitter>(g)) fitter->SetLayout(axis);
  if (LayoutGroup* group = detail::Enabled<LayoutGroup>(g)) group->SetLayout(axis);
  for (size_t i = 0; i < g.children().size(); ++i) ApplyLayout(*g.children()[i], axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& root) {
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(root.gameObject(), axis);
    ApplyLayout(root.gameObject(), axis);
  }
}

// ---- LayoutTracker --------------------------------------------------------------------------

bool LayoutTracker::Update(RectTransform& root) {
  const uint64_t version = root.gameObject().TreeVersion();
  // The nodes hold raw pointers, so a changed tree must be planned again before Record reads
  // through them.
  if (!planned_ || version != treeVersion_) {
    Plan(root.gameObject());
    treeVersion_ = version;
    planned_ = true;
    Record(current_);
  } else {
    Record(current_);
    if (!unsettled_ && current_ == recorded_) return false;
  }
  LayoutRebuilder::ForceRebuild(root);
  Record(recorded_);
  // The layout writes some of the values it is judged by. If this rebuild changed any, the next
  // Update rebuilds again, until a pass changes nothing. Nested layouts can need this: a grid sets
  // its cells' widths only in the vertical pass, after the groups inside them were laid out
  // horizontally.
  unsettled_ = !(recorded_ == current_);
  return true;
}

// Collects the objects whose values can affect a layout: each group or fitter, its ancestors up to
// the root, and the children a group may place. Objects outside these are not watched. The flag in
// the path keeps an ancestor shared by several groups from being added twice.
void LayoutTracker::Plan(engine::GameObject& root) {
  nodes_.clear();
  // The path from the root to the object visited, each with whether it is a node already.
  std::vector<std::pair<engine::GameObject*, bool>> path;
  auto add = [this](engine::GameObject& g) {
    if (RectTransform* r = g.rectTransform())
      nodes_.push_back({r, detail::Enabled<LayoutElement>(g), detail::Enabled<LayoutGroup>(g),
                        detail::Enabled<ContentSizeFitter>(g), detail::Enabled<Text>(g)});
  };
  auto visit = [&](auto& self, engine::GameObject& g, bool isNode) -> void {
    if (Skipped(g)) return;
    path.emplace_back(&g, isNode);
    const bool group = detail::Enabled<LayoutGroup>(g) != nullptr;
    if (group || detail::Enabled<ContentSizeFitter>(g)) {
      // Its rect's size comes down from the root through every ancestor.
      for (auto& [object, added] : path)
        if (!added) {
          add(*object);
          added = true;
        }
    }
    for (size_t i = 0; i < g.children().size(); ++i) {
      engine::GameObject& child = *g.children()[i];
      // Every child a group may place, ignored ones too: ignoreLayout can change.
      const bool placed = group && !Skipped(child);
      if (placed) add(child);
      // A placed child is already a node, so it must not be added again if it is a group or fitter
      // itself.
      self(self, child, placed);
    }
    path.pop_back();
  };
  visit(visit, root, false);
}

// Writes the values as one flat list in node order. Two lists are comparable because the nodes and
// their components stay fixed between plans. A field that starts to affect layout must be added
// here, or changing it will not trigger a rebuild.
void LayoutTracker::Record(LayoutInputs& out) const {
  out.Clear();
  out.Add(Text::MeasureVersion());
  for (const Node& n : nodes_) {
    const RectTransform& r = *n.rect;
    out.Add(r.anchorMin);
    out.Add(r.anchorMax);
    out.Add(r.pivot);
    out.Add(r.anchoredPosition);
    out.Add(r.sizeDelta);
    if (const LayoutElement* e = n.element) {
      out.Add(e->ignoreLayout);
      out.Add(e->minWidth);
      out.Add(e->minHeight);
      out.Add(e->preferredWidth);
      out.Add(e->preferredHeight);
      out.Add(e->flexibleWidth);
      out.Add(e->flexibleHeight);
    }
    if (n.group) n.group->AddSettings(out);
    if (const ContentSizeFitter* f = n.fitter) {
      out.Add(f->horizontalFit);
      out.Add(f->verticalFit);
    }
    if (const Text* t = n.text) {
      out.Add(t->textVersion());
      out.Add(t->fontSize);
      out.Add(t->wrap);
      out.Add(t->bold);
      out.Add(t->richText);
    }
  }
}

}  // namespace ui
