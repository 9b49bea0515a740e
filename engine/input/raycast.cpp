#include "engine/input/raycast.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/pointer_events.h"

namespace engine {

bool RectContainsWorldPoint(const RectTransform* rt, Vec2 worldPoint) {
  if (!rt) return false;
  // The point takes the rect's own z, so the rect's depth adds no offset in local space.
  Vec3 local = rt->InverseTransformPoint({worldPoint.x, worldPoint.y, rt->position().z});
  return rt->rect().Contains(local.xy());
}

namespace {
std::vector<CanvasItem>& Items() {
  static std::vector<CanvasItem> items;  // reused: no allocation per tap
  return items;
}

bool IsTarget(const CanvasItem& item) {
  if (!item.blocksRaycasts || !(detail::World::TraitsOf(item.object) & detail::kTraitRaycastTarget)) return false;
  for (const auto& comp : item.object->components()) {
    if (!(detail::World::TraitsOf(comp.get()) & detail::kTraitRaycastTarget)) continue;
    auto* target = dynamic_cast<IRaycastTarget*>(comp.get());
    if (target && comp->isActiveAndEnabled() && target->raycastTarget()) return true;
  }
  return false;
}

// Something on the object takes taps (a button, a toggle, a text field).
bool TakesTaps(const GameObject* o) {
  for (const auto& comp : o->components())
    if (comp->isActiveAndEnabled() && dynamic_cast<IPointerClickHandler*>(comp.get())) return true;
  return false;
}

bool InsideTappable(const GameObject* o) {
  for (; o; o = o->parent())
    if (TakesTaps(o)) return true;
  return false;
}

// Calls hit(index, item) for items under the point, top-most first, until it returns false.
template <class F>
void ForEachHit(Vec2 screenPoint, F&& hit) {
  std::vector<CanvasItem>& items = Items();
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
        if (!hit(i, item)) return;
        break;
      }
    }
  }
}

// A tap that hit no tappable item goes to a small tappable item drawn above what it hit
// when the point lies within the item grown to the minimum touch size; of several, the
// one whose own rect is nearest, so neighbours split the room between them.
const CanvasItem* GrownTarget(Vec2 screenPoint, size_t above) {
  const std::vector<CanvasItem>& items = Items();
  const CanvasItem* best = nullptr;
  float bestDistance = 0;
  for (size_t i = above; i < items.size(); ++i) {
    const CanvasItem& item = items[i];
    if (item.worldSpace || !IsTarget(item) || !TakesTaps(item.object)) continue;
    const RectTransform* rt = item.object->rectTransform();
    if (!rt) continue;
    const float minimum = kMinTouchTarget * item.canvas->scaleFactor();
    Rect r = rt->worldRect();
    const float growX = std::max(0.f, minimum - r.width) / 2, growY = std::max(0.f, minimum - r.height) / 2;
    if (growX == 0 && growY == 0) continue;
    const Rect grown{r.x - growX, r.y - growY, r.width + 2 * growX, r.height + 2 * growY};
    if (!grown.Contains(screenPoint) || (item.clipped && !item.clipRect.Contains(screenPoint))) continue;
    const float dx = std::max({r.xMin() - screenPoint.x, 0.f, screenPoint.x - r.xMax()});
    const float dy = std::max({r.yMin() - screenPoint.y, 0.f, screenPoint.y - r.yMax()});
    const float distance = dx * dx + dy * dy;
    if (!best || distance <= bestDistance) {  // later items are drawn on top: they win ties
      best = &item;
      bestDistance = distance;
    }
  }
  return best;
}
}  // namespace

std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) {
  std::vector<RaycastResult> out;
  ForEachHit(screenPoint, [&](size_t, const CanvasItem& item) {
    out.push_back({item.object, item.interactable});
    return true;
  });
  return out;
}

RaycastResult Raycast(Vec2 screenPoint) {
  RaycastResult r;
  size_t hitIndex = 0;
  bool hit = false;
  ForEachHit(screenPoint, [&](size_t i, const CanvasItem& item) {
    r = {item.object, item.interactable};
    hitIndex = i;
    hit = true;
    return false;
  });
  if (hit && InsideTappable(r.gameObject)) return r;
  if (const CanvasItem* grown = GrownTarget(screenPoint, hit ? hitIndex + 1 : 0)) r = {grown->object, grown->interactable};
  return r;
}

}  // namespace engine
