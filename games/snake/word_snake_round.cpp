/*
 * Moves words from the waiting list to the field list to the target, and turns contacts into
 * outcomes while counting eaten words and hearts. The target is held outside both lists, and an
 * eaten word is in none of the three places, so PickTarget has to follow an Ate before another
 * food can be eaten.
 */
#include "games/snake/word_snake_round.h"

#include <algorithm>

namespace ScenesScripts::WordSnakeScene::Data {

using Public::PublicWordDataPtr;
using Public::PublicWordDataVector;

void WordSnakeRound::Begin(PublicWordDataVector words) {
  allNum = static_cast<int>(words.size());
  snakeWordDataList = std::move(words);
  showSnakeWordDataList.clear();
  curNum = 0;
  bloodNum = StartBlood;
  target_ = nullptr;
  armed_ = true;
}

PublicWordDataVector WordSnakeRound::GetWordDataList(int n) {
  // With 7 words waiting, n = 10 takes all 7.
  const auto take = static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(n, 0, snakeWordDataList.size()));
  PublicWordDataVector taken(snakeWordDataList.begin(), snakeWordDataList.begin() + take);
  snakeWordDataList.erase(snakeWordDataList.begin(), snakeWordDataList.begin() + take);
  showSnakeWordDataList.insert(showSnakeWordDataList.end(), taken.begin(), taken.end());
  return taken;
}

void WordSnakeRound::ReturnUnplaced(const PublicWordDataPtr& word) {
  const auto at = std::find(showSnakeWordDataList.begin(), showSnakeWordDataList.end(), word);
  // A word that is not on the field list, such as the current target, is ignored, so it is not
  // queued by mistake.
  if (at == showSnakeWordDataList.end()) return;
  showSnakeWordDataList.erase(at);
  // Handing back A and then B leaves B first in line.
  snakeWordDataList.insert(snakeWordDataList.begin(), word);
}

PublicWordDataPtr WordSnakeRound::PickTarget(std::mt19937& random) {
  target_ = nullptr;
  if (showSnakeWordDataList.empty()) return nullptr;
  std::uniform_int_distribution<std::size_t> pick(0, showSnakeWordDataList.size() - 1);
  const std::size_t i = pick(random);
  target_ = showSnakeWordDataList[i];
  showSnakeWordDataList.erase(showSnakeWordDataList.begin() + static_cast<std::ptrdiff_t>(i));
  return target_;
}

ContactOutcome WordSnakeRound::OnContact(SnakeContact contact, const PublicWordDataPtr& food) {
  if (!armed_ || contact == SnakeContact::Other) return ContactOutcome::Ignored;
  if (contact == SnakeContact::Food && food && target_ && food->word == target_->word) {
    ++curNum;
    target_ = nullptr;
    return ContactOutcome::Ate;
  }
  // From 3 hearts a crash leaves 2 and gives Crashed; from 1 it leaves 0 and gives Lost.
  armed_ = false;
  --bloodNum;
  return bloodNum <= 0 ? ContactOutcome::Lost : ContactOutcome::Crashed;
}

}  // namespace ScenesScripts::WordSnakeScene::Data
