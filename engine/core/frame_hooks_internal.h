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
// Walks in progress; Remove only marks entries meanwhile and the outermost walk drops
// them, so a hook that removes itself or another never shifts the list under a walk.
int& WalkDepth();
void DropRemoved();

// Calls `f(entry)` for each hook, tolerating hooks added or removed meanwhile (added
// ones are called in the same walk).
template <class F>
void ForEach(F&& f) {
  auto& hooks = Hooks();
  ++WalkDepth();
  struct Leave {
    ~Leave() {
      if (--WalkDepth() == 0) DropRemoved();
    }
  } leave;
  for (size_t i = 0; i < hooks.size(); ++i) {
    HookEntry& entry = *hooks[i];
    if (!entry.removed) f(entry);
  }
}

}  // namespace engine::FrameHooks::detail
