#pragma once
// The meaning-choice quiz scene "ChoiceAnswerScene" (both directions).
namespace ScenesScripts::ChoiceAnswerScene {

void RegisterChoiceAnswerScene();

}  // namespace ScenesScripts::ChoiceAnswerScene
