/*
 * Draws gems from the caller's generator, within a range picked by the hearts left, both ends
 * included.
 */
#include "shell/game_frame/hearts_gems.h"

namespace ScenesScripts::Public {

HeartsGems HeartsGems::ForHeartsLeft(int hearts, std::mt19937& random) {
  auto range = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  if (hearts == 3) return {range(11, 20), 1};
  if (hearts == 2) return {range(6, 10), 0};
  return {range(1, 5), 0};
}

}  // namespace ScenesScripts::Public
