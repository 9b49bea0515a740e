#pragma once
// The layout pass shared by layout groups and content size fitters. Each frame (and on
// LayoutRebuilder::ForceRebuildLayoutImmediate) the controllers run top-down, first
// along the horizontal axis and then the vertical one, since a text's preferred height
// depends on the width it was given. Sizes are only written when they change, so a
// settled layout costs no redraw.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

struct LayoutProps {
  float min = 0, preferred = 0, flexible = 0;
};

// axis: 0 horizontal, 1 vertical.
LayoutProps GetLayoutProps(const RectTransform* rt, int axis);
bool IgnoresLayout(const RectTransform* rt);
// Places `child` at `pos` from the parent's left (axis 0) or top (axis 1) edge with `size`.
void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos);

class LayoutController : public Component {
 public:
  virtual void SetLayout(int axis) = 0;
  // A self-controller (a fitter) runs before a group on the same object.
  virtual bool isSelfController() const { return false; }
  ~LayoutController() override;
  void OnEnable() override;
  void OnDisable() override;
};

namespace LayoutSystem {
// Runs every enabled controller (the render hook calls it before drawing).
void Update();
// Runs the controllers at or under `root` now.
void RebuildUnder(const RectTransform* root);
}  // namespace LayoutSystem

}  // namespace engine
