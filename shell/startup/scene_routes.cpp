/*
 * Chooses the next scene and writes its hand-off into SceneData before requesting the load, so the
 * new scene finds the values in place.
 */
#include "shell/startup/scene_routes.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_name.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::Public::SceneRoutes {

using ToolsProject::SceneData;
using ToolsProject::SceneName;

// A root already being destroyed does not count, since it will not be there to rebuild its strip.
bool LevelMapControllerExists() {
  for (engine::GameObject* root : engine::GameObject::Roots())
    if (root->persistent() && !root->IsDestroying() && root->name == kLevelControllerRootName) return true;
  return false;
}

void ToLoginScene() { ToolsProject::LoadScene(ToolsProject::SceneName::LoginScene); }

void ToChoiceBookScene(const std::string& fromScene) {
  SceneData::IsShowBack = false;
  SceneData::FromScene = fromScene;
  ToolsProject::LoadScene(ToolsProject::SceneName::ChoiceBookScene);
}

void ToMainChoiceLevelScene() {
  // Without a surviving controller the flag is left as it was, not cleared.
  if (LevelMapControllerExists()) SceneData::IsReloadLevelData = true;
  ToolsProject::LoadScene(ToolsProject::SceneName::MainChoiceLevelScene);
}

}  // namespace ScenesScripts::Public::SceneRoutes
