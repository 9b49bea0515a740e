/*
 * Sets up the level map each time its scene starts and ties the long-lived card strip to the
 * scene's lifetime. Start fills the title, wires the two buttons and shows the strip, and
 * OnDestroy hides it again. SceneData carries the state between scenes: the current book, the
 * scene the user came from and the flag asking for a new strip.
 */
#include "scenes/main_choice_level/choice_level_manager.h"

#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/main_choice_level/choice_level_controller.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::MainChoiceLevelScene::Manager {
namespace {

using Controllers::ChoiceLevelController;
using ScenesScripts::Public::AudioManager;
using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;
using ToolsProject::SceneData;

}  // namespace

void ChoiceLevelManager::Start() {
  AnalyticsUtils::Event(AnalyticsEvent::MainChoiceLevelSceneEnter);
  SceneData::FromScene = "MainChoiceLevelScene";
  const auto& current = SceneData::CurrentResponseData;
  // The current response or its book may be absent; the title is then blank.
  if (titleText) titleText->SetText(current && current->currentBook ? current->currentBook->bookName : "");

  if (selectBookButton) selectBookButton->onClick.AddListener([] {
    AudioManager::PlayButtonClickSound();
    AnalyticsUtils::Event(AnalyticsEvent::MainChoiceLevelSceneSelectBookClick);
    SceneData::FromScene = "MainChoiceLevelScene";
    SceneData::IsShowBack = true;
    ToolsProject::LoadScene(ToolsProject::SceneName::ChoiceBookScene);
  });
  if (settingButton) settingButton->onClick.AddListener([] {
    AnalyticsUtils::Event(AnalyticsEvent::MainChoiceLevelSceneSettingClick);
    AudioManager::PlayButtonClickSound();
    ToolsProject::LoadScene(ToolsProject::SceneName::SettingScene);
  });

  ChoiceLevelController* strip = ChoiceLevelController::Instance;
  if (!strip) return;
  // Shows the existing cards first, with the played level redrawn; a full rebuild follows only if
  // the flag asks for one.
  strip->ShowLevelPanel();
  if (SceneData::IsReloadLevelData) {
    strip->ReloadLevelData();
    // Cleared once the rebuild is started, so the next visit keeps the finished strip.
    SceneData::IsReloadLevelData = false;
  }
}

void ChoiceLevelManager::OnDestroy() {
  // The strip is not part of this scene and would otherwise stay visible over the next one.
  if (ChoiceLevelController::Instance) ChoiceLevelController::Instance->HideLevelPanel();
}

}  // namespace ScenesScripts::MainChoiceLevelScene::Manager
