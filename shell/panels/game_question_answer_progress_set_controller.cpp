/*
 * Drives a quiz's progress bar and its label. SetMaxNum stores the maximum that SetSliderNum
 * prints, so it has to be called first.
 */
#include "shell/panels/game_question_answer_progress_set_controller.h"

#include <string>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ScenesScripts::Public {
namespace {

std::string Count(int current, int max) { return std::to_string(current) + "/" + std::to_string(max); }

}  // namespace

void GameQuestionAnswerProgressSetController::Awake() { Instance = this; }

void GameQuestionAnswerProgressSetController::OnDestroy() {
  // If another counter has woken before this one is destroyed, Instance already points to that one
  // and must stay.
  if (Instance == this) Instance = nullptr;
}

void GameQuestionAnswerProgressSetController::SetMaxNum(int max) {
  maxNum = max;
  if (slider) slider->SetMaxValue(static_cast<float>(max));
  if (sliderNumText) sliderNumText->SetText(Count(0, max));
}

void GameQuestionAnswerProgressSetController::SetSliderNum(int currentNum) {
  if (slider) slider->SetValue(static_cast<float>(currentNum));
  if (sliderNumText) sliderNumText->SetText(Count(currentNum, maxNum));
}

}  // namespace ScenesScripts::Public
