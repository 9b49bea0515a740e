/*
 * Decides whether two cards are the two sides of one word, and switches a card's side.
 */
#include "games/fishing/word_fishing_data.h"

namespace ScenesScripts::WordFishingScene::Data {

WordFishingMatch WordFishingData::isMatched(const WordFishingData& other) const {
  // Only word, meaning and side are compared. A 2-coin word card and its 2-coin meaning card give
  // {true, 4}.
  if (word == other.word && meaning == other.meaning && isWordOrMeaning != other.isWordOrMeaning)
    return {true, score + other.score};
  return {false, 0};
}

void WordFishingData::SetSide(bool isWord) {
  isWordOrMeaning = isWord;
  // The flag and the card type change together: matching reads the flag, the card view reads the
  // type.
  cardType = isWord ? WordFishingCardType::WORD : WordFishingCardType::MEANING;
}

}  // namespace ScenesScripts::WordFishingScene::Data
