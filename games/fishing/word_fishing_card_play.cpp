/*
 * Carries one turn of the fishing table as a chain of callbacks: a seat lays a card in the centre
 * row, draws one, and has the row resolved before the turn passes on. StartPlay hands the current
 * seat to the shared turn, and the plays here lead through AfterLaid and CheckMatchedFishingWord
 * to NextTurn or the end callback. The card lists in WordFishingDataManager change at once, while
 * the controllers animate the views and call back later, so both sides must work from the same
 * indexes. Where a move, shift or fade controller is absent, its step is skipped and the chain
 * carries on at once.
 */
#include "games/fishing/word_fishing_card_play.h"

#include <memory>
#include <random>

#include "games/fishing/word_fishing_center_card_controllers.h"
#include "games/fishing/word_fishing_data_manager.h"
#include "games/fishing/word_fishing_flight_controllers.h"
#include "games/fishing/word_fishing_matched_utils.h"
#include "games/fishing/word_fishing_play_card_utils.h"
#include "games/fishing/word_fishing_player_hand_controller.h"
#include "games/fishing/word_fishing_seat_controllers.h"
#include "shell/audio/audio_manager.h"
#include "shell/motion/delay_utils.h"
#include "shell/prefs/prefs_key.h"
#include "words/list_utils.h"

