#pragma once
// The textbook choice scene, "ChoiceBookScene".
namespace ScenesScripts::ChoiceBookScene {

void BuildChoiceBookScene();
// Registers the builder under "ChoiceBookScene".
void RegisterChoiceBookScene();

}  // namespace ScenesScripts::ChoiceBookScene
