/*
 * Collects a new nickname, checks it and sends it to the service. ShowDialog stores the caller's
 * action, OnConfirm filters the input, and ChangeUserInfo runs the action after the service call
 * calls back. Until then the dialog stays open.
 */
#include "scenes/setting/change_nick_name_dialog_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "scenes/setting/blank_text.h"
#include "service/calls/change_user_info_service.h"
#include "shell/audio/audio_manager.h"
#include "shell/motion/string_utils.h"
#include "shell/overlay/toast_manager.h"

namespace ScenesScripts::SettingScene::Controllers {

void ChangeNickNameDialogController::Awake() {
  Instance = this;
  Close();
  if (cancelButton)
    cancelButton->onClick.AddListener([this] {
      Public::AudioManager::PlayButtonClickSound();
      Close();
    });
  if (confirmButton) confirmButton->onClick.AddListener([this] { OnConfirm(); });
}

void ChangeNickNameDialogController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ChangeNickNameDialogController::ShowDialog(std::function<void(const std::string&)> changeAction) {
  // Each opening replaces the previous caller's action, so only the latest caller hears about the
  // change.
  changeCallback = std::move(changeAction);
  if (dialog) dialog->SetActive(true);
}

void ChangeNickNameDialogController::OnConfirm() {
  Public::AudioManager::PlayButtonClickSound();
  const std::string nickName = Tools::StringUtils::ChangeInputText(nickNameInput ? nickNameInput->text() : "");
  if (Utils::IsBlank(nickName)) {
    // The dialog stays open here, so the user can correct the name; only cancel or a completed
    // change closes it.
    Public::ToastManager::Toast("请输入有效字符");
    return;
  }
  ChangeUserInfo(nickName);
}

void ChangeNickNameDialogController::ChangeUserInfo(const std::string& nickName) {
  // The avatar argument is nullopt, so only the name is sent. The name is copied into the callback
  // because OnConfirm's local string is gone by the time a later reply arrives.
  PublicServer::ChangeUserInfoService::ChangeUserInfoData(this, std::nullopt, nickName, [this, nickName](auto) {
    Close();
    if (auto callback = changeCallback) callback(nickName);
  });
}

void ChangeNickNameDialogController::Close() {
  if (dialog) dialog->SetActive(false);
}

}  // namespace ScenesScripts::SettingScene::Controllers
