/*
 * Runs the rule operations on the data controller's board and then brings the card views into
 * line. The board changes first and the views only follow, so no rule is decided from what a view
 * shows. Most operations end in SyncViews, which compares every card with its cell and rebuilds
 * the list of face-up cards. Before a grid has been created the operations do nothing.
 */
#include "games/pairs/controllers/word_card_group_array_controller.h"

#include "engine/core/rect_transform.h"
#include "games/pairs/controllers/word_card_group_data_controller.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

using Data::BoardCell;
using ItemScripts::WordClision::WordCardScript;

void WordCardGroupArrayController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

WordCardGroupDataController* WordCardGroupArrayController::SetInitData() const {
  // Gives null unless both the controller and its board exist, so one check lets callers use
  // data->board directly.
  WordCardGroupDataController* data = WordCardGroupDataController::Instance;
  return data && data->board ? data : nullptr;
}

void WordCardGroupArrayController::SetAllCardNotSelected() {
  if (auto* data = SetInitData())
    for (auto& card : data->wordCardScriptsArray)
      if (card) {
        card->SetToggle(false);
        card->SetAllUI();
      }
}

void WordCardGroupArrayController::SwapNonMatchingFirstElements() {
  auto* data = SetInitData();
  if (!data) return;
  // Only the contents of two cells change places; the card objects stay where they are. When the
  // board finds nothing to swap, the views are left alone.
  if (const auto swapped = data->board->SwapNonMatchingFirstElements()) {
    for (const BoardCell& cell : {swapped->first, swapped->second})
      if (WordCardScript* card = data->CardAt(cell)) card->SetWordData(data->board->At(cell));
  }
}

void WordCardGroupArrayController::SetFirstNonEmptyCardFaceUpPerColumn() {
  auto* data = SetInitData();
  if (!data) return;
  data->board->SetFirstNonEmptyCardFaceUpPerColumn();
  SyncViews();
}

void WordCardGroupArrayController::SetAllCardIsCanClick(bool isCanClick) {
  if (auto* data = SetInitData())
    for (auto& card : data->wordCardScriptsArray)
      if (card) card->SetIsCanClick(isCanClick);
}

bool WordCardGroupArrayController::IsAllElementsEmpty() const {
  auto* data = SetInitData();
  // No board counts as an empty one.
  return !data || data->board->IsAllElementsEmpty();
}

bool WordCardGroupArrayController::TurnUpAfterClear() {
  auto* data = SetInitData();
  if (!data) return false;
  const bool visible = data->board->TurnUpAfterClear();
  SyncViews();
  return visible;
}

void WordCardGroupArrayController::Rearrange() {
  auto* data = SetInitData();
  if (!data) return;
  // The board has already made these moves when the loop runs, so only the views are exchanged
  // here, in the order the board gives. SyncViews afterwards puts right any contents and facing
  // that changed as well.
  for (const Data::CardMove& move : data->board->Rearrange())
    ExchangeChildData(move.from.row, move.from.col, move.to.row, move.to.col);
  SyncViews();
}

void WordCardGroupArrayController::ExchangeChildData(int row1, int col1, int row2, int col2) {
  auto* data = SetInitData();
  if (!data) return;
  const BoardCell a{row1, col1}, b{row2, col2};
  // Both cards are read before either is placed, since placing the first overwrites the entry of
  // the second. Moving a card from (0, 4) to an empty (2, 1) stores it at (2, 1), then stores null
  // at (0, 4).
  WordCardScript* first = data->CardAt(a);
  WordCardScript* second = data->CardAt(b);
  auto place = [&](WordCardScript* card, BoardCell cell) {
    data->SetCardAt(cell, card);
    // A null card has been recorded by now, which is what empties the cell; there is no object to
    // move.
    if (!card) return;
    card->row = cell.row;
    card->col = cell.col;
    if (engine::GameObject* panel = data->CellPanel(cell)) {
      // The card takes the new panel as parent without keeping its world position, then stretches
      // to fill it.
      card->gameObject()->SetParent(panel, false);
      if (engine::RectTransform* rect = card->gameObject()->rectTransform()) rect->Stretch();
    }
  };
  place(first, b);
  place(second, a);
}

void WordCardGroupArrayController::ClearCell(int row, int col) {
  auto* data = SetInitData();
  if (!data) return;
  // Board and view list are emptied together, or SyncViews would handle a card whose cell has no
  // content. The card object itself is not destroyed.
  data->board->Clear({row, col});
  data->SetCardAt({row, col}, nullptr);
}

// Every view shows its cell's content, face up exactly where the board shows a card.
void WordCardGroupArrayController::SyncViews() {
  auto* data = SetInitData();
  if (!data) return;
  // Rebuilt from nothing in row-major order, so cards that were cleared or turned down drop out.
  data->showFrontCards.clear();
  for (int row = 0; row < data->rows; ++row) {
    for (int col = 0; col < data->cols; ++col) {
      WordCardScript* card = data->CardAt({row, col});
      if (!card) continue;
      // Content is set again only where it differs, and the facing checks below likewise turn only
      // cards that lie the wrong way.
      if (card->collisionWordData != data->board->At({row, col})) card->SetWordData(data->board->At({row, col}));
      if (data->board->IsShown({row, col})) {
        if (card->isBack) card->SetFront();
        data->showFrontCards.push_back(card);
      } else if (!card->isBack) {
        card->SetBack();
      }
    }
  }
}

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
