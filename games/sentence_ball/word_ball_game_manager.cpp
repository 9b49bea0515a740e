/*
 * Runs the game from the loaded word list to the win or loss dialog. Words go in batches to the
 * balls controller, whose initDataCallback hands back rows of blanks and meanings; these are then
 * shown one at a time. Each tap updates the spelling row, redraws the card and tries to judge.
 * Judging ends in a delayed step that moves on, resets the row or ends the game, and isJudging_
 * spans that delay.
 */
#include "games/sentence_ball/word_ball_game_manager.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "games/sentence_ball/all_word_balls_controller.h"
#include "games/sentence_ball/right_error_controller.h"
#include "games/sentence_ball/sentence_ball_blood_controller.h"
#include "games/sentence_ball/sentence_ball_game_over_dialog_controller.h"
#include "games/sentence_ball/sentence_item_all_controller.h"
#include "games/sentence_ball/word_ball_load_data_manager.h"
#include "games/sentence_ball/word_ball_script.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/motion/delay_utils.h"
#include "shell/motion/vibrate_utils.h"
#include "shell/overlay/toast_manager.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::SentenceBallScene::Manager {

using Controllers::AllWordBallsController;
using Controllers::RightErrorController;
using Controllers::SentenceBallBloodController;
using Controllers::SentenceBallGameOverDialogController;
using Controllers::SentenceItemAllController;
using ItemScripts::SentenceBall::WordBallScript;

void WordBallGameManager::Start() {
  ToolAnalytics::AnalyticsUtils::Event(ToolAnalytics::AnalyticsEvent::SentenceBallSceneEnter);
  ToolsProject::SceneData::FromScene = "SentenceBallScene";
  if (backButton) backButton->onClick.AddListener([] {
    Public::AudioManager::PlayButtonClickSound();
    Public::GameFlowUtils::ConfirmReturnToGameMenu(true);
  });
  if (instrumentButton) instrumentButton->onClick.AddListener([] { Public::GameFlowUtils::ShowInstructions(ShowText); });
  if (missingWordListBackButton) missingWordListBackButton->onClick.AddListener([] {
    Public::AudioManager::PlayButtonClickSound();
    ToolsProject::LoadScene(ToolsProject::SceneName::SelectGameScene);
  });

  // The callbacks are wired before the words are loaded, because loading reports at once and the
  // first batch then goes straight to this controller.
  if (AllWordBallsController* balls = AllWordBallsController::Instance) {
    balls->initDataCallback = [this](const AllWordBallsController::RowList& rows,
                                     const std::vector<std::string>& meanings) {
      wordLetterDataListList = rows;
      meaningList = meanings;
      SetSentenceItemData();
    };
    balls->clickCallback = [this](bool isSelected, WordBallScript* ball) { OnBallClicked(isSelected, ball); };
    balls->canClick = [this] { return CanClickBall(); };
  }
  if (!WordBallLoadDataManager::Instance) return;
  WordBallLoadDataManager::Instance->LoadWordData(
      [this](const Public::PublicWordDataVector& words) {
        // An empty list is refused like an empty level: no game and no win for it.
        if (!Public::GameFlowUtils::BeginGame(words.size())) {
          isGameOver_ = true;
          return;
        }
        allWordDataList = words;
        TakeWordDataList();
      },
      [this] { ShowMissingWordList(); });
}

bool WordBallGameManager::CanClickBall() const {
  return !isGameOver_ && !isJudging_ && !currentWordLetterDataList.empty();
}

// Also runs when a ball is unselected by code, as in OnWrongPauseOver. The row is updated first,
// so that the card and the check both see the new state.
void WordBallGameManager::OnBallClicked(bool isSelected, WordBallScript* ball) {
  SetFillOrNotFillSentence(isSelected, ball);
  if (SentenceItemAllController::Instance)
    SentenceItemAllController::Instance->SetWordLetterDataList(currentWordLetterDataList);
  CheckIsRight();
}

// An empty batch means every word has been spelled, which is the win. Fifteen words give three
// batches of five, and the fourth call ends the game.
void WordBallGameManager::TakeWordDataList() {
  batchWordDataList = GetNewWordDataList(WordsPerBatch);
  if (batchWordDataList.empty()) {
    EndGame(true);
    return;
  }
  if (AllWordBallsController::Instance) AllWordBallsController::Instance->SetWordDataList(batchWordDataList);
}

