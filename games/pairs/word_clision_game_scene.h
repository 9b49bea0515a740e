/*
 * Declares the one call through which this game's scene gets registered.
 */
#pragma once

namespace ScenesScripts::WordClisionGameScene {

void RegisterWordClisionGameScene();

}  // namespace ScenesScripts::WordClisionGameScene
