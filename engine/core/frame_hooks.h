#pragma once
// Services outside the core (web requests, physics, audio, statistics) plug into the
// main loop here, so the core knows none of them.
#include <functional>

namespace engine {

struct FrameHook {
  // Once per frame before components update: poll I/O, deliver completions.
  std::function<void()> beforeUpdate;
  // Zero or more times per frame with a fixed scaled step (seconds), before Update.
  std::function<void(double fixedStep)> fixedUpdate;
  // After every component's Update (and LateUpdate), before drawing.
  std::function<void()> afterUpdate;
  // True while work is outstanding that will finish by itself (a transfer in flight):
  // keeps the loop from sleeping, and the script runner holds its game clock meanwhile.
  std::function<bool()> isBusy;
};

namespace FrameHooks {
int Add(FrameHook hook);  // returns an id for Remove
void Remove(int id);
// True if any hook's isBusy() says so.
bool AnyBusy();
}  // namespace FrameHooks

}  // namespace engine
