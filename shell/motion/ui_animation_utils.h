#pragma once
// Flights of screen items toward a target (a card from a hand to the pile), as a
// routine the caller starts on its own host.
#include <functional>

#include "engine/core/coroutine.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"

namespace Tools {

struct UIAnimationUtils {
  // Moves `rect` toward `targetRect` over `duration` seconds of game time, following
  // the target if it moves. With isStartChange the item goes under the target's parent
  // first. At the end the item takes the target's place (isRealChange), takes
  // `copyRect`'s layout (when given), or goes back exactly to where it started; then
  // `callback` runs. A destroyed item ends the flight silently; a target destroyed in
  // flight ends it where the item is (it cannot take a place that is gone).
  // The items are held weakly, so the routine may be started later than it is made.
  static engine::Routine MoveRectTransform(engine::Ref<engine::RectTransform> rect,
                                           engine::Ref<engine::RectTransform> targetRect, float duration,
                                           bool isRealChange, bool isStartChange,
                                           engine::Ref<engine::RectTransform> copyRect,
                                           std::function<void()> callback);
};

}  // namespace Tools
