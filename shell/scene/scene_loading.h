#pragma once
// Scenes are registered and loaded by their SceneName, so the identifier texts live in
// one table (scene_name.cpp) instead of string literals at every call.
#include "engine/core/scene_manager.h"
#include "shell/scene/scene_name.h"

namespace ToolsProject {

void RegisterScene(SceneName scene, engine::SceneBuilder builder);
// Applied at the end of the frame, like engine::SceneManager::LoadScene.
void LoadScene(SceneName scene);

}  // namespace ToolsProject
