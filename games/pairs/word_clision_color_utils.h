/*
 * Gathers the text colours shared by the cards, the pair area and the tips, so that card code and
 * scene building use the same values.
 */
#pragma once
// Colours of the word-pair game.
#include "engine/core/math.h"

namespace ScenesScripts::WordClisionGameScene::Utils {

struct WordClisionColorUtils {
  static constexpr engine::Color WordTextColor = engine::Color::FromBytes(22, 82, 160);     // #1652A0
  static constexpr engine::Color MeaningTextColor = engine::Color::FromBytes(138, 62, 20);  // #8A3E14
  // Goes with the card_right background in SetRightBg; the next SetAllUI puts back the colour of
  // the card's side.
  static constexpr engine::Color RightTextColor = engine::Color::FromBytes(255, 255, 255);
  static constexpr engine::Color PairAreaTextColor = engine::Color::FromBytes(70, 110, 60);     // #466E3C
  static constexpr engine::Color PairCountTextColor = engine::Color::FromBytes(232, 110, 20);  // #E86E14
  static constexpr engine::Color TipsTextColor = engine::Color::FromBytes(120, 60, 10);       // #783C0A
};

}  // namespace ScenesScripts::WordClisionGameScene::Utils
