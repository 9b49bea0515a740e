/*
 * Deals a board for the level held in SceneData and hands it to the caller's callback before
 * returning.
 */
#include "games/pairs/manager/load_data_collision_manager.h"

#include <string>

#include "games/pairs/data/collision_deck.h"
#include "shell/log/log_manager.h"
#include "shell/scene/scene_data.h"

namespace ScenesScripts::WordClisionGameScene::Manager {

void LoadDataCollisionManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void LoadDataCollisionManager::LoadAllData(const std::function<void(Data::ClisionBoard)>& completeCallback) {
  const auto& level = ToolsProject::SceneData::LevelData;
  std::string error;
  // Without a current level an empty element list is used, so the pointer is never followed when
  // null.
  auto board = Data::CollisionDeck::LoadAllData(level ? level->elements : decltype(level->elements){}, error);
  if (!board) {
    Tools::LogManager::LogError(error);
    return;
  }
  // The board is moved out, so the callback becomes its owner.
  if (completeCallback) completeCallback(std::move(*board));
}

}  // namespace ScenesScripts::WordClisionGameScene::Manager
