/*
 * Translates a card colour into its fill, text colour, picture tint, shape sprite and display
 * name. The switches have no default branch, so NoneType and any value not listed reach the return
 * after the switch. The tint is computed from the card fill, so a change to a fill carries over to
 * it.
 */
#include "games/card/scene/word_quimble_color_utils.h"

namespace ScenesScripts::WordQuimbleScene::Utils {

using ScenesScripts::Public::CardColorType;

engine::Color WordQuimbleColorUtils::CardColor(CardColorType colour) {
  switch (colour) {
    case CardColorType::RedType: return CardRed;
    case CardColorType::YellowType: return CardYellow;
    case CardColorType::BlueType: return CardBlue;
    case CardColorType::GreenType: return CardGreen;
    case CardColorType::NoneType: break;
  }
  return CardNeutral;
}

engine::Color WordQuimbleColorUtils::TextColor(CardColorType colour) {
  switch (colour) {
    case CardColorType::RedType: return TextRed;
    case CardColorType::YellowType: return TextYellow;
    case CardColorType::BlueType: return TextBlue;
    case CardColorType::GreenType: return TextGreen;
    case CardColorType::NoneType: break;
  }
  return TableText;
}

engine::Color WordQuimbleColorUtils::PlaceholderColor(CardColorType colour) {
  const engine::Color c = CardColor(colour);
  // Mixes one quarter of the card colour with three quarters of white, so each channel ends
  // between 0.75 and 1. Card red (229, 57, 53) becomes about (0.97, 0.81, 0.80), fully opaque.
  return {c.r * 0.25f + 0.75f, c.g * 0.25f + 0.75f, c.b * 0.25f + 0.75f, 1};
}

const char* WordQuimbleColorUtils::MarkSprite(CardColorType colour) {
  switch (colour) {
    case CardColorType::RedType: return "Images/WordQuimblePage/mark_circle";
    case CardColorType::YellowType: return "Images/WordQuimblePage/mark_triangle";
    case CardColorType::BlueType: return "Images/WordQuimblePage/mark_square";
    case CardColorType::GreenType: return "Images/WordQuimblePage/mark_star";
    case CardColorType::NoneType: break;
  }
  // No colour shares the circle with red, so the sprite alone does not tell the two apart.
  return "Images/WordQuimblePage/mark_circle";
}

const char* WordQuimbleColorUtils::ColourName(CardColorType colour) {
  switch (colour) {
    case CardColorType::RedType: return "红色";
    case CardColorType::YellowType: return "黄色";
    case CardColorType::BlueType: return "蓝色";
    case CardColorType::GreenType: return "绿色";
    case CardColorType::NoneType: break;
  }
  return "";
}

}  // namespace ScenesScripts::WordQuimbleScene::Utils
