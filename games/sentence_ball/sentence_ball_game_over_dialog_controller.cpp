/*
 * Ends a game with a dialog that stays inactive until ShowDialog fills in the result. Awake wires
 * both buttons once, and either one leaves the current run by loading a scene.
 */
#include "games/sentence_ball/sentence_ball_game_over_dialog_controller.h"

#include "engine/core/scene_manager.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::SentenceBallScene::Controllers {

void SentenceBallGameOverDialogController::Awake() {
  Instance = this;
  if (restartBtn) {
    // The listener captures nothing, so it does not depend on this dialog while the scene is being
    // replaced.
    restartBtn->onClick.AddListener([] {
      Public::AudioManager::PlayButtonClickSound();
      engine::SceneManager::ReloadActiveScene();
    });
  }
  if (backToMainBtn) {
    backToMainBtn->onClick.AddListener([] {
      Public::AudioManager::PlayButtonClickSound();
      ToolsProject::LoadScene(ToolsProject::SceneName::SelectGameScene);
    });
  }
  // Comes last, once the instance is published and the buttons are wired.
  gameObject()->SetActive(false);
}

void SentenceBallGameOverDialogController::ShowDialog(bool isWin) {
  if (gameOverText) gameOverText->SetText(isWin ? WinText : FailText);
  if (gameOverImage) gameOverImage->SetSprite(engine::Resources::LoadSprite(isWin ? WinPicture : FailPicture));
  gameObject()->SetActive(true);
}

// Also false when a parent object is inactive.
bool SentenceBallGameOverDialogController::IsShowing() const { return gameObject()->activeInHierarchy(); }

}  // namespace ScenesScripts::SentenceBallScene::Controllers
