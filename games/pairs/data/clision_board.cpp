/*
 * Deals cards onto the grid, finds the top of each pile and changes the piles between turns.
 * Almost every rule starts from TopRow and TopCards, which read only whether a cell holds data.
 * The shown flags are a second state beside the data, and they decide which top cards a swap may
 * alter. TurnUpAfterClear and Rearrange therefore swap first and refresh the flags last. Piles
 * must stay without gaps down to the bottom row, since the split counts cards from row numbers
 * alone.
 */
#include "games/pairs/data/clision_board.h"

#include <algorithm>

#include "words/list_utils.h"

namespace ScenesScripts::WordClisionGameScene::Data {

using Tools::ListUtils;

// Negative sizes become 0, giving a board with no cells. The cell count relies on rows_ and cols_
// being declared before cells_, because members are initialised in declaration order.
ClisionBoard::ClisionBoard(int rows, int cols)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)), cells_(static_cast<std::size_t>(rows_ * cols_)) {}

std::optional<ClisionBoard> ClisionBoard::ConvertListToArray(const CollisionWordDataVector& list, int rows, int cols,
                                                             std::string& error) {
  ClisionBoard board(rows, cols);
  if (static_cast<std::size_t>(board.rows_ * board.cols_) < list.size()) {
    error = GridTooSmallMessage;
    return std::nullopt;
  }
  std::size_t next = 0;
  // On a 5 x 8 board item 0 lands at row 4, col 0 and item 8 at row 3, col 0. A short list leaves
  // only upper cells empty, so no pile starts with a gap.
  for (int row = board.rows_ - 1; row >= 0 && next < list.size(); --row)
    for (int col = 0; col < board.cols_ && next < list.size(); ++col) board.CellAt({row, col}).data = list[next++];
  return board;
}

std::optional<int> ClisionBoard::TopRow(int col) const {
  for (int row = 0; row < rows_; ++row)
    if (!IsEmpty({row, col})) return row;
  return std::nullopt;
}

std::vector<BoardCell> ClisionBoard::TopCards() const {
  std::vector<BoardCell> tops;
  for (int col = 0; col < cols_; ++col)
    if (const auto row = TopRow(col)) tops.push_back({*row, col});
  return tops;
}

bool ClisionBoard::CheckFirstNonEmptyCardPairs() const {
  const std::vector<BoardCell> tops = TopCards();
  for (std::size_t i = 0; i < tops.size(); ++i)
    for (std::size_t j = i + 1; j < tops.size(); ++j)
      if (At(tops[i])->isCanMatch(*At(tops[j]))) return true;
  return false;
}

void ClisionBoard::SetFirstNonEmptyCardFaceUpPerColumn() {
  for (int col = 0; col < cols_; ++col) {
    const auto top = TopRow(col);
    // An empty column has no top, so all its flags become false.
    for (int row = 0; row < rows_; ++row) CellAt({row, col}).shown = top && row == *top;
  }
}

void ClisionBoard::ForgetShownCards() {
  for (Cell& cell : cells_) cell.shown = false;
}

std::optional<std::pair<BoardCell, BoardCell>> ClisionBoard::SwapNonMatchingFirstElements() {
  if (CheckFirstNonEmptyCardPairs()) return std::nullopt;
  const std::vector<BoardCell> tops = TopCards();
  std::vector<BoardCell> fresh;
  // Only tops not yet shown may change, so a card the player has already seen keeps its word.
  for (const BoardCell& top : tops)
    if (!IsShown(top)) fresh.push_back(top);
  if (fresh.empty()) return std::nullopt;
  const BoardCell item = fresh[ListUtils::Range(0, static_cast<int>(fresh.size()) - 1)];
  std::vector<BoardCell> others;
  for (const BoardCell& top : tops)
    if (!(top == item)) others.push_back(top);

  for (int col = 0; col < cols_; ++col) {
    for (int row = 0; row < rows_; ++row) {
      const BoardCell candidate{row, col};
      // The item itself is not skipped here, but it cannot pass the partner test: the check at the
      // start found no two matching tops. Whatever passes is a hidden card.
      if (IsEmpty(candidate) || std::find(others.begin(), others.end(), candidate) != others.end()) continue;
      const bool partner = std::any_of(others.begin(), others.end(),
                                       [&](const BoardCell& other) { return At(other)->isCanMatch(*At(candidate)); });
      if (!partner) continue;
      // Only the data changes places; the shown flags belong to the cells. If "cat" is on view and
      // "dog" has just turned up, "dog" goes down to where the meaning of "cat" lay, and that
      // meaning comes up.
      std::swap(CellAt(item).data, CellAt(candidate).data);
      return std::make_pair(item, candidate);
    }
  }
  return std::nullopt;
}

std::vector<CardMove> ClisionBoard::MoveHalfTopNonEmptyElementsToAdjacentColumn() {
  std::vector<CardMove> moves;
  if (GetNonEmptyColumnsCount() != 1 || cols_ < 2) return moves;
  const BoardCell top = TopCards().front();
  const int k = top.col;
  // An edge column has one neighbour; elsewhere a draw picks the side. The two-column minimum
  // checked above keeps the target on the board.
  const int target = k == 0 ? 1 : k == cols_ - 1 ? cols_ - 2 : (ListUtils::Range(0, 1) == 0 ? k - 1 : k + 1);
  const int n = rows_ - top.row;
  if (n <= 1) return moves;
  // An odd pile keeps the larger part: of 5 cards 2 move, and a single card stays. With 5 rows and
  // the top at row 1, n is 4, so row 2 goes to row 4 and row 1 to row 3.
  const int taken = n / 2;
  // The lowest taken card goes to the bottom row, the topmost taken card highest.
  for (int i = 0; i < taken; ++i) {
    const BoardCell from{top.row + taken - 1 - i, k};
    const BoardCell to{rows_ - 1 - i, target};
    CellAt(to).data = std::move(CellAt(from).data);
    CellAt(from) = {};
    CellAt(to).shown = false;
    moves.push_back({from, to});
  }
  return moves;
}

bool ClisionBoard::TurnUpAfterClear() {
  // Must run before the flags are refreshed; afterwards every top would count as shown and none
  // could be swapped.
  SwapNonMatchingFirstElements();
  const bool visible = CheckFirstNonEmptyCardPairs();
  SetFirstNonEmptyCardFaceUpPerColumn();
  return visible;
}

std::vector<CardMove> ClisionBoard::Rearrange() {
  ForgetShownCards();
  std::vector<CardMove> moves;
  // The split comes before the swap because one column has a single top card, with no other top to
  // find a partner for.
  if (GetNonEmptyColumnsCount() < 2) moves = MoveHalfTopNonEmptyElementsToAdjacentColumn();
  SwapNonMatchingFirstElements();
  SetFirstNonEmptyCardFaceUpPerColumn();
  return moves;
}

void ClisionBoard::Clear(BoardCell cell) { CellAt(cell) = {}; }

bool ClisionBoard::IsAllElementsEmpty() const {
  return std::none_of(cells_.begin(), cells_.end(), [](const Cell& cell) { return cell.data != nullptr; });
}

int ClisionBoard::GetNonEmptyColumnsCount() const { return static_cast<int>(TopCards().size()); }

}  // namespace ScenesScripts::WordClisionGameScene::Data
