/*
 * Turns card types and colours into their enumerator names as views of string literals, which stay
 * valid for the whole run.
 */
#include "words/card_type.h"

namespace ScenesScripts::Public {

std::string_view ToString(CardType type) {
  switch (type) {
    case CardType::CARD_BACK: return "CARD_BACK";
    case CardType::NORMAL_WORD: return "NORMAL_WORD";
    case CardType::PLUS2: return "PLUS2";
    case CardType::STOP: return "STOP";
    case CardType::REVERSE: return "REVERSE";
    case CardType::COLOR_CHANGE: return "COLOR_CHANGE";
    case CardType::QUESTION: return "QUESTION";
    case CardType::SENTENCE_CARD: return "SENTENCE_CARD";
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer. With no
  // default case, compilers can warn when a new enumerator is not handled.
  return "";
}

std::string_view ToString(CardColorType color) {
  switch (color) {
    case CardColorType::RedType: return "RedType";
    case CardColorType::YellowType: return "YellowType";
    case CardColorType::BlueType: return "BlueType";
    case CardColorType::GreenType: return "GreenType";
    case CardColorType::NoneType: return "NoneType";
  }
  return "";
}

}  // namespace ScenesScripts::Public
