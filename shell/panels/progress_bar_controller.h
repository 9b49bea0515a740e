#pragma once
// A seat's turn countdown: a bar that empties over maxTime seconds of game time (so a
// paused game holds it) and then runs the time-up callback once. Starting it again
// begins from the full time and drops the old callback; stopping it hides the bar and
// cancels the pending callback.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class Slider;
}

namespace ScenesScripts::Public {

class ProgressBarController : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;  // the slider on the same object unless set
  float maxTime = 12;
  float currentTime = 0;
  bool isRunning = false;
  engine::Coroutine progressRoutine;
  std::function<void()> onTimeUpCallback;

  void StartProgress(float maxTime, std::function<void()> onTimeUp);
  void StopProgress();
  // Runs the time-up callback now, then stops the bar.
  void OnTimeUp();

  void Awake() override;

 private:
  engine::Routine Progress();
  void RunTimeUp();
  int generation_ = 0;  // one per StartProgress, to tell a restart inside the callback
};

}  // namespace ScenesScripts::Public
