/*
 * Fills the game menu's header once, in Awake, from the shared SceneData and wires the back button
 * to the level map. Whoever opens this scene has to set the current book and level beforehand,
 * because the texts are not refreshed later.
 */
#include "scenes/select_game/book_set_manager.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::SelectGameScene::Manager {

void BookSetManager::Awake() {
  using ToolsProject::SceneData;
  const auto& current = SceneData::CurrentResponseData;
  // Both the response and its book may be absent; the title is then blank.
  if (titleText) titleText->SetText(current && current->currentBook ? current->currentBook->bookName : "");
  const auto& level = SceneData::CurrentLevelModel;
  if (levelText) levelText->SetText(level ? level->levelName : "");
  if (diamondText) diamondText->SetText(std::to_string(level ? level->gainGems : 0));
  // The handler captures nothing, so it does not depend on this component still being alive.
  if (backButton) backButton->onClick.AddListener([] {
    ScenesScripts::Public::AudioManager::PlayButtonClickSound();
    ToolsProject::LoadScene(ToolsProject::SceneName::MainChoiceLevelScene);
  });
}

}  // namespace ScenesScripts::SelectGameScene::Manager
