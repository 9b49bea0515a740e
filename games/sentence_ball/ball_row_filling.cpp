/*
 * Links balls to the blanks of a row without keeping state of its own. FillFirstFree sets text,
 * ball and isFill together, and Free undoes all three.
 */
#include "games/sentence_ball/ball_row_filling.h"

namespace ScenesScripts::SentenceBallScene::Data {

using Public::WordLetterDataList;
using Public::WordLetterDataPtr;

WordLetterDataPtr BallRowFilling::FillFirstFree(const WordLetterDataList& row, const std::string& piece,
                                                const BallRef& ball) {
  for (const WordLetterDataPtr& blank : row) {
    // Only isFill is tested, so a space or stable blank is passed over only if it arrives with
    // isFill set.
    if (!blank || blank->isFill) continue;
    blank->fillLetter = piece;
    blank->wordBallScript = ball;
    blank->isFill = true;
    return blank;
  }
  return nullptr;
}

WordLetterDataPtr BallRowFilling::Free(const WordLetterDataList& row,
                                       const ItemScripts::SentenceBall::WordBallScript* ball) {
  // Without this check a null ball would match the first open blank that has no ball.
  if (!ball) return nullptr;
  for (const WordLetterDataPtr& blank : row) {
    if (!blank || blank->isSpace || blank->isStable || blank->wordBallScript.get() != ball) continue;
    blank->fillLetter.clear();
    blank->isFill = false;
    blank->wordBallScript.reset();
    return blank;
  }
  return nullptr;
}

std::vector<BallRef> BallRowFilling::LinkedBalls(const WordLetterDataList& row) {
  std::vector<BallRef> balls;
  for (const WordLetterDataPtr& blank : row)
    if (blank && blank->wordBallScript) balls.push_back(blank->wordBallScript);
  return balls;
}

}  // namespace ScenesScripts::SentenceBallScene::Data
