/*
 * Keeps the scene builders, the active scene's name, one pending request and the load listeners in
 * a single shared record. LoadScene only notes the request; ApplyPendingLoad later tears down the
 * old tree, runs the builder and then tells the listeners.
 */
#include "engine/core/scene_manager.h"

#include <map>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {
struct Scenes {
  std::map<std::string, SceneBuilder> builders;
  std::string active;
  std::string pending;
  bool loadPending = false;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners;
  // Only ever counts up, so a removed listener's id is not handed out again.
  int nextListener = 1;
};
Scenes& scenes() {
  static Scenes s;
  return s;
}
}  // namespace

namespace SceneRegistry {
// Registering a name again replaces its builder.
void Register(std::string name, SceneBuilder builder) { scenes().builders[std::move(name)] = std::move(builder); }
bool Has(const std::string& name) { return scenes().builders.count(name) != 0; }
std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (auto& [name, _] : scenes().builders) out.push_back(name);
  return out;
}
}  // namespace SceneRegistry

namespace SceneManager {

void LoadScene(const std::string& name) {
  Scenes& s = scenes();
  if (!s.builders.count(name)) {
    Log::Error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
    return;
  }
  s.pending = name;
  s.loadPending = true;
}

void ReloadActiveScene() {
  if (scenes().active.empty()) {
    Log::Error("No active scene to reload");
    return;
  }
  LoadScene(scenes().active);
}

std::string GetActiveSceneName() { return scenes().active; }
Scene GetActiveScene() { return {scenes().active}; }
bool IsLoadPending() { return scenes().loadPending; }

void ApplyPendingLoad() {
  Scenes& s = scenes();
  if (!s.loadPending) return;
  // Cleared before any callback runs, so a LoadScene made by the builder or a listener stays
  // pending for the next call. The name is copied because such a request overwrites pending.
  s.loadPending = false;
  std::string name = s.pending;
  SceneBuilder builder = s.builders[name];
  auto& world = detail::World::Get();
  world.ProcessDestroys();
  world.DestroyRoots(false);
  // Set before the builder runs, so code called during the build already sees the new scene as
  // active.
  s.active = name;
  {
    BuildScope scope;  // Awake after the whole tree exists and is wired
    SafeCall("scene builder", nullptr, [&] { builder(); });
  }
  // Iterates over a copy, since listeners may add or remove entries while being called; one
  // removed during this pass is still called if its turn has not come.
  auto listeners = s.listeners;
  for (auto& listener : listeners) SafeCall("sceneLoaded", nullptr, [&] { listener.second(name); });
}

int AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
  Scenes& s = scenes();
  s.listeners.emplace_back(s.nextListener, std::move(listener));
  return s.nextListener++;
}

void RemoveSceneLoadedListener(int id) {
  auto& v = scenes().listeners;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->first == id) {
      v.erase(it);
      return;
    }
}

// Registered builders and listeners survive a reset.
void Reset() {
  Scenes& s = scenes();
  s.active.clear();
  s.pending.clear();
  s.loadPending = false;
}

}  // namespace SceneManager
}  // namespace engine
