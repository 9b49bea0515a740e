/*
 * Declares the entry point that registers the snake scene's builder.
 */
#pragma once
namespace ScenesScripts::WordSnakeScene {

void RegisterWordSnakeScene();

}  // namespace ScenesScripts::WordSnakeScene
