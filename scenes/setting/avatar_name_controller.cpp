/*
 * Shows the cached user's picture and name and keeps both in step with the two edit dialogs. Each
 * dialog is reached through its static Instance and given a callback, which runs after the service
 * call and updates the widget on the page as well as the record in SceneData.
 */
#include "scenes/setting/avatar_name_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/setting/change_avatar_dialog_controller.h"
#include "scenes/setting/change_nick_name_dialog_controller.h"
#include "service/calls/get_all_avatar_service.h"
#include "service/media/image_utils.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/scene_data.h"

namespace ScenesScripts::SettingScene::Controllers {

using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;
using ToolsProject::SceneData;

void AvatarNameController::Awake() {
  // Without a cached user the widgets keep whatever they were built with.
  if (const auto& user = SceneData::UserInfoResponseData) {
    if (avatarImage) Tools::ImageUtils::SetImageUrl(this, avatarImage.get(), user->avatar);
    if (nickNameText) nickNameText->SetText(user->nickName);
  }
  if (changeNickNameButton)
    changeNickNameButton->onClick.AddListener([this] {
      Public::AudioManager::PlayButtonClickSound();
      AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickChangeNickName);
      if (!ChangeNickNameDialogController::Instance) return;
      ChangeNickNameDialogController::Instance->ShowDialog([this](const std::string& nickName) {
        if (nickNameText) nickNameText->SetText(nickName);
        // Awake reads this record, so storing the name here makes a page created later show it
        // too.
        if (SceneData::UserInfoResponseData) SceneData::UserInfoResponseData->nickName = nickName;
      });
    });
  // Either button may be absent; both start the same operation.
  for (auto* button : {changePhotoButton.get(), changePhotoButton2.get()})
    if (button) button->onClick.AddListener([this] { ChangePhotoOperation(); });
}

void AvatarNameController::ChangePhotoOperation() {
  AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickChangeHead);
  Public::AudioManager::PlayButtonClickSound();
  PublicServer::GetAllAvatarService::GetCurrentData(
      this, [this](std::shared_ptr<PublicServer::GetAllAvatarResponseModel> reply) {
        // Instance is looked up when the reply arrives, not when the request is sent, because the
        // dialog can disappear in between. An empty reply opens nothing.
        if (!reply || !ChangeAvatarDialogController::Instance) return;
        ChangeAvatarDialogController::Instance->ShowDialog(reply->data, [this](const std::string& url) {
          if (SceneData::UserInfoResponseData) SceneData::UserInfoResponseData->avatar = url;
          if (avatarImage) Tools::ImageUtils::SetImageUrl(this, avatarImage.get(), url);
        });
      });
}

}  // namespace ScenesScripts::SettingScene::Controllers
