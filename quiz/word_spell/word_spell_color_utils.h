/*
 * Compile-time colour constants for the quiz: the panel controller tints its verdict green or red
 * with the first two, and the scene builder passes the others, and the green as a starting colour,
 * to the labels it creates.
 */
#pragma once
// Colours of the spelling quiz.
#include "engine/core/math.h"

namespace ScenesScripts::WordSpellScene::Utils {

struct WordSpellColorUtils {
  static constexpr engine::Color RightColor = engine::Color::FromBytes(0, 194, 9);   // #00C209
  static constexpr engine::Color ErrorColor = engine::Color::FromBytes(255, 23, 23);  // #FF1717
  static constexpr engine::Color MeaningTextColor = engine::Color::FromBytes(105, 54, 35);
  static constexpr engine::Color WordTextColor = engine::Color::FromBytes(40, 88, 170);
  static constexpr engine::Color RightWordTextColor = engine::Color::FromBytes(105, 54, 35);
  static constexpr engine::Color LetterTextColor = engine::Color::FromBytes(92, 52, 20);
};

}  // namespace ScenesScripts::WordSpellScene::Utils
