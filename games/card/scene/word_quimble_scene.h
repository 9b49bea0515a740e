#pragma once
// The card game's scene, registered as "WordQuimbleScene".
namespace ScenesScripts::WordQuimbleScene {

void RegisterWordQuimbleScene();
void BuildWordQuimbleScene();

}  // namespace ScenesScripts::WordQuimbleScene
