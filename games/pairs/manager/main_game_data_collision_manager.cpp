/*
 * Connects the loader to the grid: the dealt board arrives in a callback, which records its size
 * and passes the board on to be laid out.
 */
#include "games/pairs/manager/main_game_data_collision_manager.h"

#include "games/pairs/controllers/word_card_group_data_controller.h"
#include "games/pairs/manager/load_data_collision_manager.h"

namespace ScenesScripts::WordClisionGameScene::Manager {

using Controllers::WordCardGroupDataController;

void MainGameDataCollisionManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MainGameDataCollisionManager::InitData() {
  // Both ends must exist before dealing. If the deal fails, the callback does not run and rows and
  // cols keep their previous values.
  if (!LoadDataCollisionManager::Instance || !WordCardGroupDataController::Instance) return;
  LoadDataCollisionManager::Instance->LoadAllData([this](Data::ClisionBoard board) {
    rows = board.rows();
    cols = board.cols();
    WordCardGroupDataController::Instance->CreateGrid(rows, cols, std::move(board));
  });
}

}  // namespace ScenesScripts::WordClisionGameScene::Manager
