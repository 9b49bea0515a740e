/*
 * Flies one rect toward another as a coroutine, one step per frame. The start placement and parent
 * are recorded first, then position, scale and rotation are blended against the target's current
 * values, and one of three end placements is applied before the callback. The weak references are
 * tested again after each wait, because the objects may be destroyed between frames.
 */
#include "shell/motion/ui_animation_utils.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace Tools {
namespace {

// The values a flight records and copies, in the order they are set.
struct Placement {
  engine::Vec3 position;
  engine::Vec3 localScale;
  engine::Quaternion localRotation;
  engine::Vec2 offsetMin, offsetMax, anchoredPosition, anchorMin, anchorMax;

  // Aggregate initialisation matches by position, so this list must keep the order of the fields.
  static Placement Of(const engine::RectTransform& r) {
    return {r.position(),  r.localScale(),       r.localRotation(), r.offsetMin(),
            r.offsetMax(), r.anchoredPosition(), r.anchorMin(),     r.anchorMax()};
  }
  void ApplyTo(engine::RectTransform& r) const {
    r.SetPosition(position);
    r.SetLocalScale(localScale);
    r.SetLocalRotation(localRotation);
    r.SetOffsetMin(offsetMin);
    r.SetOffsetMax(offsetMax);
    r.SetAnchoredPosition(anchoredPosition);
    r.SetAnchorMin(anchorMin);
    r.SetAnchorMax(anchorMax);
  }
};

}  // namespace

engine::Routine UIAnimationUtils::MoveRectTransform(engine::Ref<engine::RectTransform> rect,
                                                     engine::Ref<engine::RectTransform> target, float duration,
                                                     bool isRealChange, bool isStartChange,
                                                     engine::Ref<engine::RectTransform> copyRect,
                                                     std::function<void()> callback) {
  if (!rect || !target) co_return;
  const Placement start = Placement::Of(*rect);
  // Taken before the reparenting below, so that the branch that goes back can undo it.
  engine::Ref<engine::GameObject> startParent = rect->gameObject()->parent();
  float elapsed = 0;

  if (isStartChange) rect->gameObject()->SetParent(target->gameObject()->parent(), false);

  while (elapsed < duration) {
    if (!rect) co_return;
    // Leaves only the loop, so the callback still runs.
    if (!target) break;
    // Time is added after the blend: with a duration of 1 and frames of 0.25 s, t runs 0, 0.25,
    // 0.5, 0.75. The exact end comes from the code after the loop, which a zero duration reaches
    // at once, without dividing.
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    rect->SetPosition(start.position + (target->position() - start.position) * t);
    rect->SetLocalScale(start.localScale + (target->localScale() - start.localScale) * t);
    rect->SetLocalRotation(engine::Quaternion::Lerp(start.localRotation, target->localRotation(), t));
    elapsed += engine::Time::deltaTime;
    co_await engine::NextFrame();
  }
  if (!rect) co_return;

  if (isRealChange) {
    if (target) {
      rect->gameObject()->SetParent(target->gameObject()->parent(), false);
      Placement::Of(*target).ApplyTo(*rect);
    }
  } else if (copyRect) {
    Placement::Of(*copyRect).ApplyTo(*rect);
  } else {
    rect->gameObject()->SetParent(startParent.get(), false);
    start.ApplyTo(*rect);
  }
  if (callback) callback();
}

}  // namespace Tools
