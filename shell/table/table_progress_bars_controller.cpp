/*
 * Publishes itself as `Instance`, gathers the seats' bars and passes start and stop calls on by
 * seat index. The calls go through Bar(), so an index outside the list does nothing.
 */
#include "shell/table/table_progress_bars_controller.h"

#include <utility>

#include "engine/core/game_object.h"

namespace ScenesScripts::Public {

void TableProgressBarsController::Awake() {
  Instance = this;
  // A list filled beforehand is kept. The search includes inactive objects, since a stopped bar is
  // hidden.
  if (progressBarControllerList.empty())
    for (ProgressBarController* bar : gameObject()->GetComponentsInChildren<ProgressBarController>(true))
      progressBarControllerList.emplace_back(bar);
  StopAllProgressBars();
}

void TableProgressBarsController::OnDestroy() {
  // Another controller may have taken `Instance` over by now; its entry must stay.
  if (Instance == this) Instance = nullptr;
}

ProgressBarController* TableProgressBarsController::Bar(int progressIndex) const {
  if (progressIndex < 0 || progressIndex >= static_cast<int>(progressBarControllerList.size())) return nullptr;
  return progressBarControllerList[progressIndex].get();
}

void TableProgressBarsController::SetProgressBars(int progressIndex, float maxTime, std::function<void()> callback) {
  // The other bars stop before the new one starts. An index outside the list therefore stops every
  // bar and starts none.
  for (int k = 0; k < static_cast<int>(progressBarControllerList.size()); ++k)
    if (k != progressIndex) StopProgressBars(k);
  SetProgressBarsNotStop(progressIndex, maxTime, std::move(callback));
}

void TableProgressBarsController::SetProgressBarsNotStop(int progressIndex, float maxTime,
                                                         std::function<void()> callback) {
  if (ProgressBarController* bar = Bar(progressIndex)) bar->StartProgress(maxTime, std::move(callback));
}

void TableProgressBarsController::StopProgressBars(int progressIndex) {
  if (ProgressBarController* bar = Bar(progressIndex)) bar->StopProgress();
}

void TableProgressBarsController::StopAllProgressBars() {
  for (int k = 0; k < static_cast<int>(progressBarControllerList.size()); ++k) StopProgressBars(k);
}

}  // namespace ScenesScripts::Public
