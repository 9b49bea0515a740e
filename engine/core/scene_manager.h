#pragma once
// Scenes are built in code: a builder registered under the scene's name creates the
// scene's object tree. LoadScene takes effect at the end of the frame: every object not
// kept by DontDestroyOnLoad is destroyed, the builder runs (inside a BuildScope), then
// Awake/OnEnable run on the new tree and Start before its first Update.
#include <functional>
#include <string>
#include <vector>

namespace engine {

using SceneBuilder = std::function<void()>;

namespace SceneRegistry {
void Register(std::string name, SceneBuilder builder);
bool Has(const std::string& name);
std::vector<std::string> Names();
}  // namespace SceneRegistry

struct Scene {
  std::string name;
};

namespace SceneManager {
// Unknown names log an error and keep the current scene. The last request in a frame wins.
void LoadScene(const std::string& name);
void ReloadActiveScene();
std::string GetActiveSceneName();
Scene GetActiveScene();
bool IsLoadPending();
// Called by the main loop at the end of the frame.
void ApplyPendingLoad();
// Runs once after each load, with the new scene's name (after Awake of its tree).
int AddSceneLoadedListener(std::function<void(const std::string&)> listener);
void RemoveSceneLoadedListener(int id);
void Reset();  // engine reset: no active scene, nothing pending
}  // namespace SceneManager

}  // namespace engine
