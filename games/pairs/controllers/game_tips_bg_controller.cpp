/*
 * Shows and hides a notice by switching its child objects, never its own object, which also runs
 * the timer.
 */
#include "games/pairs/controllers/game_tips_bg_controller.h"

#include "engine/core/game_object.h"
#include "shell/motion/delay_utils.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

void GameTipsBgController::Awake() {
  Instance = this;
  for (engine::GameObject* child : gameObject()->children()) child->SetActive(false);
}

void GameTipsBgController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool GameTipsBgController::IsShowing() const {
  const auto& children = gameObject()->children();
  // The children are switched together, so the first speaks for all; without children nothing is
  // showing.
  return !children.empty() && children.front()->activeSelf();
}

void GameTipsBgController::ShowGameTipsBg(float duration, std::function<void()> callback) {
  for (engine::GameObject* child : gameObject()->children()) child->SetActive(true);
  Tools::DelayUtils::WaitForSeconds(this, duration, [this, callback = std::move(callback)] {
    // Hidden before the callback runs, so the callback already finds IsShowing false.
    for (engine::GameObject* child : gameObject()->children()) child->SetActive(false);
    if (callback) callback();
  });
}

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
