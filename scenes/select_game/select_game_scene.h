#pragma once
// The game menu scene, "SelectGameScene".
namespace ScenesScripts::SelectGameScene {

void BuildSelectGameScene();
// Registers the builder under "SelectGameScene".
void RegisterSelectGameScene();

}  // namespace ScenesScripts::SelectGameScene
