#pragma once
// The meaning-choice quiz scene "ChoiceAnswerScene" (both directions).
namespace ScenesScripts::ChoiceAnswerScene {

inline constexpr const char* kChoiceAnswerSceneName = "ChoiceAnswerScene";

void RegisterChoiceAnswerScene();

}  // namespace ScenesScripts::ChoiceAnswerScene
