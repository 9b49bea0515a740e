/*
 * Turns anchors, pivot, sizeDelta and anchoredPosition into a rect around the pivot and a local
 * position, computed on demand and cached together. A setter given the value already held returns
 * early and keeps the caches; otherwise it calls Invalidate. The next read goes through Update2D,
 * which asks the parent for its rect and so can work up a chain of RectTransforms.
 */
#include "engine/core/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"

namespace engine {

void RectTransform::SetAnchorMin(Vec2 v) {
  if (anchorMin_ == v) return;
  anchorMin_ = v;
  Invalidate();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  if (anchorMax_ == v) return;
  anchorMax_ = v;
  Invalidate();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (anchorMin_ == min && anchorMax_ == max) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Invalidate();
}

void RectTransform::SetPivot(Vec2 v) {
  if (pivot_ == v) return;
  pivot_ = v;
  Invalidate();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  if (sizeDelta_ == v) return;
  sizeDelta_ = v;
  Invalidate();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  if (anchoredPosition_ == v) return;
  anchoredPosition_ = v;
  Invalidate();
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, sizeDelta
// 100 and anchoredPosition 0, the offsets are -50 and 50; setting -30 gives d = 20, sizeDelta 80
// and anchoredPosition 10, so offsetMax is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  if (d == Vec2::zero()) return;
  sizeDelta_ -= d;
  anchoredPosition_ += Vec2::Scale(d, Vec2::one() - pivot_);
  Invalidate();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  if (d == Vec2::zero()) return;
  sizeDelta_ += d;
  anchoredPosition_ += Vec2::Scale(d, pivot_);
  Invalidate();
}

// Only sizeDelta is stored, so with spread anchors a later parent resize changes the length again.
// Under a parent 400 wide with anchors 0 to 1, a size of 300 stores -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 parentSize = ParentRect().size();
  Vec2 sd = sizeDelta_;
  if (axis == Axis::Horizontal)
    sd.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  else
    sd.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(sd);
}

void RectTransform::Stretch() {
  anchorMin_ = Vec2::zero();
  anchorMax_ = Vec2::one();
  sizeDelta_ = Vec2::zero();
  anchoredPosition_ = Vec2::zero();
  Invalidate();
}

void RectTransform::SetExtendsIntoSafeArea(bool v) {
  if (extendsIntoSafeArea_ == v) return;
  extendsIntoSafeArea_ = v;
  Invalidate();
}

Rect RectTransform::ParentRect() const {
  GameObject* p = gameObject()->parent();
  if (!p) return {};
  auto* prt = p->rectTransform();
  if (!prt) return {};
  Rect r = prt->rect();
  const float scale = prt->lossyScale().x;
  // The insets are screen pixels, so they are divided by the parent's scale to reach its local
  // units; the test also keeps a zero scale from dividing.
  if (!extendsIntoSafeArea_ || !(scale > 0)) return r;
  const ScreenInsets& in = Screen::safeArea;
  return Rect::MinMax(r.xMin() - in.left / scale, r.yMin() - in.bottom / scale, r.xMax() + in.right / scale,
                      r.yMax() + in.top / scale);
}

// For a parent spanning x -200 to 200, anchors 0.25 to 0.75, pivot 0 and sizeDelta 20, the width
// is 400 * 0.5 + 20 = 220 and the reference point is -200 + 400 * 0.25 = -100.
void RectTransform::Update2D() const {
  if (rectValid_) return;
  Rect pr = ParentRect();
  Vec2 size = Vec2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  rect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  Vec2 anchorRef = pr.min() + Vec2::Scale(pr.size(), anchorMin_ + Vec2::Scale(anchorMax_ - anchorMin_, pivot_));
  local2D_ = anchorRef + anchoredPosition_;
  rectValid_ = true;
}

Rect RectTransform::rect() const {
  Update2D();
  return rect_;
}

Vec3 RectTransform::localPosition() const {
  Update2D();
  return {local2D_.x, local2D_.y, localPosition_.z};
}

// Inverse of the position step in Update2D: x and y are kept as an offset from the anchor
// reference point, so they follow later anchor or parent changes, while z is stored directly.
void RectTransform::SetLocalPosition(Vec3 p) {
  Rect pr = ParentRect();
  Vec2 anchorRef = pr.min() + Vec2::Scale(pr.size(), anchorMin_ + Vec2::Scale(anchorMax_ - anchorMin_, pivot_));
  Vec2 ap = p.xy() - anchorRef;
  if (ap == anchoredPosition_ && p.z == localPosition_.z) return;
  anchoredPosition_ = ap;
  localPosition_.z = p.z;
  Invalidate();
}

Mat4 RectTransform::LocalMatrix() const { return Mat4::TRS(localPosition(), localRotation(), localScale()); }

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  const Mat4& m = localToWorldMatrix();
  return {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
          m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::worldRect() const {
  auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace engine
