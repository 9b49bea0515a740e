#pragma once
// The main loop's view of the registered frame hooks.
#include <memory>
#include <vector>

#include "engine/core/frame_hooks.h"

namespace engine::FrameHooks::detail {

struct HookEntry {
  int id = 0;
  bool removed = false;
  FrameHook hook;
};
std::vector<std::shared_ptr<HookEntry>>& Hooks();

// Calls `f(entry)` for each hook, tolerating hooks added or removed meanwhile.
template <class F>
void ForEach(F&& f) {
  auto& hooks = Hooks();
  for (size_t i = 0; i < hooks.size(); ++i) {
    std::shared_ptr<HookEntry> entry = hooks[i];  // keeps it alive if removed inside
    if (!entry->removed) f(*entry);
  }
}

}  // namespace engine::FrameHooks::detail
