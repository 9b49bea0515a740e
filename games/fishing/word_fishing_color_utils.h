/*
 * Fixed colours as red, green and blue bytes for card text, pronunciation and area titles. They
 * are compile-time constants, so including the header adds no state and no start-up work.
 */
#pragma once
// The fishing game's colours.
#include "engine/core/math.h"

namespace ScenesScripts::WordFishingScene::Utils {

struct WordFishingColorUtils {
  static constexpr engine::Color CardUnselectedTextColor = engine::Color::FromBytes(25, 62, 140);
  static constexpr engine::Color CardSelectedTextColor = engine::Color::FromBytes(150, 72, 0);
  static constexpr engine::Color PronunciationTextColor = engine::Color::FromBytes(90, 110, 150);
  static constexpr engine::Color AreaTitleColor = engine::Color::FromBytes(255, 255, 255);
  static constexpr engine::Color AreaTitleOutline = engine::Color::FromBytes(0, 96, 100);
};

}  // namespace ScenesScripts::WordFishingScene::Utils
