#pragma once
// A plain copy of a screen item's layout, so a pool can give every reused item the
// layout its first item had.
#include "engine/core/math.h"

namespace engine {
class RectTransform;
}

namespace RectTransformUtils {

struct MyRectTransform {
  engine::Vec2 anchoredPosition;
  engine::Vec2 sizeDelta;
  engine::Vec2 anchorMin;
  engine::Vec2 anchorMax;
  engine::Vec2 pivot;
  engine::Quaternion rotation;  // world rotation
  engine::Vec3 localScale;

  static MyRectTransform FromRectTransform(const engine::RectTransform& rect);
  // Sets anchored position, size delta, anchor min, anchor max, pivot, rotation and
  // local scale, in that order.
  void ApplyToRectTransform(engine::RectTransform& rect) const;
};

}  // namespace RectTransformUtils
