#pragma once
// Plays the word-pair board the way a child would: it looks at the face-up cards and
// taps them through the real input path.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/testing/headless_driver.h"
#include "games/pairs/controllers/game_tips_bg_controller.h"
#include "games/pairs/controllers/word_card_group_data_controller.h"

namespace pairs_test {

// A deal on which clearing pairs as BoardPlayer picks them runs out of pairs in view.
inline constexpr unsigned kRearrangingSeed = 4;

using ScenesScripts::WordClisionGameScene::Controllers::GameTipsBgController;
using ScenesScripts::WordClisionGameScene::Controllers::WordCardGroupDataController;
using ScenesScripts::WordClisionGameScene::Data::BoardCell;

class BoardPlayer {
 public:
  explicit BoardPlayer(engine::testing::HeadlessDriver& driver) : driver_(driver) {}

  static const ScenesScripts::WordClisionGameScene::Data::ClisionBoard& Board() {
    return *WordCardGroupDataController::Instance->board;
  }
  // The leftmost visible pair (word of the first face-up card that has a partner in view).
  static std::optional<std::pair<BoardCell, BoardCell>> VisiblePair() { return FindPair(true); }
  static std::pair<BoardCell, BoardCell> WrongPair() { return *FindPair(false); }
  static BoardCell AnyOtherTop(BoardCell a, BoardCell b) {
    for (const BoardCell& top : Board().TopCards())
      if (!(top == a) && !(top == b)) return top;
    return a;
  }
  bool TapCell(BoardCell cell) {
    auto* card = WordCardGroupDataController::Instance->CardAt(cell);
    const bool tapped = card && driver_.Tap(card->gameObject());
    driver_.Step();
    return tapped;
  }
  // Taps a visible pair and waits until it has left the board.
  void ClearOnePair() {
    const auto pair = VisiblePair();
    ASSERT_TRUE(pair) << "no pair in view";
    ASSERT_TRUE(TapCell(pair->first));
    ASSERT_TRUE(TapCell(pair->second));
    ASSERT_TRUE(driver_.RunUntil([&] { return Board().IsEmpty(pair->first) && Board().IsEmpty(pair->second); }, 3));
  }
  // Clears every pair, waiting each time until the board takes taps again.
  void ClearBoard() {
    for (int guard = 0; guard < 20 && !Board().IsAllElementsEmpty(); ++guard) {
      ASSERT_NO_FATAL_FAILURE(ClearOnePair());
      ASSERT_TRUE(driver_.RunUntil([] { return Board().IsAllElementsEmpty() || Ready(); }, 3));
    }
    ASSERT_TRUE(Board().IsAllElementsEmpty());
  }
  static bool Ready() {
    if (GameTipsBgController::Instance && GameTipsBgController::Instance->IsShowing()) return false;
    const auto tops = Board().TopCards();
    return !tops.empty() && WordCardGroupDataController::Instance->CardAt(tops.front())->isCanClick;
  }

 private:
  static std::optional<std::pair<BoardCell, BoardCell>> FindPair(bool matching) {
    const auto tops = Board().TopCards();
    for (std::size_t i = 0; i < tops.size(); ++i)
      for (std::size_t j = i + 1; j < tops.size(); ++j)
        if (Board().At(tops[i])->isCanMatch(*Board().At(tops[j])) == matching) return std::make_pair(tops[i], tops[j]);
    return std::nullopt;
  }
  engine::testing::HeadlessDriver& driver_;
};

}  // namespace pairs_test
