/*
 * Deals the hands, lays the first centre card, then loops through turns until the end callback
 * fires. Waiting goes through the host's Delay, so a stage continues in a callback instead of
 * blocking. StartPlay picks a play object from currentPlayCardType, and nextCallback brings
 * control back to StartPlay. LoadInitData has to come before StartGame, because the deal draws
 * from the pile it fills.
 */
#include "games/card/rules/card_turn_engine.h"

#include "shell/table/table_gems.h"
#include "words/list_utils.h"
#include "words/sort_data_utils.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

using Tools::ListUtils;
using Tools::QuestionType;

CardTurnEngine::CardTurnEngine(CardTableHost& host, CardGameSettings gameSettings)
    : settings(std::move(gameSettings)), host_(host), context_{data, host, settings, {}, {}} {
  context_.nextCallback = [this] { StartPlay(); };
  // The flag is set first, so a StartPlay that arrives during the two-second pause before
  // OnGameOver returns without starting a turn.
  context_.endCallback = [this] {
    isGameOver = true;
    host_.StopAllCountdowns();
    host_.Delay(GameOverDelay, [this] { host_.OnGameOver(); });
  };
}

bool CardTurnEngine::LoadInitData(CardDeck deck,
                                  const std::vector<std::pair<std::string, std::string>>& namesAndAvatars) {
  data.wordDataPileList = std::move(deck.deck);
  data.originWordDataList = std::move(deck.wordRecords);
  data.cardPointer = 0;
  data.InitData(namesAndAvatars);
  return !data.wordDataPileList.empty();
}

void CardTurnEngine::StartGame(std::function<void(bool)> onStarted) {
  DealCards([this, onStarted = std::move(onStarted)] {
    const bool placed = PlaceCardsToCenter();
    if (placed) {
      host_.OnDirection(data.isClockwise);
      InitData();
      StartPlay();
    }
    if (onStarted) onStarted(placed);
  });
}

void CardTurnEngine::DealCards(std::function<void()> completeCallback) {
  // One step per round of four cards; the user's card is followed by a short pause.
  auto round = std::make_shared<std::function<void(int)>>();
  // A strong pointer captured here would make the function own itself and never be freed. The
  // pending Delay callback holds the strong one instead, and the last of these ends with the round
  // where left is 0.
  std::weak_ptr<std::function<void(int)>> weakRound = round;
  *round = [this, weakRound, completeCallback = std::move(completeCallback)](int left) {
    if (left == 0) {
      // A hand of 7 cards waits 0.05 × 8 = 0.4 seconds before completeCallback; the extra step
      // keeps the wait above zero for an empty hand.
      auto& hand = data.GetHumanPlayerHandData().wordDataList;
      Tools::SortDataUtils::SortCardsByColorTypeAndWord(hand);
      host_.OnHandsChanged();
      // The sorted hand is laid back one card at a time.
      host_.Delay(OrganizeInterval * static_cast<float>(hand.size() + 1), completeCallback);
      return;
    }
    for (int seat = 0; seat < CardTableData::playerCount; ++seat) {
      auto card = data.DrawCard();
      // When no card can be drawn the seat is passed over and the round goes on, so hands can end
      // up uneven.
      if (!card) continue;
      data.GetPlayerHandDataByPlayerIndex(seat).wordDataList.push_back(card);
      host_.OnCardDealt(seat, card);
    }
    host_.OnHandsChanged();
    host_.Delay(DealInterval, [self = weakRound.lock(), left] { (*self)(left - 1); });
  };
  host_.Delay(InitialWaitTime, [round] { (*round)(CardTableData::startCardCount); });
}

bool CardTurnEngine::PlaceCardsToCenter() {
  if (!data.PlaceFirstCentreCard()) return false;
  host_.OnCentreCard(data.currentWordData);
  return true;
}

void CardTurnEngine::InitData() {
  data.currentPlayerIndex = ListUtils::Range(0, CardTableData::playerCount - 1);
  data.currentPlayCardType = PlayCardType::NormalCardType;
}

void CardTurnEngine::Run(BaseCardPlay& play) {
  activePlay_ = &play;
  play.PlayCard();
}

void CardTurnEngine::StartPlay() {
  if (isGameOver) return;
  ++turnCount;
  // Cleared because colour and question turns start half a second later; a tap in that gap must
  // not reach the previous turn's play.
  activePlay_ = nullptr;
  host_.OnCurrentSeat(data.currentPlayerIndex);
  switch (data.currentPlayCardType) {
    case PlayCardType::DrawCardPlayCardType:
      Run(drawCardPlayCardTypePlay);
      break;
    case PlayCardType::StopCardType:
      Run(stopCardTypePlay);
      break;
    case PlayCardType::PlusNumType:
      Run(plusNumCardTypePlay);
      break;
    case PlayCardType::ChangeColorType:
      host_.Delay(DialogTurnDelay, [this] { Run(changeColorTypePlay); });
      break;
    case PlayCardType::QuestionType:
      host_.Delay(DialogTurnDelay, [this] { StartQuestion(); });
      break;
    case PlayCardType::NormalCardType:
    case PlayCardType::Plus2CardType:
      Run(normalCardTypePlay);
      break;
  }
}

void CardTurnEngine::StartQuestion() {
  const auto& kinds = settings.questionTypes;
  // An empty list falls back to EnglishToChineseType, which also avoids calling Range with an
  // upper bound of -1.
  const QuestionType kind =
      kinds.empty() ? QuestionType::EnglishToChineseType : kinds[ListUtils::Range(0, static_cast<int>(kinds.size()) - 1)];
  if (kind == QuestionType::EnglishSpellingType) {
    Run(questionPlus2SpellTypePlay);
    return;
  }
  // Must be set before Run: PlayCard builds the quiz from it through StartPreparation.
  questionPlus2TypePlay.questionType = kind;
  Run(questionPlus2TypePlay);
}

void CardTurnEngine::UserPlayCard(int handIndex) {
  // activePlay_ is null before the first turn and while a dialog turn waits to start, so taps then
  // are dropped. The other User calls follow the same rule.
  if (activePlay_) activePlay_->UserPlayCard(handIndex);
}
void CardTurnEngine::UserDrawCard() {
  if (activePlay_) activePlay_->UserDrawCard();
}
void CardTurnEngine::UserCancel() {
  if (activePlay_) activePlay_->UserCancel();
}
void CardTurnEngine::UserChooseColour(ScenesScripts::Public::CardColorType colour) {
  if (activePlay_) activePlay_->UserChooseColour(colour);
}
void CardTurnEngine::UserAnswerChoice(int option) {
  if (activePlay_) activePlay_->UserAnswerChoice(option);
}
void CardTurnEngine::UserAnswerSpelling(bool isRight) {
  if (activePlay_) activePlay_->UserAnswerSpelling(isRight);
}

// Needs the ranks set beforehand, as RankPlayers does; gems and success are worked out from the
// rank alone.
void CardTurnEngine::SetPlayerHandGemsSuccess() {
  for (auto& seat : data.playerHandDataList) {
    seat->gems = ScenesScripts::Public::TableGems::GemsForRank(seat->rank);
    seat->isSuccess = ScenesScripts::Public::TableGems::IsSuccessRank(seat->rank);
  }
}

std::pair<int, bool> CardTurnEngine::GetHumanPlayerHandGemsSuccess() const {
  const auto& user = *data.playerHandDataList.at(0);
  return {user.gems, user.isSuccess};
}

}  // namespace ScenesScripts::WordQuimbleScene::Rules
