/*
 * Runs a callback later through a coroutine started on the host.
 */
#include "shell/motion/delay_utils.h"

#include "engine/core/component.h"

namespace Tools {
namespace {

engine::Routine Delay(float seconds, std::function<void()> callback) {
  co_await engine::WaitForSeconds(seconds);
  if (callback) callback();
}

}  // namespace

engine::Coroutine DelayUtils::WaitForSeconds(engine::Component* host, float seconds,
                                             std::function<void()> callback) {
  // Without a host there is nothing to run the wait, so the callback is dropped and an empty
  // handle returned.
  if (!host) return {};
  return host->StartCoroutine(Delay(seconds, std::move(callback)));
}

}  // namespace Tools
