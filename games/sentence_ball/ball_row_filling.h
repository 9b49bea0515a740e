#pragma once
// How balls fill and free the blanks of the word on show. A ball fills the first open
// blank in row order with its piece; freeing clears exactly the blank that ball filled,
// so a freed blank in the middle of the row is the next one filled. Balls are told
// apart by identity, never by text: two balls may carry the same piece.
#include "engine/core/ref.h"
#include "words/word_letter_data.h"

namespace ScenesScripts::SentenceBallScene::Data {

using BallRef = engine::Ref<ItemScripts::SentenceBall::WordBallScript>;

struct BallRowFilling {
  // The blank now holding `piece` from `ball`, or null when every blank is taken.
  static Public::WordLetterDataPtr FillFirstFree(const Public::WordLetterDataList& row, const std::string& piece,
                                                 const BallRef& ball);
  // The blank `ball` had filled, now empty, or null when it filled none.
  static Public::WordLetterDataPtr Free(const Public::WordLetterDataList& row,
                                        const ItemScripts::SentenceBall::WordBallScript* ball);
  // Every ball that fills a blank of the row, in row order.
  static std::vector<BallRef> LinkedBalls(const Public::WordLetterDataList& row);
};

}  // namespace ScenesScripts::SentenceBallScene::Data
