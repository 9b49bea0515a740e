/*
 * Wires the quiz's back and help buttons in Awake, each only if its reference is set. The handlers
 * capture nothing, relying on static calls and the constant text, so they don't depend on this
 * component's lifetime.
 */
#include "quiz/word_spell/top_panel_controller.h"

#include "engine/ui/button.h"
#include "shell/audio/audio_manager.h"
#include "shell/game_frame/game_flow_utils.h"

namespace ScenesScripts::WordSpellScene::Controllers {

using ScenesScripts::Public::GameFlowUtils;

void TopPanelController::Awake() {
  if (backButton) {
    backButton->onClick.AddListener([] {
      ScenesScripts::Public::AudioManager::PlayButtonClickSound();
      GameFlowUtils::ConfirmReturnToGameMenu(true);
    });
  }
  if (instrumentButton) instrumentButton->onClick.AddListener([] { GameFlowUtils::ShowInstructions(ShowText); });
}

}  // namespace ScenesScripts::WordSpellScene::Controllers
