/*
 * Ranks seats by passing their scores to the shared table ranking and copying the seats in the
 * order it returns.
 */
#include "games/fishing/word_fishing_player_hand_data.h"

#include "shell/table/table_ranking.h"

namespace ScenesScripts::WordFishingScene::Data {

std::vector<WordFishingPlayerHandData> WordFishingPlayerHandData::RankPlayers(
    const std::vector<WordFishingPlayerHandData>& playerOriginList) {
  std::vector<int> scores;
  for (const auto& player : playerOriginList) scores.push_back(player.score);
  std::vector<WordFishingPlayerHandData> ranked;
  for (const auto& seat : ScenesScripts::Public::TableRanking::Rank(scores, true)) {
    ranked.push_back(playerOriginList[seat.seatIndex]);
    // Set on the copy just added; seatIndex is a position in playerOriginList, not playerIndex.
    ranked.back().rank = seat.rank;
  }
  return ranked;
}

}  // namespace ScenesScripts::WordFishingScene::Data
