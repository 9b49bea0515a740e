#pragma once
// Gems of a won game by the hearts left: three hearts 11-20 gems and status 1 (a
// perfect game), two hearts 6-10, fewer 1-5, both with status 0.
#include <random>

namespace ScenesScripts::WordSnakeScene::Data {

struct SnakeGems {
  int gems = 0;
  int status = 0;

  static SnakeGems ForHearts(int bloodNum, std::mt19937& random);
};

}  // namespace ScenesScripts::WordSnakeScene::Data
