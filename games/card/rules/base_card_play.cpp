/*
 * Runs one seat's turn in the card game and applies the effect of the card it lays. PlayCard
 * starts the turn: seat 0 is the human, with a countdown and manual or automatic play, and the
 * other seats play by themselves after a random wait. A laid card passes through LayCard to
 * CheckPlayCardWordData, which ends the game or sets the next play type and seat before calling
 * nextCallback. Steps are chained through host callbacks that capture this, so the object must
 * outlive the pending ones.
 */
#include "games/card/rules/base_card_play.h"

#include <memory>
#include <random>

#include "words/list_utils.h"
#include "words/sort_data_utils.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

using ScenesScripts::Public::CardType;
using ScenesScripts::Public::WordData;
using ScenesScripts::Public::WordDataList;

// An empty or reversed range gives the minimum and uses up no random number; the distribution
// requires a minimum that is not above the maximum.
float UniformFloat(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Tools::ListUtils::random);
}

// The two lists run in parallel: playable cards at hand positions 1 and 3 give indices {1, 3}. The
// indices hold only until the hand is changed or sorted.
std::pair<WordDataList, std::vector<int>> BaseCardPlay::GetValidCardsAndIndices(const WordDataList& wordDataList,
                                                                               const WordData& currentWordCard) {
  std::pair<WordDataList, std::vector<int>> result;
  for (int i = 0; i < static_cast<int>(wordDataList.size()); ++i) {
    if (wordDataList[i]->IsPlayable(currentWordCard)) {
      result.first.push_back(wordDataList[i]);
      result.second.push_back(i);
    }
  }
  return result;
}

float BaseCardPlay::GetWaitTimeRandom() const { return UniformFloat(waitTimeMin, waitTimeMax); }

void BaseCardPlay::PlayCard() {
  StartPreparation();
  const int seat = data().currentPlayerIndex;
  if (seat != 0) {
    // The empty callback makes this countdown display only; the delayed call below makes the move.
    host().StartCountdown(seat, progressBarTimeMax, {}, true);
    host().Delay(GetWaitTimeRandom(), [this] {
      if (context_.settings.isWaitAudio)
        WaitForBoolToBeFalseOrTimeout([this] { AIAutoPlayCard(); });
      else
        AIAutoPlayCard();
    });
    return;
  }
  // Both timers below keep a copy of this number, so one left over from an earlier turn does
  // nothing once userTurn_ has changed.
  userTurn_ = context_.OpenUserTurn();
  const int turn = userTurn_;
  host().StartCountdown(0, progressBarTimeMax, [this, turn] { if (turn == userTurn_) HumanAutoPlayCard(); }, true);
  if (!context_.settings.isAutoPlay) {
    HumanManualPlayCard();
  } else {
    host().Delay(GetWaitTimeRandom(), [this, turn] { if (turn == userTurn_) HumanAutoPlayCard(); });
  }
}

void BaseCardPlay::WaitForBoolToBeFalseOrTimeout(std::function<void()> onFalseCallback) {
  host().WaitForAudio(AudioWaitLimit, std::move(onFalseCallback));
}

// Draws one card per step, and each landing starts the next step with one fewer left. It stops at
// zero or when DrawCard gives nothing, so asking for 3 when the third draw fails passes 2 cards to
// onComplete.
void BaseCardPlay::AddMultipleCardsByPlayerIndex(int playerIndex, int numberOfCards,
                                                 std::function<void(WordDataList)> onComplete) {
  auto drawn = std::make_shared<WordDataList>();
  auto step = std::make_shared<std::function<void(int)>>();
  // The step holds itself only through the callbacks it hands out, so it ends with them.
  std::weak_ptr<std::function<void(int)>> weakStep = step;
  *step = [this, playerIndex, drawn, weakStep, onComplete = std::move(onComplete)](int left) {
    auto card = left > 0 ? data().DrawCard() : nullptr;
    if (!card) {
      host().Delay(0.1f, [drawn, onComplete] { if (onComplete) onComplete(*drawn); });
      return;
    }
    PlayerHandData& seat = data().GetPlayerHandDataByPlayerIndex(playerIndex);
    seat.wordDataList.push_back(card);
    drawn->push_back(card);
    // Locking succeeds because the running step is still held, by the local pointer on the first
    // call and by the previous landing callback afterwards.
    auto self = weakStep.lock();
    host().FlyToSeat(playerIndex, card, [this, playerIndex, self, left] {
      if (playerIndex == 0) Tools::SortDataUtils::SortCardsByColorTypeAndWord(data().GetHumanPlayerHandData().wordDataList);
      host().OnHandsChanged();
      (*self)(left - 1);
    });
  };
  (*step)(numberOfCards);
}

