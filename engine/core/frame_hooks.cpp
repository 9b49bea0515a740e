/*
 * Keeps the hooks in one list of shared entries in the order they were added, with ids that count
 * up from 1, and polls them through detail::ForEach.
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

void Remove(int id) {
  auto& hooks = detail::Hooks();
  for (auto it = hooks.begin(); it != hooks.end(); ++it)
    if ((*it)->id == id) {
      (*it)->removed = true;
      hooks.erase(it);
      return;
    }
}

bool AnyBusy() {
  bool busy = false;
  detail::ForEach([&](detail::HookEntry& h) {
    // Once one hook is busy the rest are not asked. An isBusy that throws leaves `busy` false and
    // so counts as idle.
    if (busy || !h.hook.isBusy) return;
    SafeCall("isBusy hook", nullptr, [&] { busy = h.hook.isBusy(); });
  });
  return busy;
}

}  // namespace FrameHooks
}  // namespace engine
