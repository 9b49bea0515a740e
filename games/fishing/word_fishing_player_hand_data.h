#pragma once
// One seat of the fishing table and the ranking at the end of a game.
#include <string>
#include <vector>

#include "games/fishing/word_fishing_data.h"

namespace ScenesScripts::WordFishingScene::Data {

struct WordFishingPlayerHandData {
  std::string nickName = "玩家";
  std::string headImageStr = "avatar_01";
  std::vector<WordFishingData> wordFishingDataList;
  bool isHumanSelf = false;
  int rank = 0;
  int playerIndex = 0;
  int score = 0;
  int gems = 0;
  bool isSuccess = false;

  // The seats by score, highest first; equal scores share a rank (50, 30, 30, 12 give
  // ranks 1, 2, 2, 4). A new list of copies; the seats passed in are not changed.
  static std::vector<WordFishingPlayerHandData> RankPlayers(const std::vector<WordFishingPlayerHandData>& playerOriginList);
};

}  // namespace ScenesScripts::WordFishingScene::Data
