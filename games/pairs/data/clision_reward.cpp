/*
 * Draws a random gem count by the hearts left; any number other than 3 or 2, zero included, falls
 * to the lowest range.
 */
#include "games/pairs/data/clision_reward.h"

#include "words/list_utils.h"

namespace ScenesScripts::WordClisionGameScene::Data {

ClisionReward ClisionRewardUtils::ForClearedBoard(int bloodNum) {
  using Tools::ListUtils;
  if (bloodNum == 3) return {ListUtils::Range(11, 20), 1};
  if (bloodNum == 2) return {ListUtils::Range(6, 10), 0};
  return {ListUtils::Range(1, 5), 0};
}

}  // namespace ScenesScripts::WordClisionGameScene::Data
