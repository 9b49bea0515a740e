#pragma once
// RectTransform: the Transform of a screen item. Its rectangle is placed relative to
// the parent's rectangle by anchors (fractions of the parent rect), a pivot (fraction
// of its own rect), sizeDelta (size beyond the anchored span) and anchoredPosition
// (pivot offset from the anchor reference point). Units are the parent's local units
// (screen pixels under a screen-space canvas before the canvas scale). A parent that
// is not a RectTransform counts as a zero-sized rect at its origin.
#include <array>

#include "engine/core/transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 v);  // keeps anchoredPosition (the rect moves around the pivot)
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v);
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 v);
  // Lower-left / upper-right corner offsets from the anchors.
  Vec2 offsetMin() const { return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_); }
  void SetOffsetMin(Vec2 v);
  Vec2 offsetMax() const { return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2::one() - pivot_); }
  void SetOffsetMax(Vec2 v);
  // Makes the rect `size` long on `axis` whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Fills the parent: anchors 0..1, zero offsets.
  void Stretch();
  // For a child of a screen canvas: its anchors also reach under the safe-area insets,
  // so a background or a dialog's dimming covers the notch's bands too.
  bool extendsIntoSafeArea() const { return extendsIntoSafeArea_; }
  void SetExtendsIntoSafeArea(bool v);

  // The rect in local space, relative to the pivot.
  Rect rect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the world corners.
  Rect worldRect() const;

  Vec3 localPosition() const override;
  void SetLocalPosition(Vec3 p) override;

 protected:
  Mat4 LocalMatrix() const override;
  bool OnInvalidate() override {
    bool was = rectValid_;
    rectValid_ = false;
    return was;
  }

 private:
  Rect ParentRect() const;
  void Update2D() const;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchoredPosition_;
  mutable Rect rect_;
  mutable Vec2 local2D_;
  mutable bool rectValid_ = false;
  bool extendsIntoSafeArea_ = false;
};

}  // namespace engine
