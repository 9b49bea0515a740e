/*
 * Projects item rects from local space to renderer pixels and combines colour, tint and alpha for
 * drawing, marking the frame dirty when a look value really changes. Enabled graphics register in
 * one static map keyed by game object, which On reads, so enabling, disabling and destruction must
 * keep it in step. AnimatedScale keeps state between draws to tell a moving scale from a settled
 * one.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/dirty.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace engine {

Rgba ToRgba(const Color& c, float alphaMultiplier) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alphaMultiplier)};
}

ScreenQuad ProjectLocalRect(const Transform* t, const Rect& r, const DrawContext& ctx) {
  // Corners: bottom-left, top-left, top-right.
  Vec3 corners[3] = {t->TransformPoint({r.x, r.y, 0}), t->TransformPoint({r.x, r.yMax(), 0}),
                     t->TransformPoint({r.xMax(), r.yMax(), 0})};
  Vec2 s[3];
  for (int k = 0; k < 3; ++k) {
    Vec2 p = ctx.worldSpace && ctx.camera ? ctx.camera->WorldToScreenPoint(corners[k]) : corners[k].xy();
    s[k] = {p.x, static_cast<float>(ctx.screenHeight) - p.y};
  }
  const Vec2 right = s[2] - s[1], up = s[1] - s[0];
  ScreenQuad q;
  q.w = right.magnitude();
  q.h = up.magnitude();
  const Vec2 centre = (s[0] + s[2]) * 0.5f;
  q.x = centre.x - q.w / 2;
  q.y = centre.y - q.h / 2;
  // With y pointing down, a positive atan2 is a clockwise turn. An edge that is level within 1e-4
  // gives exactly 0, so rounding noise does not tilt an upright item.
  q.angle = std::fabs(right.y) < 1e-4f && right.x >= 0 ? 0.f
                                                         : std::atan2(right.y, right.x) * 180.f / static_cast<float>(M_PI);
  q.pixelsPerUnit = r.width > 0 ? q.w / r.width : (r.height > 0 ? q.h / r.height : 1.f);
  return q;
}

ScreenQuad ProjectRect(const RectTransform* rt, const DrawContext& ctx) { return ProjectLocalRect(rt, rt->rect(), ctx); }

void Graphic::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  MarkDirty();
}

void Graphic::SetTint(const Color& c) {
  if (c == tint_) return;
  tint_ = c;
  MarkDirty();
}

Rgba Graphic::DrawColor(const Color& base, const DrawContext& ctx) const {
  return ToRgba({base.r * tint_.r, base.g * tint_.g, base.b * tint_.b, base.a * tint_.a}, drawAlpha(ctx));
}

void Graphic::SetCanvasAlpha(float a) {
  if (a == canvasAlpha_) return;
  canvasAlpha_ = a;
  MarkDirty();
}

float Graphic::AnimatedScale(const DrawContext& ctx) {
  if (ctx.worldSpace) return 1;
  // The product of the scales below the topmost canvas (whose own scale is the screen's).
  float scale = 1, product = 1;
  // A canvas met on the way up overwrites scale with the product so far, so the topmost one wins
  // and its own scale stays out. An item at 1 in a panel at 0.5 under a canvas at 2 gives 0.5.
  for (const GameObject* o = gameObject(); o; o = o->parent()) {
    if (detail::World::TraitsOf(o) & detail::kTraitCanvas) scale = product;
    product *= o->transform()->localScale().x;
  }
  if (scale != lastScale_) {
    lastScale_ = scale;
    // A change restarts the count; after it, 19 unchanged draws still return the real scale and
    // the 20th returns 1.
    scaleSettling_ = 20;
  } else if (scaleSettling_ > 0) {
    --scaleSettling_;
  }
  return scaleSettling_ > 0 && scale > 0.01f ? scale : 1.f;
}

bool Graphic::HitTest(Vec2 worldPoint) const { return RectContainsWorldPoint(rectTransform(), worldPoint); }

namespace {
std::unordered_map<const GameObject*, Graphic*>& Enabled() {
  static std::unordered_map<const GameObject*, Graphic*> map;
  return map;
}
}  // namespace

Graphic* Graphic::On(const GameObject* obj) {
  auto& map = Enabled();
  auto it = map.find(obj);
  return it == map.end() ? nullptr : it->second;
}

void Graphic::OnEnable() {
  Enabled()[gameObject()] = this;
  MarkDirty();
}

void Graphic::OnDisable() {
  auto& map = Enabled();
  // A second graphic enabled later on the same object has replaced this entry, so only a matching
  // pointer may be erased.
  if (auto it = map.find(gameObject()); it != map.end() && it->second == this) map.erase(it);
  MarkDirty();
}

// Covers destruction without OnDisable, which would leave On returning a dangling pointer.
Graphic::~Graphic() {
  auto& map = Enabled();
  if (auto it = map.find(gameObject()); it != map.end() && it->second == this) map.erase(it);
}

}  // namespace engine
