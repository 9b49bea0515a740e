#pragma once
namespace ScenesScripts::WordFishingScene {

// Registers "WordFishingScene" with the scene registry.
void RegisterWordFishingScene();

}  // namespace ScenesScripts::WordFishingScene
