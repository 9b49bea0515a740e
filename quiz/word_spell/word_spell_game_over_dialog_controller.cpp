/*
 * Connects the card's two buttons to a scene reload and to the game menu, hides the card at start
 * and fills it again on request.
 */
#include "quiz/word_spell/word_spell_game_over_dialog_controller.h"

#include "engine/core/scene_manager.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::WordSpellScene::Controllers {

void WordSpellGameOverDialogController::Awake() {
  Instance = this;
  if (restartBtn) restartBtn->onClick.AddListener([] { engine::SceneManager::ReloadActiveScene(); });
  if (backToMainBtn) {
    backToMainBtn->onClick.AddListener(
        [] { ToolsProject::LoadScene(ToolsProject::SceneName::SelectGameScene); });
  }
}

// Hiding waits for Start, so Instance and the click listeners from Awake are already in place when
// the object goes inactive.
void WordSpellGameOverDialogController::Start() { gameObject()->SetActive(false); }

void WordSpellGameOverDialogController::ShowDialog() {
  if (gameOverText) gameOverText->SetText(GameOverText);
  if (gameOverImage) gameOverImage->SetSprite(engine::Resources::LoadSprite(GameOverPicture));
  gameObject()->SetActive(true);
}

}  // namespace ScenesScripts::WordSpellScene::Controllers
