#pragma once
// The board operations: selection, the face-up rule, the visible pair after a clear and
// the rearrangement. The rules decide on the data controller's board; the card views
// then follow it (contents, face up or down, moved cards).
#include "engine/core/component.h"
#include "games/pairs/data/clision_board.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

class WordCardGroupDataController;

class WordCardGroupArrayController : public engine::Component {
 public:
  static inline WordCardGroupArrayController* Instance = nullptr;

  void SetAllCardNotSelected();
  void SwapNonMatchingFirstElements();
  void SetFirstNonEmptyCardFaceUpPerColumn();
  void SetAllCardIsCanClick(bool isCanClick);
  bool IsAllElementsEmpty() const;
  // After a cleared pair; true when a pair is in view.
  bool TurnUpAfterClear();
  // With no pair in view: the last column split when needed, a new top card given a
  // partner's word.
  void Rearrange();
  // Moves the card view of (row1, col1) into the cell of (row2, col2) and the other way.
  void ExchangeChildData(int row1, int col1, int row2, int col2);
  // Empties a cell (its card has gone to the pair area).
  void ClearCell(int row, int col);

  void Awake() override { Instance = this; }
  void OnDestroy() override;

 private:
  WordCardGroupDataController* SetInitData() const;
  void SyncViews();
};

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
