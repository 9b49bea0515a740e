/*
 * Gives the quiz's text colours as compile-time constants.
 */
#pragma once
// Colours of the meaning-choice quiz.
#include "engine/core/math.h"

namespace ScenesScripts::ChoiceAnswerScene::Utils {

struct ChoiceAnswerColorUtils {
  static constexpr engine::Color NormalAnswerTextColor = engine::Color::FromBytes(105, 54, 35, 255);  // #693623
  static constexpr engine::Color SelectedAnswerTextColor = engine::Color::FromBytes(255, 255, 255, 255);
  // Same brown as NormalAnswerTextColor but written separately; change both to keep them matching.
  static constexpr engine::Color QuestionTextColor = engine::Color::FromBytes(105, 54, 35, 255);
};

}  // namespace ScenesScripts::ChoiceAnswerScene::Utils
