#pragma once
// Where start-up and sign-in lead once the user, progress and level list are known,
// with the hand-off each route writes first.
#include <string>

namespace ScenesScripts::Public::SceneRoutes {

// The level map's strip controller survives scene loads on a root of this name.
inline constexpr const char* kLevelControllerRootName = "ChoiceLevelController";
bool LevelMapControllerExists();

void ToLoginScene();
// No current textbook: the choice offers no way back.
void ToChoiceBookScene(const std::string& fromScene);
// Fresh progress and level list: a surviving level-map controller rebuilds its strip.
void ToMainChoiceLevelScene();

}  // namespace ScenesScripts::Public::SceneRoutes
