#pragma once
// The snake as poses: part 0 is the head. A step moves the head one `blankRatio`
// along the direction and every other part to where the part in front of it was;
// between steps each part glides from its start to its target. New parts start
// stacked on the tail and unfold one step at a time.
#include <vector>

#include "games/snake/snake_point.h"

namespace ScenesScripts::WordSnakeScene::Data {

struct SnakePose {
  SnakePoint position;
  float angle = 0;  // degrees about the screen axis
};

class SnakeBody {
 public:
  static constexpr float blankRatio = 0.5f;

  // `length` parts (head included) stacked on `head`.
  void Place(SnakePoint head, int length);
  void AddSegments(int count);
  int Length() const { return static_cast<int>(parts_.size()); }
  const std::vector<SnakePose>& Parts() const { return parts_; }
  const SnakePose& Head() const { return parts_.front(); }

  // A step: every part lands on its target, then new targets are set one step on.
  void Step(SnakePoint direction);
  // Poses `t` (0..1) of the way from the starts to the targets.
  void Blend(float t);

 private:
  void UpdateTargets(SnakePoint direction);

  std::vector<SnakePose> parts_;
  std::vector<SnakePose> starts_;
  std::vector<SnakePose> targets_;
  SnakePoint lastDirection_;
};

// Seconds per step for the stored speed setting (1 slow, 3 fast, else normal: 10, 15
// or 30 steps a second), and the clock that turns frame time into steps: at most one
// step a frame, so a long frame never makes the snake jump over a wall.
struct SnakeSpeed {
  static constexpr float slowSpeed = 100, normalSpeed = 150, fastSpeed = 300;
  static float ForSetting(int setting);
  static float MoveSpeedTimer(float speed) { return 10 / speed; }
};

class SnakeStepClock {
 public:
  void SetSpeed(float speed) { moveSpeedTimer_ = SnakeSpeed::MoveSpeedTimer(speed); }
  float moveSpeedTimer() const { return moveSpeedTimer_; }
  float moveTimer() const { return moveTimer_; }
  void Reset() { moveTimer_ = 0; }
  // Adds a frame's game time; true when a step is due (the timer then restarts).
  bool Tick(float deltaTime);
  float Progress() const;

 private:
  float moveSpeedTimer_ = SnakeSpeed::MoveSpeedTimer(SnakeSpeed::normalSpeed);
  float moveTimer_ = 0;
};

}  // namespace ScenesScripts::WordSnakeScene::Data
