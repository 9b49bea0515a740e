#pragma once
// The lock icon of a card that can be opened now: it swings left and right a few times,
// rests, and starts again, until it is stopped.
#include "engine/core/component.h"
#include "engine/core/coroutine.h"

namespace ItemScripts::MainChoiceLevel {

class LockAnimationScript : public engine::Component {
 public:
  float leftAngle = 15;
  float rightAngle = -15;
  float swingSpeed = 4;  // seconds per swing
  float pauseTime = 2;   // seconds between rounds
  int swingCycles = 4;
  bool isSwinging = false;
  int currentCycle = 0;

  void StartSwinging();
  void StopSwinging();
  engine::Routine SwingAnimation();
  engine::Routine SwingTo(float targetAngle);

  // The icon's z rotation in -180..180 degrees.
  float CurrentAngle() const;
};

}  // namespace ItemScripts::MainChoiceLevel
