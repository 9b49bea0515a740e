/*
 * Displays a text supplied by the caller in a dialog that Awake hides and its single button hides
 * again. Callers reach it through the static Instance, which exists between Awake and OnDestroy.
 */
#include "scenes/setting/contact_us_dialog_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"

namespace ScenesScripts::SettingScene::Controllers {

void ContactUsDialogController::Awake() {
  Instance = this;
  if (dialog) dialog->SetActive(false);
  if (confirmButton)
    confirmButton->onClick.AddListener([this] {
      Public::AudioManager::PlayButtonClickSound();
      if (dialog) dialog->SetActive(false);
    });
}

void ContactUsDialogController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ContactUsDialogController::ShowDialog(const std::string& text) {
  // The text is set before the dialog appears, so the previous one does not show.
  if (contactUsText) contactUsText->SetText(text);
  if (dialog) dialog->SetActive(true);
}

}  // namespace ScenesScripts::SettingScene::Controllers