Public::PublicWordDataVector WordBallGameManager::GetNewWordDataList(int count) {
  if (count <= 0) return {};
  // Hands over the remainder and leaves the list empty, so the following call returns an empty
  // batch. Seven words with a count of 5 come out as 5, then 2, then none.
  if (static_cast<int>(allWordDataList.size()) <= count) return std::exchange(allWordDataList, {});
  Public::PublicWordDataVector taken(allWordDataList.begin(), allWordDataList.begin() + count);
  allWordDataList.erase(allWordDataList.begin(), allWordDataList.begin() + count);
  return taken;
}

// Rows, meanings and batch words are matched by position, so one is taken from the front of each
// list to keep them in step. The word may come back null when the batch list has run out; the row
// is empty when there is no row or no meaning left.
std::tuple<Public::WordLetterDataList, std::string, Public::PublicWordDataPtr> WordBallGameManager::GetOneSentence() {
  if (wordLetterDataListList.empty() || meaningList.empty()) return {};
  Public::WordLetterDataList row = std::move(wordLetterDataListList.front());
  wordLetterDataListList.erase(wordLetterDataListList.begin());
  std::string meaning = std::move(meaningList.front());
  meaningList.erase(meaningList.begin());
  Public::PublicWordDataPtr word;
  if (!batchWordDataList.empty()) {
    word = batchWordDataList.front();
    batchWordDataList.erase(batchWordDataList.begin());
  }
  return {std::move(row), std::move(meaning), std::move(word)};
}

void WordBallGameManager::SetSentenceItemData() {
  auto [row, meaning, word] = GetOneSentence();
  currentWordLetterDataList = std::move(row);
  currentPublicWordData = std::move(word);
  // With an empty row no card is made, and CanClickBall refuses taps because there is no word on
  // show.
  if (currentWordLetterDataList.empty()) return;
  // The row is built over the pieces of the whole batch, not just this word's, so that a ball's
  // tileIndex stays valid from word to word. ballPieces therefore has to be filled before the rows
  // are handed over.
  currentSpellingRow = Tools::SpellingRow(currentWordLetterDataList, AllWordBallsController::Instance
                                                                         ? AllWordBallsController::Instance->ballPieces
                                                                         : std::vector<std::string>{});
  if (SentenceItemAllController::Instance)
    SentenceItemAllController::Instance->CreateSentenceItem(meaning, currentWordLetterDataList);
}

void WordBallGameManager::SetFillOrNotFillSentence(bool isSelected, WordBallScript* ball) {
  if (currentWordLetterDataList.empty() || !ball) return;
  // Balls are told apart by tile, never by text: two balls may carry the same piece.
  if (isSelected) {
    // Pick answers with the index of the blank the tile went into, or None. The link to the ball
    // is stored on that blank so that LinkedBalls can find it after judging.
    const int blank = currentSpellingRow.Pick(ball->tileIndex);
    if (blank != Tools::SpellingRow::None) currentWordLetterDataList[blank]->wordBallScript = ball;
  } else {
    const int blank = currentSpellingRow.Free(ball->tileIndex);
    if (blank != Tools::SpellingRow::None) currentWordLetterDataList[blank]->wordBallScript.reset();
  }
}

// Copies the links into a separate list. OnWrongPauseOver depends on this, since unselecting a
// ball there resets links in the very row it came from.
std::vector<engine::Ref<WordBallScript>> WordBallGameManager::LinkedBalls(const Public::WordLetterDataList& row) {
  std::vector<engine::Ref<WordBallScript>> balls;
  for (const Public::WordLetterDataPtr& blank : row)
    if (blank && blank->wordBallScript) balls.push_back(blank->wordBallScript);
  return balls;
}

