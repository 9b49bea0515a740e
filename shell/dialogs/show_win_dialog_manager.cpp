/*
 * Registers the scene's win dialog as Instance, has GameOverButtons wire its two buttons, and
 * shows it with the gems earned.
 */
#include "shell/dialogs/show_win_dialog_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/dialogs/game_over_buttons.h"

namespace ScenesScripts::Public {

void ShowWinDialogManager::Awake() {
  Instance = this;
  GameOverButtons::Wire(returnBackButton.get(), retryGameButton.get(), dialogDialog.get(), &returnBackCallback,
                        &retryGameCallback);
  // Hidden after the wiring, so the dialog stays out of sight until ShowDialog.
  if (dialogDialog) dialogDialog->SetActive(false);
}

void ShowWinDialogManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool ShowWinDialogManager::IsShowing() const { return dialogDialog && dialogDialog->activeSelf(); }

void ShowWinDialogManager::ShowDialog(int diamondNum) {
  // The text is set before the dialog appears, so an earlier number is never seen; 3 gems give
  // "奖励3个智慧宝石".
  if (diamondNumText) diamondNumText->SetText("奖励" + std::to_string(diamondNum) + "个智慧宝石");
  if (dialogDialog) dialogDialog->SetActive(true);
}

}  // namespace ScenesScripts::Public
