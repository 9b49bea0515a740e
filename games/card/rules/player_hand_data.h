#pragma once
// One seat of the table. Seat 0 is the user, seats 1 to 3 computer players.
#include <memory>
#include <string>
#include <vector>

#include "words/word_data.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

struct PlayerHandData {
  std::string nickName = "玩家";
  std::string headImageStr = "avatar_01";
  ScenesScripts::Public::WordDataList wordDataList;  // played cards leave, drawn cards are appended
  bool isHumanSelf = false;
  int rank = 0;
  int playerIndex = 0;
  int choiceAnswerIndex = 0;  // option chosen in the current choice question, -1 for none
  bool isAnswerRight = false;  // result of the current question
  bool isSuccess = false;
  int gems = 0;

  bool IsWin() const { return wordDataList.empty(); }

  // Ranks by hand size, smallest first; equal sizes share a rank (1, 2, 2, 4) and keep
  // seat order. Sets `rank` on the seats and returns them ordered by rank.
  static std::vector<std::shared_ptr<PlayerHandData>> RankPlayers(
      const std::vector<std::shared_ptr<PlayerHandData>>& playerOriginList);
};

using PlayerHandDataPtr = std::shared_ptr<PlayerHandData>;

}  // namespace ScenesScripts::WordQuimbleScene::Rules
