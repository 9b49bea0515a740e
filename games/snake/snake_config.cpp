/*
 * Draws a uniform spot in the field, taking x before y so a seeded generator repeats the same
 * spots.
 */
#include "games/snake/snake_config.h"

namespace ScenesScripts::WordSnakeScene::Data {

SnakePoint SnakeConfig::GetRandomPosition(std::mt19937& random) {
  std::uniform_real_distribution<float> x(GetWallLeft(), GetWallRight());
  std::uniform_real_distribution<float> y(GetWallBottom(), GetWallTop());
  const float px = x(random);
  return {px, y(random)};
}

}  // namespace ScenesScripts::WordSnakeScene::Data
