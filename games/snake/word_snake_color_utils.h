/*
 * Holds compile-time colours; each hex note repeats the three bytes, so 56, 102, 65 is 38 66 41,
 * and the two must change together.
 */
#pragma once
// Colours of the snake game.
#include "engine/core/math.h"

namespace ScenesScripts::WordSnakeScene::Utils {

struct WordSnakeColorUtils {
  static constexpr engine::Color OutsideFieldColor = engine::Color::FromBytes(56, 102, 65);  // #386641
  static constexpr engine::Color FoodTextColor = engine::Color::FromBytes(93, 64, 55);       // #5D4037
  static constexpr engine::Color ProgressTextColor = engine::Color::FromBytes(230, 81, 0);   // #E65100
};

}  // namespace ScenesScripts::WordSnakeScene::Utils
