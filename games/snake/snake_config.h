#pragma once
// The field's fixed measures (world units) and the random spot where a head or a food
// is tried. The walls' inner faces are not the bounds: a spot right on a wall is
// possible and is rejected by the overlap test of whoever asked.
#include <random>

#include "games/snake/snake_point.h"

namespace ScenesScripts::WordSnakeScene::Data {

struct SnakeConfig {
  static constexpr float WallWidth = 70;
  static constexpr float WallHeight = 40;
  static constexpr float WallThickness = 1;

  static constexpr float GetWallLeft() { return -(WallWidth - WallThickness) / 2; }
  static constexpr float GetWallRight() { return (WallWidth - WallThickness) / 2; }
  static constexpr float GetWallTop() { return WallHeight / 2; }
  static constexpr float GetWallBottom() { return -WallHeight / 2; }

  // x in [left, right], y in [bottom, top], uniformly.
  static SnakePoint GetRandomPosition(std::mt19937& random);
};

}  // namespace ScenesScripts::WordSnakeScene::Data
