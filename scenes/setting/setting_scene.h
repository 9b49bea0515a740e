#pragma once
// The settings screen, "SettingScene".
namespace ScenesScripts::SettingScene {

void BuildSettingScene();
// Registers the builder under "SettingScene".
void RegisterSettingScene();

}  // namespace ScenesScripts::SettingScene
