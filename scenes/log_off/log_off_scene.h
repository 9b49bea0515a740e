#pragma once
// The account removal screen, "LogOffScene".
namespace ScenesScripts::LogOffScene {

void BuildLogOffScene();
// Registers the builder under "LogOffScene".
void RegisterLogOffScene();

}  // namespace ScenesScripts::LogOffScene
