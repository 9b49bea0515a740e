/*
 * Lays out the grid and keeps three things in step: the rules' board, the list of card views and
 * the cell panels. CreateGrid fills all of them from a ready board; afterwards CardAt, SetCardAt
 * and CellPanel are the way in by cell. List and panels share one index, col + row x cols, so the
 * order of the panels under this object must not change.
 */
#include "games/pairs/controllers/word_card_group_data_controller.h"

#include "engine/core/rect_transform.h"
#include "shell/log/log_manager.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

using ItemScripts::WordClision::WordCardScript;
using Tools::ObjectPoolManager;
using Tools::ObjectPoolTag;

void WordCardGroupDataController::Awake() { Instance = this; }

void WordCardGroupDataController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WordCardGroupDataController::CreateGrid(int newRows, int newCols, Data::ClisionBoard collisionWordDataArray) {
  rows = newRows;
  cols = newCols;
  // Must be in place before the loops, which ask it which cells are empty and what the others
  // hold.
  board = std::move(collisionWordDataArray);
  // Starts every entry at null, dropping references to an earlier grid's cards; cells that get no
  // card stay null.
  wordCardScriptsArray.assign(static_cast<std::size_t>(rows * cols), {});
  showFrontCards.clear();
  ObjectPoolManager* pool = ObjectPoolManager::Instance;
  if (!pool) {
    Tools::LogManager::LogError("没有对象池，无法摆放卡片");
    return;
  }
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      // Empty cells get a panel too, because CellPanel finds a panel by its child index and a card
      // may be moved there later.
      engine::GameObject* panel = pool->GetPooledObject(ObjectPoolTag::WordClisionItemPanelPrefabParent);
      if (!panel) continue;
      panel->SetParent(gameObject(), false);
      // Row 0 is the top row while anchors count upwards, so the row is turned round. In a grid of
      // 4 rows and 5 columns, cell (0, 2) spans 0.4 to 0.6 across and 0.75 to 1 up. The casts keep
      // the division from being a whole-number one.
      if (engine::RectTransform* rect = panel->rectTransform()) {
        // Fractions of the board, so the grid follows the screen's shape.
        rect->SetAnchors({static_cast<float>(col) / cols, static_cast<float>(rows - 1 - row) / rows},
                         {static_cast<float>(col + 1) / cols, static_cast<float>(rows - row) / rows});
        // Each panel is drawn in by 7 units on every side, which leaves 14 between neighbours.
        rect->SetOffsetMin({CellPadding, CellPadding});
        rect->SetOffsetMax({-CellPadding, -CellPadding});
      }
      const Data::BoardCell cell{row, col};
      if (board->IsEmpty(cell)) continue;
      engine::GameObject* cardObject = pool->GetPooledObject(ObjectPoolTag::WordClisionItemPanelPrefab);
      auto* card = cardObject ? cardObject->GetComponent<WordCardScript>() : nullptr;
      if (!card) continue;
      cardObject->SetParent(panel, false);
      if (engine::RectTransform* rect = cardObject->rectTransform()) rect->Stretch();
      card->row = row;
      card->col = col;
      card->SetWordData(board->At(cell));
      SetCardAt(cell, card);
    }
  }
}

WordCardScript* WordCardGroupDataController::CardAt(Data::BoardCell cell) const {
  // Row and column are checked separately: with 5 columns, (0, 5) would otherwise give index 5,
  // which is cell (1, 0).
  if (cell.row < 0 || cell.row >= rows || cell.col < 0 || cell.col >= cols) return nullptr;
  return wordCardScriptsArray[static_cast<std::size_t>(cell.row * cols + cell.col)].get();
}

void WordCardGroupDataController::SetCardAt(Data::BoardCell cell, WordCardScript* card) {
  if (cell.row < 0 || cell.row >= rows || cell.col < 0 || cell.col >= cols) return;
  // Changes only the list; parent, row and col of the card are left to the caller. Null empties
  // the cell.
  wordCardScriptsArray[static_cast<std::size_t>(cell.row * cols + cell.col)] = card;
}

engine::GameObject* WordCardGroupDataController::CellPanel(Data::BoardCell cell) const {
  const auto& panels = gameObject()->children();
  // With 5 columns, cell (2, 1) is child 11.
  const std::size_t index = static_cast<std::size_t>(cell.col + cell.row * cols);
  return index < panels.size() ? panels[index] : nullptr;
}

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
