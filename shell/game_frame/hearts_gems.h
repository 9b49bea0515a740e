#pragma once
// Gems of a won game by the hearts left: three hearts 11-20 gems and status 1 (a
// perfect game, the only one that counts as a win for the level's counters), two
// hearts 6-10, fewer 1-5, both with status 0.
#include <random>

namespace ScenesScripts::Public {

struct HeartsGems {
  int gems = 0;
  int status = 0;

  static HeartsGems ForHeartsLeft(int hearts, std::mt19937& random);
};

}  // namespace ScenesScripts::Public
