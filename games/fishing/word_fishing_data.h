#pragma once
// One card of the word fishing game: one side (the English word or its Chinese meaning)
// of one word of the level, worth 1 to 5 coins. Cards are values: every card in a hand
// or in the centre row is an independent copy.
#include <string>
#include <utility>

namespace ScenesScripts::WordFishingScene::Data {

enum class WordFishingCardType { CARD_BACK = 0, WORD = 1, MEANING = 2 };

struct WordFishingMatch {
  bool matched = false;
  int score = 0;
};

struct WordFishingData {
  std::string word;
  std::string meaning;
  std::string part_of_speech;
  std::string pronunciation;
  std::string example_sentence;
  bool isWordOrMeaning = true;
  WordFishingCardType cardType = WordFishingCardType::WORD;
  int score = 0;
  std::string voiceZh;
  std::string voiceEn;
  std::string imageUrl;

  WordFishingData copy() const { return *this; }
  // The part-of-speech label followed directly by the meaning ("n.猫").
  std::string GetAllMeaning() const { return part_of_speech + meaning; }
  // The two sides of one word: same word, same meaning, one word card and one meaning
  // card. Two copies of the same side never match. The score is the pair's coins.
  WordFishingMatch isMatched(const WordFishingData& other) const;
  // Turns the card into a word card (true) or a meaning card (false).
  void SetSide(bool isWord);
};

}  // namespace ScenesScripts::WordFishingScene::Data
