/*
 * Holds the fixed text colours for the word browser as compile-time constants built from 0–255
 * red, green and blue bytes. The scene builder reads them while it creates the labels and hands
 * the two toggle colours to the toggle controllers.
 */
#pragma once
// Colours of the word browser.
#include "engine/core/math.h"

namespace ScenesScripts::WordScanScene::Utils {

struct WordScanColorUtils {
  static constexpr engine::Color WordTextColor = engine::Color::FromBytes(105, 54, 35);
  static constexpr engine::Color MeaningTextColor = engine::Color::FromBytes(140, 82, 40);
  static constexpr engine::Color PronunciationTextColor = engine::Color::FromBytes(30, 120, 200);
  static constexpr engine::Color TitleTextColor = engine::Color::FromBytes(255, 255, 255);
  static constexpr engine::Color TitleOutlineColor = engine::Color::FromBytes(196, 96, 20);
  static constexpr engine::Color TimerTextColor = engine::Color::FromBytes(105, 54, 35);
  static constexpr engine::Color SectionTitleColor = engine::Color::FromBytes(230, 110, 20);
  static constexpr engine::Color ToggleOnTextColor = engine::Color::FromBytes(255, 255, 255);
  // Same brown as WordTextColor, 105/54/35, but a separate constant, so either can change without
  // the other.
  static constexpr engine::Color ToggleOffTextColor = engine::Color::FromBytes(105, 54, 35);
};

}  // namespace ScenesScripts::WordScanScene::Utils
