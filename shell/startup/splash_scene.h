#pragma once
// Registers "SplashScene": the start-up screen built in code. It is the app's first
// scene and makes the objects that live for the whole process.
namespace ScenesScripts::SplashScene {

void RegisterSplashScene();

}  // namespace ScenesScripts::SplashScene
