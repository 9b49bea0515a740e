/*
 * Drives one game from scene entry to the result dialog. Start leads to loading the words,
 * StartGame fills the field and hooks the snake's contacts, and from then on a contact goes
 * through round_, whose outcome selects eating, crashing or losing. round_ keeps the counts and
 * the target, while the controllers found through their Instance pointers do the visible work.
 * StartCreateWord is the hub between words: it ends the game, shows the next target or schedules
 * another try at placing a food.
 */
#include "games/snake/word_snake_game_manager.h"

#include "engine/core/ref.h"
#include "games/snake/snake_blood_controller.h"
#include "games/snake/snake_create_controller.h"
#include "games/snake/snake_explode_controller.h"
#include "games/snake/snake_move_controller.h"
#include "games/snake/snake_trigger_controller.h"
#include "games/snake/title_controller.h"
#include "games/snake/word_food_item_script.h"
#include "games/snake/word_food_parent_controller.h"
#include "games/snake/word_snake_load_data_manager.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/game_frame/hearts_gems.h"
#include "shell/motion/delay_utils.h"
#include "shell/prefs/prefs_key.h"
#include "shell/scene/scene_data.h"
#include "words/list_utils.h"

namespace ScenesScripts::WordSnakeScene::Manager {

using namespace Controllers;
using Data::ContactOutcome;
using Data::SnakeContact;
using ItemScripts::WordSnake::WordFoodItemScript;
using ScenesScripts::Public::GameFlowUtils;
using ToolAnalytics::AnalyticsUtils;
using ToolAnalytics::PageNameEnum;
using Tools::DelayUtils;

void WordSnakeGameManager::Start() {
  AnalyticsUtils::Event(ToolAnalytics::AnalyticsEvent::WordSnakeSceneEnter);
  AnalyticsUtils::PageBegin(PageNameEnum::WordSnakeScene);
  ToolsProject::SceneData::FromScene = "WordSnakeScene";
  // A level without words never starts (an empty field must not count as a win).
  if (!GameFlowUtils::BeginGame()) return;
  GameFlowUtils::ShowInstructionsOnFirstVisit(ToolsPrefs::PrefsKey::WordSnakeIsShowInstrumentKey, "",
                                              [this] { LoadDataAndStartGame(); });
}

void WordSnakeGameManager::OnDestroy() {
  AnalyticsUtils::PageEnd(PageNameEnum::WordSnakeScene);
  if (Instance == this) Instance = nullptr;
}

void WordSnakeGameManager::LoadDataAndStartGame() {
  if (!WordSnakeLoadDataManager::Instance) return;
  WordSnakeLoadDataManager::Instance->LoadWordData(
      [this](const Public::PublicWordDataVector& words) { StartGame(words); });
}

void WordSnakeGameManager::StartGame(const Public::PublicWordDataVector& words) {
  if (words.empty()) return;  // BeginGame has left the scene
  // Begin must precede PlaceFoods, which draws its words from round_. A level of 6 words simply
  // yields 6 foods, although ten are asked for.
  round_.Begin(words);
  PlaceFoods(round_.GetWordDataList(StartFoods));
  if (SnakeCreateController::Instance) SnakeCreateController::Instance->CreateSnakes();
  if (SnakeTriggerController::Instance) {
    SnakeTriggerController::Instance->SetSnakeTriggerCallback();
    SnakeTriggerController::Instance->onTriggerCallback = [this](SnakeContact contact, WordFoodItemScript* food) {
      OnContact(contact, food);
    };
  }
  if (SnakeMoveController::Instance) SnakeMoveController::Instance->StartMove();
  ShowProgress();
  StartCreateWord();
}

void WordSnakeGameManager::PlaceFoods(const Public::PublicWordDataVector& words) {
  if (!WordFoodParentController::Instance) return;
  // A word without a spot leaves the on-field list here, before a target is picked, so the player
  // is not asked for a word that cannot be reached.
  for (const auto& word : WordFoodParentController::Instance->CreateWordFood(words)) round_.ReturnUnplaced(word);
}

void WordSnakeGameManager::StartCreateWord() {
  // Checked first, because a finished game has no target left to pick and would otherwise fall
  // into the retry below.
  if (round_.IsAllEaten()) {
    if (SnakeMoveController::Instance) SnakeMoveController::Instance->StopMove();
    if (SnakeTriggerController::Instance) SnakeTriggerController::Instance->SetAllSnakeTriggerNone();
    DelayUtils::WaitForSeconds(this, WinDelay, [this] { Win(); });
    return;
  }
  const Public::PublicWordDataPtr target = round_.PickTarget(Tools::ListUtils::random);
  if (target) {
    if (TitleController::Instance) TitleController::Instance->SetTitleWord(target->word);
    return;
  }
  // Every uneaten word waits for room on the field; try again once the snake moved on.
  if (TitleController::Instance) TitleController::Instance->SetTitleWord("");
  DelayUtils::WaitForSeconds(this, RetryPlaceDelay, [this] {
    // Another call may have chosen a target during the delay; picking again would replace it.
    if (round_.target()) return;
    PlaceFoods(round_.GetWordDataList(1));
    StartCreateWord();
  });
}

void WordSnakeGameManager::ShowProgress() {
  if (TitleController::Instance) TitleController::Instance->SetProgresstext(round_.allNum, round_.curNum);
}

void WordSnakeGameManager::OnContact(SnakeContact contact, WordFoodItemScript* food) {
  // round_ updates its counts before a branch runs, so OnAte and OnCrashed already see the new
  // curNum and bloodNum.
  switch (round_.OnContact(contact, food ? food->wordData : nullptr)) {
    case ContactOutcome::Ignored: return;
    case ContactOutcome::Ate: OnAte(food); return;
    // Only a wrongly touched food is passed on, to be removed and placed anew; a wall crash leaves
    // the foods as they are.
    case ContactOutcome::Crashed: OnCrashed(false, contact == SnakeContact::Food ? food : nullptr); return;
    case ContactOutcome::Lost: OnCrashed(true, nullptr); return;
  }
}

void WordSnakeGameManager::OnAte(WordFoodItemScript* food) {
  // Taken out before RemoveWordFood hands the food back to the pool, since the sound below still
  // needs the word.
  const Public::PublicWordDataPtr word = food->wordData;
  ShowProgress();
  if (SnakeCreateController::Instance) SnakeCreateController::Instance->StrengthSnakes();
  if (WordFoodParentController::Instance) WordFoodParentController::Instance->RemoveWordFood(food);
  if (word) Public::AudioManager::PlayCardSoundOnlyWordAudioUrl(word->voiceEn, word->voiceZh);
  // The eaten food is off the field by now, so its spot is free, and the new word joins the
  // on-field list in time to be picked as the next target.
  PlaceFoods(round_.GetWordDataList(1));
  StartCreateWord();
}

void WordSnakeGameManager::OnCrashed(bool lost, WordFoodItemScript* food) {
  if (SnakeMoveController::Instance) SnakeMoveController::Instance->StopMove();
  if (SnakeTriggerController::Instance) SnakeTriggerController::Instance->SetAllSnakeTriggerNone();
  if (SnakeBloodController::Instance) SnakeBloodController::Instance->SetBloodNum(round_.bloodNum);
  const Data::SnakePoint direction = SnakeMoveController::Instance ? SnakeMoveController::Instance->direction
                                                                   : Data::SnakePoint{};
  // finish is handed to the explosion and may run later, so the food is held as a Ref and tested
  // again there.
  engine::Ref<WordFoodItemScript> wrongFood(food);
  auto finish = [this, lost, wrongFood] {
    if (lost) {
      Lose();
      return;
    }
    Public::PublicWordDataPtr word;
    if (wrongFood) {
      word = wrongFood->wordData;
      if (WordFoodParentController::Instance) WordFoodParentController::Instance->RemoveWordFood(wrongFood.get());
    }
    RebuildSnake(word);
  };
  if (SnakeExplodeController::Instance)
    SnakeExplodeController::Instance->Explode(direction, finish);
  else
    finish();
}

void WordSnakeGameManager::RebuildSnake(const Public::PublicWordDataPtr& wrongFood) {
  // The wrong word is still on round_'s field list, so nothing changes there when its food finds a
  // new spot; only a failed spawn moves it back to the waiting words.
  if (wrongFood && WordFoodParentController::Instance &&
      !WordFoodParentController::Instance->SpawnWordFood(wrongFood))
    round_.ReturnUnplaced(wrongFood);
  if (SnakeCreateController::Instance) SnakeCreateController::Instance->CreateSnakes();
  if (SnakeMoveController::Instance) SnakeMoveController::Instance->StartMove();
  // round_ stays disarmed for 0.2 seconds after the new snake starts, so contacts in that time
  // cost no heart. It is armed before the callbacks are set, so the first contact they report
  // counts.
  DelayUtils::WaitForSeconds(this, ArmDelay, [this] {
    round_.Arm();
    if (SnakeTriggerController::Instance) SnakeTriggerController::Instance->SetSnakeTriggerCallback();
  });
}

void WordSnakeGameManager::Win() {
  // Between 1 and 3 hearts are left here, since losing the last one leads to Lose instead.
  const Public::HeartsGems result = Public::HeartsGems::ForHeartsLeft(round_.bloodNum, Tools::ListUtils::random);
  const int gems = result.gems;
  GameFlowUtils::ReportGems(this, PageNameEnum::WordSnakeScene, gems, result.status == 1, true,
                            [gems] { GameFlowUtils::ShowWinDialog(gems); });
}

void WordSnakeGameManager::Lose() {
  GameFlowUtils::ReportGems(this, PageNameEnum::WordSnakeScene, 0, false, true, [] { GameFlowUtils::ShowFailDialog(); });
}

}  // namespace ScenesScripts::WordSnakeScene::Manager
