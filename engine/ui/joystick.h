#pragma once
// On-screen joystick: pressing and dragging inside its rect moves the handle within the
// background's radius and reads as Horizontal / Vertical values in [-1, 1] (the vector
// never longer than 1); releasing returns both to 0. While no finger holds it, the
// arrow keys and WASD drive the same axes (and the handle), so desktop play needs no
// extra path.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/input/raycast.h"

namespace engine {

class RectTransform;

class Joystick : public Component,
                 public IRaycastTarget,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
 public:
  // The circle the handle moves in; its half-size is full deflection. Defaults to the
  // joystick's own rect. The handle is a child of it anchored at its centre.
  Ref<RectTransform> background;
  Ref<RectTransform> handle;
  float handleRange = 1;  // how far the handle travels, in background radii
  float deadZone = 0;     // shorter deflections read as 0
  bool keyboardFallback = true;

  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  Vec2 Direction() const;
  bool isHeld() const { return pointerId_.has_value(); }

  bool raycastTarget() const override { return true; }
  bool HitTest(Vec2 worldPoint) const override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void Update() override;
  void OnDisable() override;

 private:
  RectTransform* Area() const;
  void Follow(Vec2 screenPoint);
  void Release();
  void PlaceHandle(Vec2 direction);
  static Vec2 KeyboardDirection();

  std::optional<int> pointerId_;
  Vec2 input_;
};

}  // namespace engine
