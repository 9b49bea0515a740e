#pragma once
// A point or direction on the snake's field, in world units. The game's rules use it
// instead of the engine's vectors so they run and test without the engine.
#include <cmath>

namespace ScenesScripts::WordSnakeScene::Data {

struct SnakePoint {
  float x = 0, y = 0;

  constexpr bool operator==(const SnakePoint&) const = default;
  constexpr SnakePoint operator+(SnakePoint o) const { return {x + o.x, y + o.y}; }
  constexpr SnakePoint operator-(SnakePoint o) const { return {x - o.x, y - o.y}; }
  constexpr SnakePoint operator*(float k) const { return {x * k, y * k}; }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  static constexpr float Dot(SnakePoint a, SnakePoint b) { return a.x * b.x + a.y * b.y; }
  static constexpr SnakePoint Lerp(SnakePoint a, SnakePoint b, float t) { return a + (b - a) * t; }
};

}  // namespace ScenesScripts::WordSnakeScene::Data
