/*
 * Holds an image's display settings and turns them into one renderer call. The setters return
 * early on an unchanged value, so only a real change marks the frame dirty. Draw takes the rect,
 * shrinks it to the sprite's aspect if asked, projects it to the screen and copies the fill and
 * slice settings into an ImageDraw.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/dirty.h"
#include "engine/core/rect_transform.h"

namespace engine {

void Image::SetSprite(const Sprite& s) {
  if (s == sprite_) return;
  sprite_ = s;
  MarkDirty();
}

void Image::SetType(Type t) {
  if (t == type_) return;
  type_ = t;
  MarkDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamping first lets an over-range value compare equal: 1.5 on a full image changes nothing.
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  MarkDirty();
}

void Image::SetFillMethod(FillMethod m) {
  if (m == fillMethod_) return;
  fillMethod_ = m;
  MarkDirty();
}

void Image::SetFillOrigin(int origin) {
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  MarkDirty();
}

void Image::SetFillClockwise(bool v) {
  if (v == fillClockwise_) return;
  fillClockwise_ = v;
  MarkDirty();
}

void Image::SetClipToCircle(bool v) {
  if (v == clipToCircle_) return;
  clipToCircle_ = v;
  MarkDirty();
}

void Image::SetPreserveAspect(bool v) {
  if (v == preserveAspect_) return;
  preserveAspect_ = v;
  MarkDirty();
}

void Image::SetPixelsPerUnitMultiplier(float v) {
  // Draw divides by this value, so zero and negatives are ignored and the old one stays.
  if (v == pixelsPerUnitMultiplier_ || v <= 0) return;
  pixelsPerUnitMultiplier_ = v;
  MarkDirty();
}

void Image::SetNativeSize() {
  if (RectTransform* rt = rectTransform(); rt && sprite_.valid()) {
    rt->SetSizeDelta({sprite_.width(), sprite_.height()});
  }
}

void Image::Draw(const DrawContext& ctx) {
  const float alpha = drawAlpha(ctx);
  if (alpha <= 0 || color().a <= 0 || sprite_.missing()) return;
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  if (r.width <= 0 || r.height <= 0) return;
  if (preserveAspect_ && sprite_.valid() && type_ != Type::Sliced && sprite_.height() > 0) {
    const float aspect = sprite_.width() / sprite_.height();
    // The rect is wider than the sprite, so height is kept and the spare width is split by the
    // pivot. A 100x100 sprite in a 300x100 rect gets w = 100, and pivot x 0.5 moves x by 100.
    if (r.width / r.height > aspect) {
      const float w = r.height * aspect;
      r.x += (r.width - w) * rt->pivot().x;
      r.width = w;
    } else {
      const float h = r.width / aspect;
      r.y += (r.height - h) * rt->pivot().y;
      r.height = h;
    }
  }
  const ScreenQuad q = ProjectLocalRect(rt, r, ctx);
  ImageDraw d;
  d.rect = {q.x, q.y, q.w, q.h};
  d.angle = q.angle;
  d.color = DrawColor(color(), ctx);
  d.mode = type_ == Type::Sliced ? DrawMode::Sliced : type_ == Type::Filled ? DrawMode::Filled : DrawMode::Simple;
  d.fillMethod = fillMethod_;
  d.fillOrigin = fillOrigin_;
  d.fillAmount = fillAmount_;
  d.fillClockwise = fillClockwise_;
  d.sliceScale = q.pixelsPerUnit / pixelsPerUnitMultiplier_;
  d.clipToEllipse = clipToCircle_;
  ctx.renderer->DrawImage(sprite_, d);
}

}  // namespace engine
