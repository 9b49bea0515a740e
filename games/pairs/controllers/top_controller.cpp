/*
 * Connects the back and instructions buttons when the component starts, skipping a button that
 * isn't set. The handlers capture nothing, so they don't depend on this component still being
 * there when clicked.
 */
#include "games/pairs/controllers/top_controller.h"

#include "engine/ui/button.h"
#include "shell/audio/audio_manager.h"
#include "shell/game_frame/game_flow_utils.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

using ScenesScripts::Public::GameFlowUtils;

void TopController::Start() {
  if (backButton)
    backButton->onClick.AddListener([] {
      ScenesScripts::Public::AudioManager::PlayButtonClickSound();
      GameFlowUtils::ConfirmReturnToGameMenu(true);
    });
  if (instrumentButton) instrumentButton->onClick.AddListener([] { GameFlowUtils::ShowInstructions(""); });
}

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
