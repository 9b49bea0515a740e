/*
 * Runs the quiz's own end card. Awake sets Instance and the button listeners, Start then hides the
 * whole object, and ShowDialog fills in the text and picture before showing it again.
 */
#include "quiz/choice_answer/choice_answer_game_over_dialog_controller.h"

#include "engine/core/scene_manager.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::ChoiceAnswerScene::Controllers {

void ChoiceAnswerGameOverDialogController::Awake() {
  Instance = this;
  if (restartBtn) restartBtn->onClick.AddListener([] { engine::SceneManager::ReloadActiveScene(); });
  if (backToMainBtn) {
    backToMainBtn->onClick.AddListener(
        [] { ToolsProject::LoadScene(ToolsProject::SceneName::SelectGameScene); });
  }
}

// Hiding waits for Start because Awake must first publish Instance and wire the buttons;
// ShowDialog is reached through that object later.
void ChoiceAnswerGameOverDialogController::Start() { gameObject()->SetActive(false); }

void ChoiceAnswerGameOverDialogController::ShowDialog() {
  if (gameOverText) gameOverText->SetText(GameOverText);
  if (gameOverImage) gameOverImage->SetSprite(engine::Resources::LoadSprite(GameOverPicture));
  gameObject()->SetActive(true);
}

}  // namespace ScenesScripts::ChoiceAnswerScene::Controllers
