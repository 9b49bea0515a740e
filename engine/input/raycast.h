#pragma once
// Ray-casting screen points to UI objects. Components that can be hit (images, texts)
// implement IRaycastTarget (declared with the canvas walk in core); the top-most one under the point, in reverse draw order,
// wins. A CanvasGroup with blocksRaycasts off lets points through its subtree; clipped
// parts of a scroll view cannot be hit. Small tappable items take taps over at least
// kMinTouchTarget canvas units square where nothing tappable lies (their picture stays).
#include <vector>

#include "engine/core/canvas.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;
class RectTransform;

// 44 pt on the 2532 x 1170 reference phone, in canvas units.
inline constexpr float kMinTouchTarget = 132;

// True if the point lies inside the rect of `rt` (any rotation and scale).
bool RectContainsWorldPoint(const RectTransform* rt, Vec2 worldPoint);

struct RaycastResult {
  GameObject* gameObject = nullptr;
  bool interactable = true;  // false under a CanvasGroup with interactable off
};

// Hits under the screen point, top-most first.
std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
// The top-most hit; gameObject is null when nothing is hit.
RaycastResult Raycast(Vec2 screenPoint);

}  // namespace engine
