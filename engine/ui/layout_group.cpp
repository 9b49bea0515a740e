/*
 * Sizes and places the children of rows, columns and grids, one axis at a time (0 horizontal, 1
 * vertical). CalculateProps reports how much space a group needs on an axis, and SetLayout divides
 * the size it actually got among the children. Both take their children from LayoutChildren, which
 * fills a buffer shared by groups at the same depth. The horizontal axis must be settled before
 * the vertical one, because a grid without a fixed count derives its rows from its width.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

namespace engine {
namespace {

// One buffer per nesting depth: CalculateProps of a child group runs while its parent's
// list is still in use.
std::vector<RectTransform*>& Buffer(int depth) {
  static std::deque<std::vector<RectTransform*>> buffers;  // growing keeps references valid
  if (static_cast<int>(buffers.size()) <= depth) buffers.resize(depth + 1);
  return buffers[depth];
}

// Counts the object itself, so a root has depth 1. A nested group is always deeper than its parent
// and therefore gets another buffer.
int DepthOf(const GameObject* o) {
  int d = 0;
  for (; o; o = o->parent()) ++d;
  return d;
}

float SizeOnAxis(const RectTransform* rt, int axis) {
  const Rect r = rt->rect();
  return axis == 0 ? r.width : r.height;
}

}  // namespace

// The returned list lives in the shared buffer and is overwritten by the next call from a group at
// the same depth, so use it at once and do not keep it. Inactive, dying and layout-ignoring
// children are left out.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*>& out = Buffer(DepthOf(gameObject()));
  out.clear();
  for (GameObject* child : gameObject()->children()) {
    if (!child->activeSelf() || child->IsDestroying()) continue;
    RectTransform* rt = child->rectTransform();
    if (rt && !IgnoresLayout(rt)) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // The value encodes a 3x3 grid row by row: 5 gives column 2 and row 1, so 1 horizontally (right)
  // and 0.5 vertically (middle).
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// `requiredSpace` excludes the padding, which is added here. In a 300-wide group with 10 padding
// on each side, content 100 wide leaves a surplus of 180, so centred content starts at 10 + 90 =
// 100. Content that is too large gives a negative surplus and overflows according to the
// alignment.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
  const float required = requiredSpace + (axis == 0 ? padding.horizontal() : padding.vertical());
  const float surplus = SizeOnAxis(rectTransform(), axis) - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

LayoutProps HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child, int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutProps p;
  if (!control) {
    const Vec2 sd = child->sizeDelta();
    // A child whose size the group does not control keeps its own, so minimum and preferred are
    // the same and it cannot be squeezed.
    p.min = p.preferred = axis == 0 ? sd.x : sd.y;
  } else {
    p = GetLayoutProps(child, axis);
  }
  if (expand) p.flexible = std::max(p.flexible, 1.f);
  return p;
}

LayoutProps HorizontalOrVerticalLayoutGroup::CalculateProps(int axis) const {
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  // True when the axis runs across the group's direction, such as the width in a column. There the
  // largest child decides; along the direction the children add up.
  const bool alongOther = vertical_ != (axis == 1);
  LayoutProps total{pad, pad, 0};
  const auto& children = LayoutChildren();
  for (const RectTransform* child : children) {
    const LayoutProps c = ChildSizes(child, axis);
    if (alongOther) {
      total.min = std::max(total.min, c.min + pad);
      total.preferred = std::max(total.preferred, c.preferred + pad);
      total.flexible = std::max(total.flexible, c.flexible);
    } else {
      total.min += c.min + spacing;
      total.preferred += c.preferred + spacing;
      total.flexible += c.flexible;
    }
  }
  // The loop adds a gap after every child, one too many. Three children of 50 with spacing 10 and
  // padding 20 need 20 + 180 - 10 = 190.
  if (!alongOther && !children.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.preferred, total.min);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  RectTransform* self = rectTransform();
  if (!self) return;
  const float size = SizeOnAxis(self, axis);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool alongOther = vertical_ != (axis == 1);
  const float alignment = AlignmentOnAxis(axis);
  const LayoutProps total = alongOther ? LayoutProps{} : CalculateProps(axis);
  // CalculateProps above refills this same buffer, so the list is fetched after it.
  const auto& children = LayoutChildren();
  if (alongOther) {
    const float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
      const LayoutProps c = ChildSizes(child, axis);
      // With 180 inside the padding, a child with minimum 20 and preferred 100 gets 100, or the
      // full 180 if it is flexible. The minimum wins even when the group is smaller.
      const float required = std::clamp(inner, c.min, c.flexible > 0 ? std::max(size, c.min) : c.preferred);
      const float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        const Vec2 sd = child->sizeDelta();
        // The child keeps its size and is aligned within the slot it was given.
        const float offset = (required - (axis == 0 ? sd.x : sd.y)) * alignment;
        SetChildPositionAlongAxis(child, axis, start + offset);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding.left : padding.top;
  float flexibleMultiplier = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0) {
      // total.preferred already contains the padding and StartOffset adds it again, so it is taken
      // off here. With nothing flexible, the children move as one block.
      pos = StartOffset(axis, total.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
    } else {
      // A surplus of 100 over a flexible total of 2 gives 50 for each unit of flexibility.
      flexibleMultiplier = surplus / total.flexible;
    }
  }
  float minMaxLerp = 0;
  // Between minimum and preferred, all children grow in step: minimum 100, preferred 200 and size
  // 150 give 0.5, so each gets half of its own range. The test avoids a division by zero.
  if (total.min != total.preferred) minMaxLerp = Clamp01((size - total.min) / (total.preferred - total.min));
  for (RectTransform* child : children) {
    const LayoutProps c = ChildSizes(child, axis);
    float childSize = c.min + (c.preferred - c.min) * minMaxLerp;
    childSize += c.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      const Vec2 sd = child->sizeDelta();
      const float offset = (childSize - (axis == 0 ? sd.x : sd.y)) * alignment;
      SetChildPositionAlongAxis(child, axis, pos + offset);
    }
    pos += childSize + spacing;
  }
}

LayoutProps GridLayoutGroup::CalculateProps(int axis) const {
  const int count = static_cast<int>(LayoutChildren().size());
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
      // Division rounding up: 7 children in 3 rows need 3 columns.
      minColumns = preferredColumns = (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
      // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
      // 1.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float unit = cellSize.x + spacing.x;
    return {padding.horizontal() + unit * minColumns - spacing.x,
            padding.horizontal() + unit * std::max(minColumns, preferredColumns) - spacing.x, 0};
  }
  int rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    rows = (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
  } else {
    const float width = rectTransform()->rect().width;
    // One spacing is added because the last column has no gap after it: width 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps rounding errors from losing
    // a column that fits exactly.
    const int columns = std::max(
        1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    rows = (count + columns - 1) / columns;
  }
  const float h = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
  return {h, h, 0};
}

void GridLayoutGroup::SetLayout(int axis) {
  // Cells are placed once both axes' sizes are known.
  if (axis != 1) return;
  RectTransform* self = rectTransform();
  const auto& children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  if (!self || count == 0) return;
  const Rect r = self->rect();
  int columns = 1, rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    rows = (count + columns - 1) / columns;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = (count + rows - 1) / rows;
  } else {
    columns = cellSize.x + spacing.x <= 0
                  ? INT_MAX
                  : std::max(1, static_cast<int>(std::floor((r.width - padding.horizontal() + spacing.x + 0.001f) /
                                                            (cellSize.x + spacing.x))));
    rows = (count + columns - 1) / columns;
  }
  // Only occupied columns count for the alignment: 2 children in a 5-column grid are centred as a
  // block 2 wide.
  const int shownColumns = std::clamp(columns, 1, count);
  const int shownRows = std::clamp(rows, 1, (count + columns - 1) / columns);
  const float requiredX = shownColumns * cellSize.x + (shownColumns - 1) * spacing.x;
  const float requiredY = shownRows * cellSize.y + (shownRows - 1) * spacing.y;
  const float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
  for (int i = 0; i < count; ++i) {
    // Cells fill row by row: with 3 columns, child 4 goes to column 1 of row 1, counting from 0.
    const int x = i % columns, y = i / columns;
    SetChildAlongAxis(children[i], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
    SetChildAlongAxis(children[i], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

}  // namespace engine
