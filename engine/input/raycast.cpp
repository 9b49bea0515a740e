/*
 * Finds the UI objects under a screen point. ForEachHit collects the canvas items, walks them from
 * the last drawn to the first and filters them by group, clip rect and component; the callback's
 * return value decides whether the walk goes on. RaycastAll continues to the end, Raycast stops at
 * the first hit.
 */
#include "engine/input/raycast.h"

#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"

namespace engine {

bool RectContainsWorldPoint(const RectTransform* rt, Vec2 worldPoint) {
  if (!rt) return false;
  // The point takes the rect's own z, so the rect's depth adds no offset in local space.
  Vec3 local = rt->InverseTransformPoint({worldPoint.x, worldPoint.y, rt->position().z});
  return rt->rect().Contains(local.xy());
}

namespace {
// Calls hit(item, point) for items under the point, top-most first, until it returns false.
template <class F>
void ForEachHit(Vec2 screenPoint, F&& hit) {
  static std::vector<CanvasItem> items;  // reused: no allocation per tap
  CollectCanvasItems(items);
  const RenderHooks& hooks = GetRenderHooks();
  bool haveWorldPoint = false;
  Vec2 worldPoint;
  for (size_t i = items.size(); i-- > 0;) {
    const CanvasItem& item = items[i];
    if (!item.blocksRaycasts) continue;
    Vec2 p = screenPoint;
    if (item.worldSpace) {
      if (!hooks.screenToWorld) continue;
      // Converted at most once per walk, and only if a world-space item needs it.
      if (!haveWorldPoint) {
        worldPoint = hooks.screenToWorld(screenPoint);
        haveWorldPoint = true;
      }
      p = worldPoint;
    }
    if (item.clipped && !item.clipRect.Contains(p)) continue;
    if (!(detail::World::TraitsOf(item.object) & detail::kTraitRaycastTarget)) continue;
    for (const auto& comp : item.object->components()) {
      if (!(detail::World::TraitsOf(comp.get()) & detail::kTraitRaycastTarget)) continue;
      auto* target = dynamic_cast<IRaycastTarget*>(comp.get());
      if (!target || !comp->isActiveAndEnabled() || !target->raycastTarget()) continue;
      if (target->HitTest(p)) {
        if (!hit(item)) return;
        // One hit per item is enough: an object with two matching components is still reported
        // once.
        break;
      }
    }
  }
}
}  // namespace

std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) {
  std::vector<RaycastResult> out;
  ForEachHit(screenPoint, [&](const CanvasItem& item) {
    out.push_back({item.object, item.interactable});
    return true;
  });
  return out;
}

RaycastResult Raycast(Vec2 screenPoint) {
  RaycastResult r;
  ForEachHit(screenPoint, [&](const CanvasItem& item) {
    r = {item.object, item.interactable};
    return false;
  });
  return r;
}

}  // namespace engine
