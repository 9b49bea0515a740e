/*
 * Turns hand sizes into places: the sizes are ranked in seat order, so seatIndex in a result leads
 * back to its seat in playerOriginList.
 */
#include "games/card/rules/player_hand_data.h"

#include "shell/table/table_ranking.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

std::vector<PlayerHandDataPtr> PlayerHandData::RankPlayers(const std::vector<PlayerHandDataPtr>& playerOriginList) {
  std::vector<int> handSizes;
  for (const auto& seat : playerOriginList) handSizes.push_back(static_cast<int>(seat->wordDataList.size()));
  std::vector<PlayerHandDataPtr> order;
  for (const auto& ranked : ScenesScripts::Public::TableRanking::Rank(handSizes, false)) {
    // Written through the shared pointer, so other holders of the seat see it.
    playerOriginList[ranked.seatIndex]->rank = ranked.rank;
    order.push_back(playerOriginList[ranked.seatIndex]);
  }
  return order;
}

}  // namespace ScenesScripts::WordQuimbleScene::Rules
