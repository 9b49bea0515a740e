/*
 * Reads a layout out of a RectTransform and writes it to the same or another one.
 */
#include "shell/motion/my_rect_transform.h"

#include "engine/core/rect_transform.h"

namespace RectTransformUtils {

// Holds values only, so later changes to the source do not reach the copy.
MyRectTransform MyRectTransform::FromRectTransform(const engine::RectTransform& rect) {
  MyRectTransform copy;
  copy.anchoredPosition = rect.anchoredPosition();
  copy.sizeDelta = rect.sizeDelta();
  copy.anchorMin = rect.anchorMin();
  copy.anchorMax = rect.anchorMax();
  copy.pivot = rect.pivot();
  copy.rotation = rect.rotation();
  copy.localScale = rect.localScale();
  return copy;
}

// The parent is not part of the copy: rotation is set in world terms, while the local scale still
// depends on the parent the item has now.
void MyRectTransform::ApplyToRectTransform(engine::RectTransform& rect) const {
  rect.SetAnchoredPosition(anchoredPosition);
  rect.SetSizeDelta(sizeDelta);
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetPivot(pivot);
  rect.SetRotation(rotation);
  rect.SetLocalScale(localScale);
}

}  // namespace RectTransformUtils
