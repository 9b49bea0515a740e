/*
 * Keeps the hooks in one list that Add appends to and ForEach walks. Entries sit behind
 * shared_ptr, so a reference to one stays valid when the vector grows during a walk. Remove only
 * marks; the marked entries are dropped once no walk is active.
 */
#include "engine/core/frame_hooks.h"

#include "engine/core/frame_hooks_internal.h"
#include "engine/core/game_object.h"

namespace engine {
namespace FrameHooks {

std::vector<std::shared_ptr<detail::HookEntry>>& detail::Hooks() {
  static std::vector<std::shared_ptr<HookEntry>> hooks;
  return hooks;
}

int Add(FrameHook hook) {
  static int nextId = 1;
  auto entry = std::make_shared<detail::HookEntry>();
  entry->id = nextId++;
  entry->hook = std::move(hook);
  detail::Hooks().push_back(entry);
  return entry->id;
}

int& detail::WalkDepth() {
  static int depth = 0;
  return depth;
}

void detail::DropRemoved() {
  std::erase_if(Hooks(), [](const std::shared_ptr<HookEntry>& h) { return h->removed; });
}

void Remove(int id) {
  for (auto& h : detail::Hooks())
    if (h->id == id) h->removed = true;
  if (detail::WalkDepth() == 0) detail::DropRemoved();
}

bool AnyBusy() {
  bool busy = false;
  detail::ForEach([&](detail::HookEntry& h) {
    // After the first busy hook the others are not asked.
    if (busy || !h.hook.isBusy) return;
    SafeCall("isBusy hook", nullptr, [&] { busy = h.hook.isBusy(); });
  });
  return busy;
}

}  // namespace FrameHooks
}  // namespace engine