void WordBallGameManager::CheckIsRight() {
  if (isJudging_ || currentWordLetterDataList.empty()) return;
  if (!currentSpellingRow.AreAllFilled()) return;
  // Set before any feedback starts and cleared only by the delayed step, so a full row is judged
  // once. After a loss it stays set.
  isJudging_ = true;
  if (currentSpellingRow.IsRight()) {
    if (RightErrorController::Instance) RightErrorController::Instance->ShowRightError(true);
    // Whichever comes first, the audio's end or the limit, moves on; the other is ignored.
    auto finished = std::make_shared<bool>(false);
    // The callback can fire after this component is gone, so it goes through a reference it can
    // test. It also carries its own copy of the row, from which the balls to put away are found.
    engine::Ref<WordBallGameManager> self = this;
    auto done = [self, finished, row = currentWordLetterDataList] {
      if (*finished || !self) return;
      *finished = true;
      self->OnRightSentenceFinished(row);
    };
    // Both routes get a copy of done, and the flag is shared between the copies. If the audio ends
    // after 3 seconds, the timer at 15 finds the flag set and does nothing.
    Tools::DelayUtils::WaitForSeconds(this, SentenceAudioLimit, done);
    Public::AudioManager::PlayCardSoundOnlyWordSentence(currentPublicWordData ? currentPublicWordData->segment : 0,
                                                        done);
    return;
  }
  // Over the title: at the bottom it would hide the lowest balls.
  Public::ToastManager::Toast(WrongAnswerToast, Public::ToastManager::Place::TopBar);
  Tools::VibrateUtils::Vibrate(WrongAnswerVibrationMs);
  if (RightErrorController::Instance) RightErrorController::Instance->ShowRightError(false);
  // The life is taken at once, but whether it was the last is looked at only after the pause, so
  // the wrong mark is seen before the loss dialog.
  if (SentenceBallBloodController* blood = SentenceBallBloodController::Instance)
    blood->SetBloodNum(blood->GetBloodNum() - 1);
  Tools::DelayUtils::WaitForSeconds(this, WrongAnswerPause, [this] { OnWrongPauseOver(); });
}

void WordBallGameManager::OnRightSentenceFinished(const Public::WordLetterDataList& row) {
  if (RightErrorController::Instance) RightErrorController::Instance->HideRightError();
  // Has to come before SetSentenceItemData, which makes a new card current; MoveToEnd acts on
  // whichever card is current.
  if (SentenceItemAllController::Instance) SentenceItemAllController::Instance->MoveToEnd(CardMoveSeconds);
  // Only the balls used in this row go back to the pool; the rest of the batch stays for the words
  // to come.
  for (const engine::Ref<WordBallScript>& ball : LinkedBalls(row)) {
    if (ball && Tools::ObjectPoolManager::Instance)
      Tools::ObjectPoolManager::Instance->ReturnToPool(ball->gameObject(), Tools::ObjectPoolTag::WordBallPrefab);
  }
  currentWordLetterDataList.clear();
  currentSpellingRow = {};
  isJudging_ = false;
  // No rows left means the batch is finished, so the next one is dealt, or the game is won if
  // there are no more words.
  if (wordLetterDataListList.empty())
    TakeWordDataList();
  else
    SetSentenceItemData();
}

void WordBallGameManager::OnWrongPauseOver() {
  // On a loss the row and its balls stay as they are; only a player with lives left gets the same
  // word again with empty blanks.
  if (SentenceBallBloodController::Instance && SentenceBallBloodController::Instance->IsDead()) {
    EndGame(false);
    return;
  }
  if (RightErrorController::Instance) RightErrorController::Instance->HideRightError();
  // Each ball frees its own blank through the click callback.
  for (const engine::Ref<WordBallScript>& ball : LinkedBalls(currentWordLetterDataList))
    if (ball) ball->SetUnSelected();
  // The loop has already freed the blanks of linked balls; this empties the row whatever the
  // callbacks did. Taps are allowed again only after the card shows the blanks.
  currentSpellingRow.Clear();
  if (SentenceItemAllController::Instance)
    SentenceItemAllController::Instance->SetWordLetterDataList(currentWordLetterDataList);
  isJudging_ = false;
}

void WordBallGameManager::EndGame(bool isWin) {
  isGameOver_ = true;
  if (SentenceBallGameOverDialogController::Instance) SentenceBallGameOverDialogController::Instance->ShowDialog(isWin);
}

// Uses the same flag as a finished game, so balls refuse presses, but no win or loss dialog is
// shown.
void WordBallGameManager::ShowMissingWordList() {
  isGameOver_ = true;
  if (missingWordListPanel) missingWordListPanel->SetActive(true);
}

}  // namespace ScenesScripts::SentenceBallScene::Manager
