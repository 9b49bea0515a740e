#pragma once
// One game's words and hearts. Words wait off the field, then lie on it as foods, one
// of them the target, until eaten. Only a word whose food is on the field can become
// the target, so a word whose food found no room goes back to wait and the game stays
// winnable. A crash takes one heart and disarms the contacts until the new snake is
// armed again, so a wall and a food touched in the same step cost one heart.
#include <random>

#include "words/public_word_data.h"

namespace ScenesScripts::WordSnakeScene::Data {

enum class SnakeContact { Wall, Food, Other };
enum class ContactOutcome { Ignored, Ate, Crashed, Lost };

class WordSnakeRound {
 public:
  static constexpr int StartBlood = 3;

  void Begin(Public::PublicWordDataVector words);

  // The next `n` waiting words, moved onto the field.
  Public::PublicWordDataVector GetWordDataList(int n);
  // A word whose food could not be placed waits again, first in line.
  void ReturnUnplaced(const Public::PublicWordDataPtr& word);
  // A uniformly random word on the field becomes the target (null when none is there).
  Public::PublicWordDataPtr PickTarget(std::mt19937& random);

  // The head touched something while armed.
  ContactOutcome OnContact(SnakeContact contact, const Public::PublicWordDataPtr& food);
  // The new snake may collide again.
  void Arm() { armed_ = true; }

  bool IsAllEaten() const { return allNum > 0 && curNum >= allNum; }
  const Public::PublicWordDataPtr& target() const { return target_; }

  Public::PublicWordDataVector snakeWordDataList;      // waiting off the field
  Public::PublicWordDataVector showSnakeWordDataList;  // on the field, not yet a target
  int allNum = 0;
  int curNum = 0;
  int bloodNum = StartBlood;

 private:
  Public::PublicWordDataPtr target_;
  bool armed_ = false;
};

}  // namespace ScenesScripts::WordSnakeScene::Data
