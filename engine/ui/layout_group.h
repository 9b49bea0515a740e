#pragma once
// Layout groups place their active children (those not ignoring layout) inside their
// rect, less padding: in a row, in a column, or in a grid of fixed cells.
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/ui/layout_utility.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public LayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual LayoutProps CalculateProps(int axis) const = 0;

 protected:
  // Active children that take part in layout, in order (a reused buffer per depth).
  const std::vector<RectTransform*>& LayoutChildren() const;
  float AlignmentOnAxis(int axis) const;
  // Offset from the left/top edge for content of `requiredSpace` (padding excluded).
  float StartOffset(int axis, float requiredSpace) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = true, childForceExpandHeight = true;

  LayoutProps CalculateProps(int axis) const override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  LayoutProps ChildSizes(const RectTransform* child, int axis) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  LayoutProps CalculateProps(int axis) const override;
  void SetLayout(int axis) override;
};

}  // namespace engine
