/*
 * Copies cards, builds their meaning text and decides whether one card may be laid on another.
 */
#include "words/word_data.h"

namespace ScenesScripts::Public {

WordDataPtr WordData::copy() const { return std::make_shared<WordData>(*this); }

WordDataPtr WordData::Clone() const { return std::make_shared<WordData>(*this); }

std::string WordData::GetAllMeaning() const { return part_of_speech + meaning; }

bool WordData::IsPlayable(const WordData& preWordCard) const {
  // Tested before the centre card is looked at, so it holds even on a CARD_BACK.
  if (cardtype == CardType::COLOR_CHANGE) return true;
  const bool sameColor = cardColorType == preWordCard.cardColorType;
  switch (preWordCard.cardtype) {
    case CardType::NORMAL_WORD:
    case CardType::SENTENCE_CARD:
      return sameColor || word == preWordCard.word;
    case CardType::PLUS2:
    case CardType::STOP:
    case CardType::REVERSE:
    case CardType::QUESTION:
      // A red STOP fits on a blue STOP, but a red PLUS2 does not.
      return sameColor || cardtype == preWordCard.cardtype;
    case CardType::COLOR_CHANGE:
      // The centre card's own colour field is what must be matched, so it has to be set before the
      // next card is tested.
      return sameColor;
    case CardType::CARD_BACK:
      return false;
  }
  return false;
}

}  // namespace ScenesScripts::Public
