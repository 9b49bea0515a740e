/*
 * Resizes an object's own rect, one axis per call, to the minimum or preferred size its content
 * reports.
 */
#include "engine/ui/content_size_fitter.h"

#include <cmath>

#include "engine/core/rect_transform.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
  const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  RectTransform* rt = rectTransform();
  if (mode == FitMode::Unconstrained || !rt) return;
  const LayoutProps p = GetLayoutProps(rt, axis);
  const float size = mode == FitMode::MinSize ? p.min : p.preferred;
  const Rect r = rt->rect();
  // Differences up to 0.0001 count as equal, so a settled rect is not written again.
  if (std::fabs((axis == 0 ? r.width : r.height) - size) > 1e-4f)
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
