/*
 * Registers the scene's fail dialog as Instance, has GameOverButtons wire its two buttons, and
 * shows it on request.
 */
#include "shell/dialogs/show_fail_dialog_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "shell/dialogs/game_over_buttons.h"

namespace ScenesScripts::Public {

void ShowFailDialogManager::Awake() {
  Instance = this;
  // The callbacks go in by address, so a game can set them at any time before a press.
  GameOverButtons::Wire(returnBackButton.get(), retryGameButton.get(), dialogDialog.get(), &returnBackCallback,
                        &retryGameCallback);
  if (dialogDialog) dialogDialog->SetActive(false);
}

void ShowFailDialogManager::OnDestroy() {
  // Leaves Instance alone when a newer manager has already taken it.
  if (Instance == this) Instance = nullptr;
}

bool ShowFailDialogManager::IsShowing() const { return dialogDialog && dialogDialog->activeSelf(); }

void ShowFailDialogManager::ShowDialog() {
  if (dialogDialog) dialogDialog->SetActive(true);
}

}  // namespace ScenesScripts::Public
