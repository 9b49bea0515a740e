/*
 * Runs a slider down from full time to zero in a coroutine, one step per frame, then calls the
 * stored callback. StartProgress arms the countdown and shows the bar, while StopProgress cancels
 * the routine, hides the bar and sets currentTime back to full. The natural end and OnTimeUp both
 * go through RunTimeUp.
 */
#include "shell/panels/progress_bar_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "shell/motion/scene_object_utils.h"

namespace ScenesScripts::Public {

void ProgressBarController::Awake() {
  if (!slider) slider = GetComponent<engine::Slider>();
  if (slider) {
    slider->SetMaxValue(maxTime);
    slider->SetValue(maxTime);
  }
}

void ProgressBarController::StartProgress(float time, std::function<void()> onTimeUp) {
  Tools::SceneObjectUtils::SetRenderersEnabled(gameObject(), true);
  maxTime = time;
  if (slider) {
    slider->SetMaxValue(maxTime);
    slider->SetValue(maxTime);
  }
  currentTime = maxTime;
  // The old routine has to go before the new one starts, or both would subtract from the same
  // currentTime.
  if (progressRoutine) StopCoroutine(progressRoutine);
  onTimeUpCallback = std::move(onTimeUp);
  ++generation_;
  isRunning = true;
  progressRoutine = StartCoroutine(Progress());
}

engine::Routine ProgressBarController::Progress() {
  while (currentTime > 0) {
    co_await engine::NextFrame();
    currentTime -= engine::Time::deltaTime;
    // The last step can pass zero: 0.010 left minus a 0.016 frame is -0.006, shown as 0.
    if (slider) slider->SetValue(std::max(currentTime, 0.f));
  }
  if (slider) slider->SetValue(0);
  RunTimeUp();
}

void ProgressBarController::StopProgress() {
  if (progressRoutine) StopCoroutine(progressRoutine);
  progressRoutine = {};
  isRunning = false;
  currentTime = maxTime;
  Tools::SceneObjectUtils::SetRenderersEnabled(gameObject(), false);
}

void ProgressBarController::OnTimeUp() { RunTimeUp(); }

// A callback that starts this bar again (the same seat's next turn) keeps the new
// countdown running instead of having it stopped right away.
void ProgressBarController::RunTimeUp() {
  // If generation_ is 3 here and the callback calls StartProgress, it becomes 4 and StopProgress
  // is skipped below.
  const int started = generation_;
  // Runs a copy, since a callback that calls StartProgress replaces onTimeUpCallback while it is
  // still executing.
  if (std::function<void()> run = onTimeUpCallback) run();
  if (generation_ == started) StopProgress();
}

}  // namespace ScenesScripts::Public
