/*
 * Passes scene registration and loading to the engine, with both using ToString's text so that the
 * keys match.
 */
#include "shell/scene/scene_loading.h"

#include <string>

namespace ToolsProject {

void RegisterScene(SceneName scene, engine::SceneBuilder builder) {
  engine::SceneRegistry::Register(std::string(ToString(scene)), std::move(builder));
}

void LoadScene(SceneName scene) { engine::SceneManager::LoadScene(std::string(ToString(scene))); }

}  // namespace ToolsProject
