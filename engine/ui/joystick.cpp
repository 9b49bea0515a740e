/*
 * Turns one pointer's position, or the keyboard, into a direction vector and moves the handle to
 * match. The first pointer down is remembered by id, and only its drags and release count until it
 * lets go. Follow stores the raw vector in input_, and Direction applies the dead zone for both
 * readers and the handle. Update moves the handle from the keys while nothing is held.
 */
#include "engine/ui/joystick.h"

#include <cmath>

#include "engine/core/rect_transform.h"
#include "engine/input/input.h"
#include "engine/ui/screen_point.h"

namespace engine {

RectTransform* Joystick::Area() const {
  if (RectTransform* rt = background.get()) return rt;
  return rectTransform();
}

Vec2 Joystick::Direction() const {
  Vec2 v = isHeld() || !keyboardFallback ? input_ : KeyboardDirection();
  return v.magnitude() < deadZone ? Vec2() : v;
}

bool Joystick::HitTest(Vec2 worldPoint) const { return RectContainsWorldPoint(rectTransform(), worldPoint); }

void Joystick::OnPointerDown(PointerEventData& e) {
  if (isHeld()) return;  // a second finger does not take over
  // The id is set before Follow, because Direction reads input_ rather than the keys only once the
  // stick is held.
  pointerId_ = e.pointerId;
  Follow(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
  if (pointerId_ == e.pointerId) Follow(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
  if (pointerId_ == e.pointerId) Release();
}

void Joystick::OnDisable() { Release(); }

void Joystick::Update() {
  if (!isHeld() && keyboardFallback) PlaceHandle(Direction());
}

void Joystick::Follow(Vec2 screenPoint) {
  RectTransform* area = Area();
  if (!area) return;
  Rect r = area->rect();
  Vec2 radius = r.size() / 2;
  if (radius.x <= 0 || radius.y <= 0) return;
  Vec2 offset = ScreenToLocalPoint(area, screenPoint) - r.center();
  Vec2 v{offset.x / radius.x, offset.y / radius.y};
  float length = v.magnitude();
  // With a radius of 50, an offset of (60, 80) scales to (1.2, 1.6), length 2, and is cut to (0.6,
  // 0.8): same direction, full deflection.
  input_ = length > 1 ? v / length : v;
  PlaceHandle(Direction());
}

void Joystick::Release() {
  pointerId_.reset();
  input_ = {};
  PlaceHandle({});
}

void Joystick::PlaceHandle(Vec2 direction) {
  RectTransform* h = handle.get();
  RectTransform* area = Area();
  if (!h || !area) return;
  Vec2 target = Vec2::Scale(direction, area->rect().size() / 2) * handleRange;
  if (h->anchoredPosition() != target) h->SetAnchoredPosition(target);
}

Vec2 Joystick::KeyboardDirection() {
  auto held = [](KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b) ? 1.f : 0.f; };
  Vec2 v{held(KeyCode::RightArrow, KeyCode::D) - held(KeyCode::LeftArrow, KeyCode::A),
         held(KeyCode::UpArrow, KeyCode::W) - held(KeyCode::DownArrow, KeyCode::S)};
  float length = v.magnitude();
  // Two keys at once give length 1.41, so diagonals are scaled back to 1.
  return length > 1 ? v / length : v;
}

}  // namespace engine
