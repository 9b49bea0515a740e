#pragma once
// Converts a screen point (pixels, origin bottom-left) into a rect's local space, through
// the camera when the rect is under a world-space canvas.
#include "engine/core/math.h"

namespace engine {

class RectTransform;

Vec2 ScreenToLocalPoint(const RectTransform* rt, Vec2 screenPoint);
// Critically damped approach of `target` (the classic SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine
