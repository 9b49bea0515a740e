#pragma once
// The four seats' countdown bars, in seat order (the ProgressBarControllers below this
// object). Starting one bar usually stops the others; a stopped bar is hidden and its
// time-up action dropped.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "shell/panels/progress_bar_controller.h"

namespace ScenesScripts::Public {

class TableProgressBarsController : public engine::Component {
 public:
  static inline TableProgressBarsController* Instance = nullptr;

  std::vector<engine::Ref<ProgressBarController>> progressBarControllerList;

  // Starts bar `progressIndex` and stops every other bar.
  void SetProgressBars(int progressIndex, float maxTime, std::function<void()> callback);
  // Starts bar `progressIndex` and leaves the others alone.
  void SetProgressBarsNotStop(int progressIndex, float maxTime, std::function<void()> callback);
  void StopProgressBars(int progressIndex);
  void StopAllProgressBars();
  ProgressBarController* Bar(int progressIndex) const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::Public
