#pragma once
// The card game's colours, and the shape that goes with each card colour so that a
// child who cannot tell the colours apart can still match cards (red ●, yellow ▲,
// blue ■, green ★).
#include "engine/core/math.h"
#include "words/card_type.h"

namespace ScenesScripts::WordQuimbleScene::Utils {

struct WordQuimbleColorUtils {
  // Texts of word cards.
  static constexpr engine::Color TextRed = engine::Color::FromBytes(255, 5, 5);
  static constexpr engine::Color TextYellow = engine::Color::FromBytes(115, 14, 0);
  static constexpr engine::Color TextBlue = engine::Color::FromBytes(1, 123, 255);
  static constexpr engine::Color TextGreen = engine::Color::FromBytes(5, 82, 2);
  // Answers of the choice question.
  static constexpr engine::Color NormalAnswerTextColor = engine::Color::FromBytes(105, 54, 35);
  static constexpr engine::Color SelectedAnswerTextColor = engine::Color::FromBytes(255, 255, 255);
  static constexpr engine::Color RightColor = engine::Color::FromBytes(0, 194, 9);
  static constexpr engine::Color ErrorColor = engine::Color::FromBytes(255, 23, 23);

  // Card faces.
  static constexpr engine::Color CardRed = engine::Color::FromBytes(229, 57, 53);
  static constexpr engine::Color CardYellow = engine::Color::FromBytes(251, 192, 45);
  static constexpr engine::Color CardBlue = engine::Color::FromBytes(30, 136, 229);
  static constexpr engine::Color CardGreen = engine::Color::FromBytes(67, 160, 71);
  static constexpr engine::Color CardNeutral = engine::Color::FromBytes(69, 90, 100);  // a colour change not yet chosen
  static constexpr engine::Color CardInner = engine::Color::FromBytes(255, 253, 245);
  static constexpr engine::Color TableText = engine::Color::FromBytes(48, 56, 120);

  static engine::Color CardColor(ScenesScripts::Public::CardColorType colour);
  static engine::Color TextColor(ScenesScripts::Public::CardColorType colour);
  // The light tint behind a word card's picture until it arrives.
  static engine::Color PlaceholderColor(ScenesScripts::Public::CardColorType colour);
  // The shape picture of a colour ("Images/WordQuimblePage/mark_circle", …).
  static const char* MarkSprite(ScenesScripts::Public::CardColorType colour);
  // The colour's name as the colour dialog shows it.
  static const char* ColourName(ScenesScripts::Public::CardColorType colour);
};

}  // namespace ScenesScripts::WordQuimbleScene::Utils
