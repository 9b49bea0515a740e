#include "games/snake/snake_body.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ScenesScripts::WordSnakeScene::Data {

namespace {

float BlendAngle(float from, float to, float t) {
  float delta = std::fmod(to - from, 360.f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return from + delta * t;
}

}  // namespace

void SnakeBody::Place(SnakePoint head, int length) {
  parts_.assign(static_cast<std::size_t>(std::max(1, length)), SnakePose{head, 0});
  starts_ = parts_;
  targets_ = parts_;
  lastDirection_ = {};
}

void SnakeBody::AddSegments(int count) {
  for (int i = 0; i < count; ++i) parts_.push_back(parts_.back());
}

void SnakeBody::UpdateTargets(SnakePoint direction) {
  lastDirection_ = direction;
  const std::size_t n = parts_.size();
  starts_ = parts_;
  targets_.resize(n);
  targets_[0].position = parts_[0].position + direction * blankRatio;
  targets_[0].angle = std::atan2(direction.y, direction.x) * 180.f / std::numbers::pi_v<float>;
  for (std::size_t k = 0; k + 1 < n; ++k) targets_[k + 1] = parts_[k];
}

void SnakeBody::Step(SnakePoint direction) {
  // Parts added since the last step have no target yet.
  if (targets_.size() != parts_.size()) UpdateTargets(direction);
  parts_ = targets_;
  UpdateTargets(direction);
}

void SnakeBody::Blend(float t) {
  if (targets_.size() != parts_.size()) UpdateTargets(lastDirection_);
  t = std::clamp(t, 0.f, 1.f);
  for (std::size_t k = 0; k < parts_.size(); ++k) {
    parts_[k].position = SnakePoint::Lerp(starts_[k].position, targets_[k].position, t);
    parts_[k].angle = BlendAngle(starts_[k].angle, targets_[k].angle, t);
  }
}

float SnakeSpeed::ForSetting(int setting) {
  switch (setting) {
    case 1: return slowSpeed;
    case 3: return fastSpeed;
    default: return normalSpeed;
  }
}

bool SnakeStepClock::Tick(float deltaTime) {
  moveTimer_ += std::max(0.f, deltaTime);
  // A relative tolerance so that 6 frames of 1/60 s make a 0.1 s step despite rounding.
  if (moveTimer_ < moveSpeedTimer_ * (1 - 1e-4f)) return false;
  // The remainder carries over, so the rate stays exact whatever the frame rate; it
  // stays below one step, so a long frame still makes only one step.
  moveTimer_ = std::clamp(moveTimer_ - moveSpeedTimer_, 0.f, moveSpeedTimer_ * 0.5f);
  return true;
}

float SnakeStepClock::Progress() const { return std::clamp(moveTimer_ / moveSpeedTimer_, 0.f, 1.f); }

}  // namespace ScenesScripts::WordSnakeScene::Data
