/*
 * Maps screen points into a rect's local space and eases values towards a target; the scroll view
 * drags with the first and springs back with the second.
 */
#include "engine/ui/screen_point.h"

#include <algorithm>

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"

namespace engine {

Vec2 ScreenToLocalPoint(const RectTransform* rt, Vec2 screenPoint) {
  Vec3 world{screenPoint.x, screenPoint.y, 0};
  if (const Canvas* c = rt->GetComponentInParent<Canvas>()) {
    const Canvas* root = c->rootCanvas();
    if (root && root->renderMode == RenderMode::WorldSpace) {
      // Without a main camera the raw screen point is used as the world point.
      if (const Camera* cam = Camera::main()) world = cam->ScreenToWorldPoint(screenPoint);
    }
  }
  return rt->InverseTransformPoint(world).xy();
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (deltaTime <= 0) return current;
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float originalTo = target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = (current - change) + (change + temp) * exp;
  // True once the step passes the target: going from 0 to 10, an output of 10.2 snaps to 10 and
  // the velocity becomes 0.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

}  // namespace engine
