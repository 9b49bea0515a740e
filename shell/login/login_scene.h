#pragma once
// Registers "LoginScene": the phone sign-in screen built in code.
namespace ScenesScripts::LoginScene {

void RegisterLoginScene();

}  // namespace ScenesScripts::LoginScene
