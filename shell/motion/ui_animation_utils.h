#pragma once
// Flights of screen items toward a target (a card from a hand to the pile), as a
// routine the caller starts on its own host.
#include <functional>

#include "engine/core/coroutine.h"

namespace engine {
class RectTransform;
}

namespace Tools {

struct UIAnimationUtils {
  // Moves `rect` toward `targetRect` over `duration` seconds of game time, following
  // the target if it moves. With isStartChange the item goes under the target's parent
  // first. At the end the item takes the target's place (isRealChange), takes
  // `copyRect`'s layout (when given), or goes back exactly to where it started; then
  // `callback` runs. A destroyed item ends the flight silently.
  static engine::Routine MoveRectTransform(engine::RectTransform* rect, engine::RectTransform* targetRect,
                                           float duration, bool isRealChange, bool isStartChange,
                                           engine::RectTransform* copyRect, std::function<void()> callback);
};

}  // namespace Tools
