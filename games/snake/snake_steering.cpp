/*
 * Works out the next direction from the current one and a single input. It keeps no state, and a
 * refused input returns the current direction unchanged.
 */
#include "games/snake/snake_steering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ScenesScripts::WordSnakeScene::Data {

namespace {

bool Same(SnakePoint a, SnakePoint b) { return (a - b).SqrMagnitude() < SnakeSteering::StillEpsilon; }

}  // namespace

SnakePoint SnakeSteering::KeyboardTurn(SnakePoint direction, SnakeKey key) {
  SnakePoint wanted;
  switch (key) {
    case SnakeKey::Up: wanted = {0, 1}; break;
    case SnakeKey::Down: wanted = {0, -1}; break;
    case SnakeKey::Left: wanted = {-1, 0}; break;
    case SnakeKey::Right: wanted = {1, 0}; break;
  }
  // Going right (1, 0), Left wants (-1, 0), whose opposite is the current direction, so it is
  // refused. From (0, 0) no key matches.
  if (Same(direction, wanted * -1)) return direction;
  return wanted;
}

float SnakeSteering::AngleDegrees(SnakePoint from, SnakePoint to) {
  const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (lengths < 1e-15f) return 0;
  // Rounding can push the ratio just past 1, where acos gives NaN.
  const float cosine = std::clamp(SnakePoint::Dot(from, to) / lengths, -1.f, 1.f);
  return std::acos(cosine) * 180.f / std::numbers::pi_v<float>;
}

SnakePoint SnakeSteering::JoystickTurn(SnakePoint direction, SnakePoint axes) {
  if (axes.SqrMagnitude() < StillEpsilon) return direction;
  const float length = axes.Magnitude();
  // Length 1 keeps the step size independent of the push: (0, 0.5) becomes (0, 1).
  const SnakePoint wanted = length > 1e-5f ? axes * (1 / length) : axes;
  if (!IsStill(direction) && AngleDegrees(direction, wanted) > MaxJoystickTurnDegrees) return direction;
  return wanted;
}

}  // namespace ScenesScripts::WordSnakeScene::Data
