#pragma once
// The level map scene, "MainChoiceLevelScene".
namespace ScenesScripts::MainChoiceLevelScene {

void BuildMainChoiceLevelScene();
// Registers the builder under "MainChoiceLevelScene".
void RegisterMainChoiceLevelScene();

}  // namespace ScenesScripts::MainChoiceLevelScene
