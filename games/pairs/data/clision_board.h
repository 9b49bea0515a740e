#pragma once
// The rules of the word-pair board, free of any view: rows x cols cells, each empty or
// holding one card. A column is a pile resting on the bottom row; only its top card
// (the non-empty cell with the smallest row) lies face up. The board remembers which
// cards were already shown face up, so that after a clear it can tell the cards that
// have just turned up from the ones that were there before.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/pairs/data/collision_word_data.h"

namespace ScenesScripts::WordClisionGameScene::Data {

struct BoardCell {
  int row = 0;
  int col = 0;
  bool operator==(const BoardCell&) const = default;
};

struct CardMove {
  BoardCell from;
  BoardCell to;
};

class ClisionBoard {
 public:
  static constexpr const char* GridTooSmallMessage = "The grid size is smaller than the list length.";

  ClisionBoard(int rows, int cols);

  // Fills the bottom row left to right, then the row above it, until the list ends.
  // Empty with `error` set when the list does not fit.
  static std::optional<ClisionBoard> ConvertListToArray(const CollisionWordDataVector& list, int rows, int cols,
                                                        std::string& error);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  const CollisionWordDataPtr& At(BoardCell cell) const { return cells_[Index(cell)].data; }
  bool IsEmpty(BoardCell cell) const { return !At(cell); }
  bool IsShown(BoardCell cell) const { return cells_[Index(cell)].shown; }

  // Row of the column's top card; empty for an empty column.
  std::optional<int> TopRow(int col) const;
  // The top card of every non-empty column, left to right.
  std::vector<BoardCell> TopCards() const;
  // True when two top cards are the two sides of one word.
  bool CheckFirstNonEmptyCardPairs() const;
  // The top cards become the shown ones; every other card counts as face down.
  void SetFirstNonEmptyCardFaceUpPerColumn();
  // Every top card counts as newly turned up again (before a rearrangement).
  void ForgetShownCards();
  // With no visible pair, gives one newly turned top card the word of a hidden partner
  // of another top card by exchanging the two cards' contents. Returns the exchanged
  // cells (the top card first), or nothing when nothing changed.
  std::optional<std::pair<BoardCell, BoardCell>> SwapNonMatchingFirstElements();
  // When a single column is left, moves its upper half (top first, order kept) into
  // the empty neighbouring column, bottom up. Returns the moves made.
  std::vector<CardMove> MoveHalfTopNonEmptyElementsToAdjacentColumn();

  // After a cleared pair: a newly turned card may take a hidden partner's word, then
  // the top cards turn up. True when a pair is visible.
  bool TurnUpAfterClear();
  // With no visible pair: every top card counts as new, a single column left is split
  // in two, and a new top card takes a partner's word. Returns the cards moved.
  std::vector<CardMove> Rearrange();

  void Clear(BoardCell cell);
  bool IsAllElementsEmpty() const;
  int GetNonEmptyColumnsCount() const;

 private:
  struct Cell {
    CollisionWordDataPtr data;
    bool shown = false;
  };
  int Index(BoardCell cell) const { return cell.row * cols_ + cell.col; }
  Cell& CellAt(BoardCell cell) { return cells_[Index(cell)]; }

  int rows_;
  int cols_;
  std::vector<Cell> cells_;
};

}  // namespace ScenesScripts::WordClisionGameScene::Data
