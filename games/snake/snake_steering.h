#pragma once
// How a steering input changes the snake's direction. Arrow keys turn by quarter turns
// but never straight back; the joystick steers at any angle but ignores a push of more
// than 135 degrees away from the way the snake goes. A snake standing still takes any
// input.
#include <optional>

#include "games/snake/snake_point.h"

namespace ScenesScripts::WordSnakeScene::Data {

enum class SnakeKey { Up, Down, Left, Right };

struct SnakeSteering {
  static constexpr float StillEpsilon = 9.9999994e-11f;  // squared length of "no direction"
  static constexpr float MaxJoystickTurnDegrees = 135;

  static bool IsStill(SnakePoint direction) { return direction.SqrMagnitude() < StillEpsilon; }
  // The direction after `key` went down.
  static SnakePoint KeyboardTurn(SnakePoint direction, SnakeKey key);
  // The direction after the joystick read `axes` (x, y in [-1, 1]).
  static SnakePoint JoystickTurn(SnakePoint direction, SnakePoint axes);
  // The angle between two directions in degrees, [0, 180].
  static float AngleDegrees(SnakePoint from, SnakePoint to);
};

}  // namespace ScenesScripts::WordSnakeScene::Data
