#include "games/card/rules/player_hand_data.h"

#include <algorithm>

namespace ScenesScripts::WordQuimbleScene::Rules {

std::vector<PlayerHandDataPtr> PlayerHandData::RankPlayers(const std::vector<PlayerHandDataPtr>& playerOriginList) {
  std::vector<PlayerHandDataPtr> order = playerOriginList;
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return a->wordDataList.size() < b->wordDataList.size();
  });
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bool tied = i > 0 && order[i]->wordDataList.size() == order[i - 1]->wordDataList.size();
    order[i]->rank = tied ? order[i - 1]->rank : static_cast<int>(i) + 1;
  }
  // The hand-size order already sorts by rank with seat order among equals.
  return order;
}

}  // namespace ScenesScripts::WordQuimbleScene::Rules
