/*
 * Maps between world units and screen pixels for an orthographic view, and moves the camera after
 * its target. Cameras enter a shared list when enabled and leave it when disabled, and the front
 * of that list is the main camera. Both follow paths pass their goal through Clamped();
 * LateUpdate() may then ease towards it, while SnapToTarget() goes straight there.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/dirty.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {
namespace {
// Kept in the order of enabling, so a camera that is disabled and enabled again goes to the back.
// The pointers are not owned.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::main() { return Enabled().empty() ? nullptr : Enabled().front(); }

void Camera::SetOrthographicSize(float size) {
  // Zero must stay out because pixelsPerUnit() divides by the size.
  if (size <= 0 || size == orthographicSize_) return;
  orthographicSize_ = size;
  MarkDirty();
}

void Camera::Awake() {}
void Camera::OnEnable() {
  Enabled().push_back(this);
  MarkDirty();
}
void Camera::OnDisable() {
  std::erase(Enabled(), this);
  MarkDirty();
}

// The view is twice the orthographic size high: 720 pixels at size 5 give 72 pixels per unit.
float Camera::pixelsPerUnit() const { return static_cast<float>(Screen::height) / (2 * orthographicSize_); }

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 c = transform()->position();
  const float ppu = pixelsPerUnit();
  return {(world.x - c.x) * ppu + Screen::width * 0.5f, (world.y - c.y) * ppu + Screen::height * 0.5f};
}

// Inverse of WorldToScreenPoint() for x and y; depth cannot be recovered, so z is 0.
Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const Vec3 c = transform()->position();
  const float ppu = pixelsPerUnit();
  return {(screen.x - Screen::width * 0.5f) / ppu + c.x, (screen.y - Screen::height * 0.5f) / ppu + c.y, 0};
}

Vec2 Camera::Clamped(Vec2 centre) const {
  if (!useBounds) return centre;
  const float halfH = orthographicSize_, halfW = orthographicSize_ * Screen::width / std::max(1, Screen::height);
  auto clampAxis = [](float v, float lo, float hi, float half) {
    // Bounds smaller than the view are centred. This also keeps std::clamp valid, since its lower
    // limit must not exceed the upper one. With bounds 0 to 30 and a half width of 5, the centre
    // stays within 5 to 25.
    if (hi - lo <= 2 * half) return (lo + hi) / 2;
    return std::clamp(v, lo + half, hi - half);
  };
  return {clampAxis(centre.x, bounds.xMin(), bounds.xMax(), halfW),
          clampAxis(centre.y, bounds.yMin(), bounds.yMax(), halfH)};
}

void Camera::SnapToTarget() {
  Transform* target = followTarget.get();
  if (!target) return;
  const Vec3 p = transform()->position();
  const Vec2 goal = Clamped(target->position().xy() + followOffset);
  if (goal != p.xy()) transform()->SetPosition({goal.x, goal.y, p.z});
}

void Camera::LateUpdate() {
  Transform* target = followTarget.get();
  if (!target) return;
  const Vec3 p = transform()->position();
  Vec2 goal = Clamped(target->position().xy() + followOffset);
  if (followDamping > 0) {
    // The share of the gap closed this frame: damping 0.2 and a frame of 0.02 s give about 0.095.
    // The exponential makes the glide the same at different frame rates.
    const float k = 1 - std::exp(-Time::deltaTime / followDamping);
    goal = Vec2::Lerp(p.xy(), goal, k);
    // Easing never quite arrives, so the camera rests once a step, not the remaining gap, falls
    // below this length.
    if (Vec2::Distance(goal, p.xy()) < 1e-4f) return;
  }
  if (goal != p.xy()) transform()->SetPosition({goal.x, goal.y, p.z});
}

}  // namespace engine
