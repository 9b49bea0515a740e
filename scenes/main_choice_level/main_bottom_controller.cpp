/*
 * Fills three counter texts once, in Awake, from the current response data. The total is not read
 * from the data but summed from the learned and waiting counts, and without a response the
 * counters show 0.
 */
#include "scenes/main_choice_level/main_bottom_controller.h"

#include "engine/ui/text.h"
#include "shell/scene/scene_data.h"

namespace ScenesScripts::MainChoiceLevelScene::Controllers {

std::string MainBottomController::CounterText(const std::string& label, int count) {
  return "<size=32>" + label + "</size><size=42>" + std::to_string(count) + "个</size>";
}

void MainBottomController::Awake() {
  const auto& current = ToolsProject::SceneData::CurrentResponseData;
  const int learned = current ? current->wordHasLearn : 0;
  const int waiting = current ? current->wordWaitForLearn : 0;
  // With 120 learned and 380 waiting this shows 500. Texts must be assigned before Awake runs,
  // since nothing here refreshes them later.
  if (allNumText) allNumText->SetText(CounterText("本书共有单词：", learned + waiting));
  if (learnNumText) learnNumText->SetText(CounterText("已经学习：", learned));
  if (waitNumText) waitNumText->SetText(CounterText("待学习：", waiting));
}

}  // namespace ScenesScripts::MainChoiceLevelScene::Controllers
