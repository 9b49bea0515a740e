/*
 * Rolls the gems with both range ends included; a count other than 3 or 2 gets 1 to 5.
 */
#include "games/snake/snake_gems.h"

namespace ScenesScripts::WordSnakeScene::Data {

SnakeGems SnakeGems::ForHearts(int bloodNum, std::mt19937& random) {
  auto range = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  if (bloodNum == 3) return {range(11, 20), 1};
  if (bloodNum == 2) return {range(6, 10), 0};
  return {range(1, 5), 0};
}

}  // namespace ScenesScripts::WordSnakeScene::Data