void BaseCardPlay::AddMultipleCards(int numberOfCards, std::function<void(WordDataList)> onComplete) {
  AddMultipleCardsByPlayerIndex(data().currentPlayerIndex, numberOfCards, std::move(onComplete));
}

void BaseCardPlay::LayCard(int handIndex) {
  const int seat = data().currentPlayerIndex;
  auto& hand = data().GetCurrentPlayerHandData().wordDataList;
  // A bad index lays nothing and calls no callback, so the turn does not move on.
  if (handIndex < 0 || handIndex >= static_cast<int>(hand.size())) return;
  auto card = hand[handIndex];
  hand.erase(hand.begin() + handIndex);
  // Hand and centre are updated before the flight starts, but the card's effect waits until it
  // lands.
  data().SetCentreCard(card);
  host().PlayCardSound(*card);
  host().FlyToCentre(seat, handIndex, card, [this, seat, card] {
    if (seat == 0)
      SetHumanCancelAll();
    else
      host().OnHandsChanged();
    CheckPlayCardWordData(*card);
  });
}

bool BaseCardPlay::CheckIsGameOver() {
  if (!data().GetCurrentPlayerHandData().IsWin()) return false;
  data().resultPlayerHandDataList = PlayerHandData::RankPlayers(data().playerHandDataList);
  return true;
}

void BaseCardPlay::CheckPlayCardWordData(const WordData& wordData) {
  // The win test looks at the current player, so it has to precede SetNextPlayer. A winning card's
  // own effect is skipped: a final PLUS2 adds nothing to the count.
  if (CheckIsGameOver()) {
    if (context_.endCallback) context_.endCallback();
    return;
  }
  switch (wordData.cardtype) {
    case CardType::PLUS2:
      // The count accumulates: from 0, two PLUS2 cards in a row bring it to 4.
      data().plusCardCount += 2;
      host().OnPlusCount(data().plusCardCount);
      data().currentPlayCardType = PlayCardType::PlusNumType;
      data().SetNextPlayer();
      break;
    case CardType::STOP:
      data().currentPlayCardType = PlayCardType::StopCardType;
      data().SetNextPlayer();
      break;
    case CardType::REVERSE:
      data().ReverseClockWise();
      host().OnDirection(data().isClockwise);
      data().currentPlayCardType = PlayCardType::NormalCardType;
      data().SetNextPlayer();
      break;
    // This case and QUESTION keep the current seat, so the same player acts again under the new
    // play type.
    case CardType::COLOR_CHANGE:
      data().currentPlayCardType = PlayCardType::ChangeColorType;
      break;
    case CardType::QUESTION:
      data().currentPlayCardType = PlayCardType::QuestionType;
      break;
    default:
      data().currentPlayCardType = PlayCardType::NormalCardType;
      data().SetNextPlayer();
      break;
  }
  // Called last, so the callback sees the new play type and seat.
  if (context_.nextCallback) context_.nextCallback();
}

void BaseCardPlay::SetHumanCancelAll() {
  host().StopAllCountdowns();
  host().EndUserTurn();
  host().OnHandsChanged();
}

// Ends a turn without laying a card: there is no win check, and plusCardCount is left as it is.
void BaseCardPlay::PassToNextSeat() {
  data().currentPlayCardType = PlayCardType::NormalCardType;
  data().SetNextPlayer();
  if (context_.nextCallback) context_.nextCallback();
}

}  // namespace ScenesScripts::WordQuimbleScene::Rules
