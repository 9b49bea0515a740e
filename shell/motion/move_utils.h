#pragma once
// A smooth move of any object to where a target is now (the target's later moves are
// not followed); at the end the object joins the target's parent.
#include <functional>

#include "engine/core/coroutine.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace Tools {

struct MoveUtils {
  static engine::Coroutine StartSmoothMove(engine::Component* host, engine::Transform* objectA,
                                           engine::Transform* targetTransform, float duration,
                                           std::function<void()> onComplete);
};

}  // namespace Tools
