#pragma once
// Graphic: a drawable screen item under a canvas (Image, Text). It is a raycast target
// over its rect, and every change of its look marks the frame dirty.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/raycast.h"
#include "engine/render/rgba.h"

namespace engine {

class Renderer;
class Camera;
struct CanvasItem;

// Where one item lands on screen: its rect corners in renderer pixels (origin top-left).
struct ScreenQuad {
  float x = 0, y = 0, w = 0, h = 0;  // the unrotated rect
  float angle = 0;                   // degrees clockwise about the rect's centre
  float pixelsPerUnit = 1;           // screen pixels per local unit of the item
};

struct DrawContext {
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;  // for world-space canvases
  float alpha = 1;           // CanvasGroup alpha above the item
  bool worldSpace = false;
  int screenHeight = 0;
};

Rgba ToRgba(const Color& c, float alphaMultiplier = 1);
// The screen placement of a RectTransform's rect (or of `localRect` in its space).
ScreenQuad ProjectRect(const RectTransform* rt, const DrawContext& ctx);
ScreenQuad ProjectLocalRect(const Transform* t, const Rect& localRect, const DrawContext& ctx);

class Graphic : public Component, public IRaycastTarget {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& c);
  // The alpha of the item's canvas renderer, applied on top of the colour.
  float canvasAlpha() const { return canvasAlpha_; }
  void SetCanvasAlpha(float a);
  // Multiplies the colour when drawn (a button's colour tint).
  const Color& tint() const { return tint_; }
  void SetTint(const Color& c);
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  bool raycastTarget() const override { return raycastTarget_; }
  bool HitTest(Vec2 worldPoint) const override;

  virtual void Draw(const DrawContext& ctx) = 0;
  // The enabled graphic on `obj` (one per object), without a scan of its components.
  static Graphic* On(const GameObject* obj);

  ~Graphic() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  float drawAlpha(const DrawContext& ctx) const { return ctx.alpha * canvasAlpha_; }
  // The scale of this item and its parents below the canvas while it is changing (a
  // pop-in), else 1: art and text are then made at their resting size and scaled, and
  // made at the size shown once the scale has held still for a moment.
  float AnimatedScale(const DrawContext& ctx);
  // The colour as drawn: colour × tint, alpha × canvas alpha × group alpha.
  Rgba DrawColor(const Color& base, const DrawContext& ctx) const;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  float canvasAlpha_ = 1;
  bool raycastTarget_ = true;
  float lastScale_ = 1;
  int scaleSettling_ = 0;  // draws left until a changed scale counts as settled
};

}  // namespace engine
