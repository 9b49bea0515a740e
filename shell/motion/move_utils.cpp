/*
 * Moves, turns and scales an object to a target's pose over a set time, one step per frame, in a
 * coroutine on the host. Both poses are read once at the start; afterwards the target matters only
 * for its parent.
 */
#include "shell/motion/move_utils.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Tools {
namespace {

engine::Routine SmoothMove(engine::Ref<engine::Transform> object, engine::Ref<engine::Transform> target,
                           float duration, std::function<void()> onComplete) {
  if (!object || !target) co_return;
  const engine::Vec3 startPosition = object->position(), endPosition = target->position();
  const engine::Quaternion startRotation = object->rotation(), endRotation = target->rotation();
  const engine::Vec3 startScale = object->localScale(), endScale = target->localScale();
  float elapsed = 0;
  // A duration of zero or less skips the loop, so nothing is divided by it and the object jumps to
  // the end pose.
  while (elapsed < duration) {
    // The object may be destroyed between frames; the move then ends without calling onComplete.
    if (!object) co_return;
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    object->SetPosition(engine::Vec3::Lerp(startPosition, endPosition, t));
    object->SetRotation(engine::Quaternion::Slerp(startRotation, endRotation, t));
    object->SetLocalScale(engine::Vec3::Lerp(startScale, endScale, t));
    elapsed += engine::Time::deltaTime;
    co_await engine::NextFrame();
  }
  if (!object) co_return;
  // The loop stops before t reaches 1, so the exact end pose is set here.
  object->SetPosition(endPosition);
  object->SetRotation(endRotation);
  object->SetLocalScale(endScale);
  // A target lost during the move costs only the change of parent; onComplete still runs.
  if (target) object->SetParent(target->parent(), true);
  if (onComplete) onComplete();
}

}  // namespace

engine::Coroutine MoveUtils::StartSmoothMove(engine::Component* host, engine::Transform* objectA,
                                             engine::Transform* targetTransform, float duration,
                                             std::function<void()> onComplete) {
  if (!host) return {};
  return host->StartCoroutine(SmoothMove(objectA, targetTransform, duration, std::move(onComplete)));
}

}  // namespace Tools
