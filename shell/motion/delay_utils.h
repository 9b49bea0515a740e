#pragma once
// Runs a callback after a delay of game time (frozen while the game is paused).
// Stopping the host's routines cancels it.
#include <functional>

#include "engine/core/coroutine.h"

namespace engine {
class Component;
}

namespace Tools {

struct DelayUtils {
  static engine::Coroutine WaitForSeconds(engine::Component* host, float seconds, std::function<void()> callback);
};

}  // namespace Tools
