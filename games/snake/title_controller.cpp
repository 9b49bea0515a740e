/*
 * Publishes the top bar through Instance so that the game manager can push the word and the
 * progress into it, while button clicks go straight to the shared audio and flow helpers.
 */
#include "games/snake/title_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/game_frame/game_flow_utils.h"

namespace ScenesScripts::WordSnakeScene::Controllers {

using ScenesScripts::Public::AudioManager;
using ScenesScripts::Public::GameFlowUtils;

void TitleController::Awake() {
  Instance = this;
  if (backButton) {
    backButton->onClick.AddListener([] {
      AudioManager::PlayButtonClickSound();
      GameFlowUtils::ConfirmReturnToGameMenu(true);
    });
  }
  if (instrumentButton)
    instrumentButton->onClick.AddListener([] { GameFlowUtils::ShowInstructions(""); });
}

void TitleController::OnDestroy() {
  // Clears the pointer only if it still names this object, so a bar created later keeps its
  // registration.
  if (Instance == this) Instance = nullptr;
}

void TitleController::SetTitleWord(const std::string& word) {
  if (titleText) titleText->SetText(word);
}

// The total is passed first but shown last: SetProgresstext(20, 3) displays 3/20.
void TitleController::SetProgresstext(int allNum, int progressNum) {
  if (progressText) progressText->SetText("进度：" + std::to_string(progressNum) + "/" + std::to_string(allNum));
}

}  // namespace ScenesScripts::WordSnakeScene::Controllers
