/*
 * Turns an object about its z axis in timed swings driven by coroutines. SwingAnimation plays the
 * rounds and awaits SwingTo for each leg, while StopSwinging clears the flag, ends the coroutines
 * and sets the rotation back to zero. A start goes through a stop first, so a repeated start does
 * not leave two coroutines writing the same angle.
 */
#include "scenes/main_choice_level/lock_animation_script.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace ItemScripts::MainChoiceLevel {

// Signed angles keep a swing on the short way: 350 becomes -10, so a move to 15 covers 25 degrees
// instead of 335.
float LockAnimationScript::CurrentAngle() const {
  float z = transform()->localEulerAngles().z;
  z = std::fmod(z, 360.f);
  if (z > 180) z -= 360;
  if (z < -180) z += 360;
  return z;
}

void LockAnimationScript::StartSwinging() {
  StopSwinging();
  isSwinging = true;
  if (gameObject()->activeInHierarchy()) StartCoroutine(SwingAnimation());
}

void LockAnimationScript::StopSwinging() {
  isSwinging = false;
  StopAllCoroutines();
  transform()->SetLocalEulerAngles({0, 0, 0});
}

engine::Routine LockAnimationScript::SwingAnimation() {
  while (isSwinging) {
    for (currentCycle = 0; currentCycle < swingCycles && isSwinging; ++currentCycle) {
      // Out to one side, wide swings across, and back to the middle of the first side.
      co_await SwingTo(leftAngle);
      // Targets are absolute angles, not steps: with the defaults the icon visits 15, -30, 30,
      // -30, 30, -30, 15.
      co_await SwingTo(2 * rightAngle);
      co_await SwingTo(2 * leftAngle);
      co_await SwingTo(2 * rightAngle);
      co_await SwingTo(2 * leftAngle);
      co_await SwingTo(2 * rightAngle);
      co_await SwingTo(leftAngle);
    }
    co_await engine::WaitForSeconds(pauseTime);
    currentCycle = 0;
  }
}

engine::Routine LockAnimationScript::SwingTo(float targetAngle) {
  const float start = CurrentAngle();
  float elapsed = 0;
  while (elapsed < swingSpeed) {
    elapsed += engine::Time::deltaTime;
    const float t = swingSpeed > 0 ? std::min(elapsed / swingSpeed, 1.f) : 1.f;
    transform()->SetLocalEulerAngles({0, 0, start + (targetAngle - start) * t});
    // Leaving before the wait lets the next swing begin in the same frame.
    if (elapsed >= swingSpeed) break;
    co_await engine::NextFrame();
  }
  transform()->SetLocalEulerAngles({0, 0, targetAngle});
}

}  // namespace ItemScripts::MainChoiceLevel