namespace ScenesScripts::WordFishingScene::Manager {

using namespace Controllers;
using Utils::WordFishingMatchedUtils;
using Utils::WordFishingPlayCardUtils;

namespace {

constexpr float kAfterDrawWait = 0.1f;

void StopAllBars() {
  if (WordFishingProgressBarAllController::Instance) WordFishingProgressBarAllController::Instance->StopAllProgressBars();
}

// Clearing the action makes it an empty function, so a further tap cannot lay a second card in the
// same turn.
void DisarmHand() {
  if (WordFishingPlayerHandController::Instance) WordFishingPlayerHandController::Instance->playCardAction = {};
}

}  // namespace

// ---- base ----

int WordFishingBaseCardPlay::CurrentSeatIndex() const {
  return WordFishingDataManager::Instance ? WordFishingDataManager::Instance->currentPlayerIndex : 0;
}

const char* WordFishingBaseCardPlay::WaitAudioPrefKey() const { return ToolsPrefs::PrefsKey::WordFishingWaitAudioPrefKey; }

void WordFishingBaseCardPlay::AddMultipleCards(int numberOfCards,
                                               std::function<void(std::vector<Data::WordFishingData>)> onComplete) {
  WordFishingDataManager* table = WordFishingDataManager::Instance;
  auto drawn = std::make_shared<std::vector<Data::WordFishingData>>();
  // The step holds a shared pointer to itself, which keeps it alive between flights after this
  // method has returned.
  auto step = std::make_shared<std::function<void(int)>>();
  auto* host = hostComponent;
  *step = [table, drawn, step, host, onComplete = std::move(onComplete)](int left) {
    // Counts down by recursion: for 2 cards it draws at 2 and at 1, then at 0 waits and delivers
    // both. A count of 0, or a missing data manager, delivers an empty list after the same wait.
    if (left <= 0 || !table) {
      Tools::DelayUtils::WaitForSeconds(host, kAfterDrawWait, [drawn, onComplete, step] {
        if (onComplete) onComplete(*drawn);
        *step = {};  // ends the self-reference
      });
      return;
    }
    Data::WordFishingData card = table->DrawCard();
    table->GetCurrentPlayerWordFishingDataList().push_back(card);
    drawn->push_back(card);
    // Kept for the arrival callback, so that it does not depend on whose turn it is when the
    // flight lands.
    const int seat = table->currentPlayerIndex;
    auto arrived = [step, left, seat, card] {
      // The hand list already holds the card; the view is added only on landing, and only for seat
      // 0, the user's.
      if (seat == 0 && WordFishingPlayerHandController::Instance)
        WordFishingPlayerHandController::Instance->AddCard(card);
      if (*step) (*step)(left - 1);
    };
    if (WordFishingAllPlayerMoveToHandController::Instance) {
      WordFishingAllPlayerMoveToHandController::Instance->MoveToHand(seat, arrived);
    } else {
      arrived();
    }
  };
  (*step)(numberOfCards);
}

// ---- plays ----

void WordFishingNormalPlayCard::AIAutoPlayCard() {
  WordFishingDataManager* table = WordFishingDataManager::Instance;
  if (!table) return;
  StopAllBars();
  auto& hand = table->GetCurrentPlayerWordFishingDataList();
  if (hand.empty()) return;
  // The choice is made against the row as it stands before this card joins it.
  const int index = WordFishingPlayCardUtils::GetPlayCardIndex(hand, table->centerDeckCardList);
  // A copy, because the erase below would leave a reference pointing at another card, or past the
  // end of the hand.
  Data::WordFishingData card = hand[index];
  hand.erase(hand.begin() + index);
  table->centerDeckCardList.push_back(card);
  auto draw = [this] { AfterLaid(); };
  if (WordFishingMoveToCenterCardController::Instance) {
    WordFishingMoveToCenterCardController::Instance->MoveToCenterCardAIAuto(table->currentPlayerIndex, card, draw);
  } else {
    draw();
  }
}

void WordFishingNormalPlayCard::HumanManualPlayCard() {
  if (!WordFishingPlayerHandController::Instance) return;
  WordFishingPlayerHandController::Instance->playCardAction = [this](int cardIndex, const Data::WordFishingData&) {
    // A refused claim drops the tap and leaves the action armed.
    if (!ClaimPlay()) return;
    HumanPlayCard(cardIndex);
  };
}

void WordFishingNormalPlayCard::HumanAutoPlayCard() {
  WordFishingDataManager* table = WordFishingDataManager::Instance;
  // With an empty hand the upper bound below would be -1; with five cards the bounds are 0 and 4.
  if (!table || table->GetCurrentPlayerWordFishingDataList().empty()) return;
  const int size = static_cast<int>(table->GetCurrentPlayerWordFishingDataList().size());
  HumanPlayCard(Tools::ListUtils::Range(0, size - 1));
}

void WordFishingNormalPlayCard::HumanPlayCard(int cardIndex) {
  StopAllBars();
  DisarmHand();
  WordFishingDataManager* table = WordFishingDataManager::Instance;
  if (!table) return;
  auto& hand = table->GetCurrentPlayerWordFishingDataList();
  if (cardIndex < 0 || cardIndex >= static_cast<int>(hand.size())) return;
  // Copied into the row before the erase, which would shift another card into this index.
  table->centerDeckCardList.push_back(hand[cardIndex]);
  hand.erase(hand.begin() + cardIndex);
  auto draw = [this] { AfterLaid(); };
  if (WordFishingMoveToCenterCardController::Instance) {
    // This is the index the card had before it left the list, so it fits the card views, not the
    // shortened list.
    WordFishingMoveToCenterCardController::Instance->MoveToCenterDeckHumanSelf(cardIndex, draw);
  } else {
    draw();
  }
}

// The seat draws before the row is resolved. The drawn card goes to the hand, so the last card of
// the row is still the one just laid.
void WordFishingNormalPlayCard::AfterLaid() {
  AddMultipleCards(1, [this](std::vector<Data::WordFishingData>) { CheckMatchedFishingWord(); });
}

void WordFishingNormalPlayCard::NextTurn() {
  // The seat has to move on first, because the next StartPlay reads currentPlayerIndex.
  if (WordFishingDataManager::Instance) WordFishingDataManager::Instance->SetNextPlayer();
  // A copy: the next turn replaces the stored action while it runs.
  if (std::function<void()> next = nextCallback) next();
}

void WordFishingNormalPlayCard::CheckMatchedFishingWord() {
  WordFishingDataManager* table = WordFishingDataManager::Instance;
  if (!table) return;
  auto& row = table->centerDeckCardList;
  const Utils::WordFishingMatchedResult match = WordFishingMatchedUtils::IsMatchedLastData(row);

  if (match.matched) {
    // The later index goes first. For a pair at 1 and 4, removing 4 leaves 1 valid, while removing
    // 1 first would move the last card to 3. This relies on index being smaller than lastIndex.
    row.erase(row.begin() + match.lastIndex);
    row.erase(row.begin() + match.index);
    ScenesScripts::Public::AudioManager::PlayCardSoundOnlyWordAudioUrl(match.matchedData.voiceEn,
                                                                       match.matchedData.voiceZh);
    const int seat = table->currentPlayerIndex;
    const int score = match.score;
    // The steps are written last to first, since each captures the one it leads to; they run as
    // coins, scored, shift, finish. They capture by value because they outlive this call.
    auto finish = [this] {
      WordFishingDataManager* t = WordFishingDataManager::Instance;
      // The end of the game is tested only here, after a match has been scored and the row closed
      // up; the other outcomes go straight to NextTurn.
      if (t && t->IsGameOver()) {
        t->sortedWordFishingPlayerHandDataList = Data::WordFishingPlayerHandData::RankPlayers(t->wordFishingPlayerHandDataList);
        if (std::function<void()> end = endCallback) end();
        return;
      }
      NextTurn();
    };
    auto shift = [finish] {
      if (WordFishingCenterCardLeftShiftController::Instance) {
        WordFishingCenterCardLeftShiftController::Instance->LeftShiftedCard(finish);
      } else {
        finish();
      }
    };
    auto scored = [seat, score, shift] {
      if (WordFishingDataManager* t = WordFishingDataManager::Instance) {
        // The score goes to the current player, so this must run before NextTurn changes the seat.
        t->CurrentPlayerAddScore(score);
        t->SetAllScores();
      }
      shift();
    };
    auto coins = [seat, scored] {
      if (WordFishingMatchCardScoreMoveController::Instance) {
        WordFishingMatchCardScoreMoveController::Instance->MoveScoreImageToPlayerHand(seat, scored);
      } else {
        scored();
      }
    };
    if (WordFishingMatchMoveController::Instance) {
      // Both indexes are positions from before the two erases above, when list and views still
      // agreed.
      WordFishingMatchMoveController::Instance->MoveToMatchedCardParent(match.index, match.lastIndex, match.matchedData,
                                                                       match.lastData, coins);
    } else {
      coins();
    }
    return;
  }

  // With a maximum of 5, a sixth unmatched card makes 6 > 5 and the oldest one leaves. The list
  // drops it at once; the view fades first and the others then close the gap.
  if (static_cast<int>(row.size()) > table->centerCardMaxCount) {
    row.erase(row.begin());
    auto shift = [this] {
      if (WordFishingCenterCardLeftShiftController::Instance) {
        WordFishingCenterCardLeftShiftController::Instance->LeftShiftedCard([this] { NextTurn(); });
      } else {
        NextTurn();
      }
    };
    if (WordFishingFirstFadeOutController::Instance) {
      WordFishingFirstFadeOutController::Instance->FadeOutCard(shift);
    } else {
      shift();
    }
    return;
  }
  NextTurn();
}

// ---- the play manager ----

void WordFishingPlayCardManager::OnDestroy() {
  // Clears the pointer only if it is still this object, so a late destroy cannot wipe out a newer
  // instance.
  if (Instance == this) Instance = nullptr;
}

void WordFishingPlayCardManager::InitData() {
  if (WordFishingDataManager::Instance) WordFishingDataManager::Instance->currentPlayerIndex = 1;
  // StartPlay passes this same function on with each turn, which is what makes the turns loop.
  // InitData therefore has to run before the first StartPlay.
  nextCallback = [this] { StartPlay(); };
}

void WordFishingPlayCardManager::StartPlay() {
  WordFishingDataManager* table = WordFishingDataManager::Instance;
  if (!table) return;
  if (WordFishingAllPlayerHeadNameController::Instance)
    WordFishingAllPlayerHeadNameController::Instance->SetAvatarCurrentOrNormal(table->currentPlayerIndex);
  wordFishingNormalPlayCard.PlayCard(this, nextCallback, endCallback);
}

}  // namespace ScenesScripts::WordFishingScene::Manager
