/*
 * Fills the map's header from the stored user record and opens the settings scene on a tap. This
 * happens once, in Awake, so a record changed later shows only when a new header is created.
 */
#include "scenes/main_choice_level/head_name_controller.h"

#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "service/media/image_utils.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::MainChoiceLevelScene::Controllers {

void HeadNameController::Awake() {
  const auto& user = ToolsProject::SceneData::UserInfoResponseData;
  // Without a user record the picture and name stay as they were laid out, but the button below
  // still works.
  if (user) {
    if (avatarImage && !user->avatar.empty()) Tools::ImageUtils::SetImageUrl(this, avatarImage.get(), user->avatar, true, -1);
    if (nickNameText) nickNameText->SetText(user->nickName);
  }
  if (headButton) headButton->onClick.AddListener([] {
    ScenesScripts::Public::AudioManager::PlayButtonClickSound();
    ToolAnalytics::AnalyticsUtils::Event(ToolAnalytics::AnalyticsEvent::MainChoiceLevelSceneHeadClick);
    ToolsProject::LoadScene(ToolsProject::SceneName::SettingScene);
  });
}

}  // namespace ScenesScripts::MainChoiceLevelScene::Controllers
