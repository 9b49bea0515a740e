#pragma once
// The content of one card of the word-pair game: one side (English word or Chinese
// meaning) of a level word. Every card is its own object, so two cards of the same
// word can be exchanged or cleared independently.
#include <memory>
#include <string>
#include <vector>

namespace ScenesScripts::WordClisionGameScene::Data {

struct CollisionWordData;
using CollisionWordDataPtr = std::shared_ptr<CollisionWordData>;
using CollisionWordDataVector = std::vector<CollisionWordDataPtr>;

struct CollisionWordData {
  std::string word;
  std::string meaning;
  std::string part_of_speech;
  std::string pronunciation;
  std::string example_sentence;
  bool isWordOrMeaning = true;  // true: the English side
  std::string voiceZh;
  std::string voiceEn;
  std::string imageUrl;

  CollisionWordDataPtr Clone() const { return std::make_shared<CollisionWordData>(*this); }
  std::string GetAllMeaning() const { return part_of_speech + meaning; }
  // The two sides of one English word; meanings are not compared, so two entries
  // spelled alike pair whatever they mean.
  bool isCanMatch(const CollisionWordData& other) const {
    return word == other.word && isWordOrMeaning != other.isWordOrMeaning;
  }
  // What the card shows face up.
  std::string CardText() const { return isWordOrMeaning ? word : GetAllMeaning(); }
};

}  // namespace ScenesScripts::WordClisionGameScene::Data
