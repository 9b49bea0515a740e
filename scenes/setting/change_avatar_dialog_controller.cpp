/*
 * Lets the user pick an avatar and sends the choice to the service. A tap in the grid only stores
 * the address in selectedAvatarUrl and updates the preview; nothing is sent until OnConfirm. Once
 * the service call calls back, the dialog closes and the action given to ShowDialog receives the
 * new address.
 */
#include "scenes/setting/change_avatar_dialog_controller.h"

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scenes/setting/avatar_parent_image_list_controller.h"
#include "scenes/setting/avatar_parent_image_script.h"
#include "service/calls/change_user_info_service.h"
#include "service/media/image_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/scene_data.h"

namespace ScenesScripts::SettingScene::Controllers {

void ChangeAvatarDialogController::Awake() { Instance = this; }

void ChangeAvatarDialogController::Start() {
  Instance = this;
  if (cancelButton)
    cancelButton->onClick.AddListener([this] {
      Public::AudioManager::PlayButtonClickSound();
      Close();
    });
  if (confirmButton) confirmButton->onClick.AddListener([this] { OnConfirm(); });
  // Hooked up in Start because the grid sets its Instance in Awake. If the grid is absent at this
  // point, its taps do not reach this dialog.
  if (auto* grid = AvatarParentImageListController::Instance)
    grid->selectedCallback = [this](const std::string& url) {
      selectedAvatarUrl = url;
      ShowPreview(url);
    };
  if (const auto& user = ToolsProject::SceneData::UserInfoResponseData) ShowPreview(user->avatar);
  Close();
}

void ChangeAvatarDialogController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ChangeAvatarDialogController::ShowPreview(const std::string& url) {
  if (!showAvatarImage) return;
  // The placeholder replaces the previous picture first, so that one is not left showing while the
  // new address loads.
  showAvatarImage->SetSprite(engine::Resources::LoadSprite(ItemScripts::Setting::AvatarParentImageScript::kPlaceholder));
  Tools::ImageUtils::SetImageUrl(this, showAvatarImage.get(), url);
}

void ChangeAvatarDialogController::ShowDialog(const std::vector<std::string>& avatarUrls,
                                              std::function<void(const std::string&)> changeAction) {
  changeCallback = std::move(changeAction);
  // An empty address means no choice in this visit, so confirming without a tap takes the closing
  // path in OnConfirm.
  selectedAvatarUrl = "";
  // A choice left behind by a cancelled visit is not shown as if it were chosen.
  if (const auto& user = ToolsProject::SceneData::UserInfoResponseData) ShowPreview(user->avatar);
  if (dialog) dialog->SetActive(true);
  if (auto* grid = AvatarParentImageListController::Instance) grid->SetAvatars(avatarUrls);
}

void ChangeAvatarDialogController::OnConfirm() {
  Public::AudioManager::PlayButtonClickSound();
  if (selectedAvatarUrl.empty()) {
    Close();
    return;
  }
  ChangeUserInfo(selectedAvatarUrl);
}

void ChangeAvatarDialogController::ChangeUserInfo(const std::string& avatarUrl) {
  // Only the avatar is sent; the nickname argument stays nullopt. The address is captured by value
  // because another tap may change selectedAvatarUrl while the request runs, and the callback must
  // report the one that was sent.
  PublicServer::ChangeUserInfoService::ChangeUserInfoData(this, avatarUrl, std::nullopt, [this, avatarUrl](auto) {
    Close();
    if (auto callback = changeCallback) callback(avatarUrl);
  });
}

void ChangeAvatarDialogController::Close() {
  if (dialog) dialog->SetActive(false);
}

}  // namespace ScenesScripts::SettingScene::Controllers
