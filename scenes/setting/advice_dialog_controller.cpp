/*
 * Registers itself in the static Instance on Awake, which is how other code reaches ShowDialog.
 * OnConfirm decides the outcome: blank text closes at once, while other text goes to
 * CommitSuggestService and the dialog stays open until the reply callback shows the thanks and
 * closes it.
 */
#include "scenes/setting/advice_dialog_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "scenes/setting/blank_text.h"
#include "service/calls/commit_suggest_service.h"
#include "shell/audio/audio_manager.h"
#include "shell/motion/string_utils.h"
#include "shell/overlay/toast_manager.h"

namespace ScenesScripts::SettingScene::Controllers {

void AdviceDialogController::Awake() {
  Instance = this;
  Close();
  if (cancelButton)
    cancelButton->onClick.AddListener([this] {
      Public::AudioManager::PlayButtonClickSound();
      Close();
    });
  if (confirmButton) confirmButton->onClick.AddListener([this] { OnConfirm(); });
}

void AdviceDialogController::OnDestroy() {
  // Clears the pointer only if it still refers to this object, so destroying an older dialog late
  // does not unregister a newer one.
  if (Instance == this) Instance = nullptr;
}

void AdviceDialogController::ShowDialog() {
  if (dialog) dialog->SetActive(true);
}

void AdviceDialogController::OnConfirm() {
  const std::string suggest = Tools::StringUtils::ChangeInputText(inputText ? inputText->text() : "");
  Public::AudioManager::PlayButtonClickSound();
  if (Utils::IsBlank(suggest)) {
    Close();
    return;
  }
  PublicServer::CommitSuggestService::CommitSuggest(this, suggest, [this](auto) {
    Public::ToastManager::Toast("感谢你的宝贵建议!");
    Close();
  });
}

void AdviceDialogController::Close() {
  if (dialog) dialog->SetActive(false);
}

}  // namespace ScenesScripts::SettingScene::Controllers
