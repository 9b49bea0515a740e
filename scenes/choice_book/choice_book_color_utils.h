/*
 * Holds the fixed text colours and button cell sizes that both the scene builder and the button
 * templates of the textbook choice read.
 */
#pragma once
// Colours and cell sizes of the textbook choice.
#include "engine/core/math.h"

namespace ScenesScripts::ChoiceBookScene::Utils {

struct ChoiceBookColorUtils {
  static constexpr engine::Color TitleColor = engine::Color::FromBytes(255, 255, 255);
  static constexpr engine::Color TitleOutlineColor = engine::Color::FromBytes(230, 110, 20);
  static constexpr engine::Color RowLabelColor = engine::Color::FromBytes(255, 255, 255);
  static constexpr engine::Color ButtonTextColor = engine::Color::FromBytes(70, 60, 110);
  static constexpr engine::Color HintColor = engine::Color::FromBytes(150, 140, 170);
  static constexpr engine::Color ConfirmTextColor = engine::Color::FromBytes(255, 255, 255);
  static constexpr engine::Color ConfirmOutlineColor = engine::Color::FromBytes(46, 125, 50);
  static constexpr engine::Color ConfirmPressedColor = engine::Color::FromBytes(232, 245, 233);
  // Each size serves twice, as the grid cell of a row and as the size of its button template.
  // Three 580 wide book cells with two gaps of 32 take 1804, which fits the 1842 wide view.
  static constexpr engine::Vec2 SectionCellSize{340, 120};
  static constexpr engine::Vec2 EditionCellSize{580, 120};
  static constexpr engine::Vec2 BookCellSize{580, 110};
};

}  // namespace ScenesScripts::ChoiceBookScene::Utils
