#pragma once
// Owns the board: the rules' cells and the card view lying in each of them. The board's
// children are the cell panels in row-major order; each panel holds at most one card.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/pairs/data/clision_board.h"
#include "games/pairs/item_scripts/word_card_script.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

class WordCardGroupDataController : public engine::Component {
 public:
  static inline WordCardGroupDataController* Instance = nullptr;
  // Gaps between the cards, in canvas units.
  static constexpr float CellPadding = 7;

  int rows = 0;
  int cols = 0;
  std::vector<engine::Ref<ItemScripts::WordClision::WordCardScript>> wordCardScriptsArray;  // rows x cols
  std::vector<engine::Ref<ItemScripts::WordClision::WordCardScript>> showFrontCards;
  std::optional<Data::ClisionBoard> board;

  void CreateGrid(int rows, int cols, Data::ClisionBoard collisionWordDataArray);
  ItemScripts::WordClision::WordCardScript* CardAt(Data::BoardCell cell) const;
  void SetCardAt(Data::BoardCell cell, ItemScripts::WordClision::WordCardScript* card);
  // The cell panel of (row, col): child col + row x cols of the board.
  engine::GameObject* CellPanel(Data::BoardCell cell) const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
