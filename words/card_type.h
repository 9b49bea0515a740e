#pragma once
// Kinds and colours of the card game's cards. The numeric values are part of the
// records' contract, so they are spelled out.
#include <array>
#include <string_view>

namespace ScenesScripts::Public {

enum class CardType {
  CARD_BACK = 0,  // back face; never a card in play
  NORMAL_WORD = 1,
  PLUS2 = 2,
  STOP = 3,
  REVERSE = 4,
  COLOR_CHANGE = 5,
  QUESTION = 6,
  SENTENCE_CARD = 7,  // word card in sentence mode
};

enum class CardColorType {
  RedType = 0,
  YellowType = 1,
  BlueType = 2,
  GreenType = 3,
  NoneType = 4,
};

std::string_view ToString(CardType type);
std::string_view ToString(CardColorType color);

struct CardColorTypeUtils {
  // The four playable colours; every loop over colours runs in this order.
  static constexpr std::array<CardColorType, 4> CardColorTypes = {
      CardColorType::RedType, CardColorType::YellowType, CardColorType::BlueType,
      CardColorType::GreenType};
};

}  // namespace ScenesScripts::Public
