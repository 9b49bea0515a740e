#pragma once
// Image: a sprite (or a plain colour when it has none) filling its rect, as is, nine-sliced
// or partly filled (progress bars, radial countdowns).
#include "engine/render/renderer.h"
#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  using FillMethod = engine::FillMethod;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 top.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(const Sprite& s);
  Type type() const { return type_; }
  void SetType(Type t);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v);
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float v);
  // Shows only the circle (ellipse) inscribed in the rect: a square photo in a round frame.
  bool clipToCircle() const { return clipToCircle_; }
  void SetClipToCircle(bool v);
  // Sizes the rect to the sprite's pixels.
  void SetNativeSize();

  void Draw(const DrawContext& ctx) override;

 private:
  Sprite sprite_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool clipToCircle_ = false;
  float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace engine
