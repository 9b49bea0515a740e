/*
 * Turns two selected cards into a lost heart or a cleared pair. CheckSlected gathers the selection
 * and, at the second card, goes to WrongPair or MoveOpration; both lock the cards first, as their
 * steps run on timers. A wrong pair ends in failure or in unlocked cards and an empty selection. A
 * right pair glides away, then ClearOpration empties its cells and decides between success,
 * playing on and rearranging the board.
 */
#include "games/pairs/controllers/word_card_group_select_controller.h"

#include <algorithm>
#include <memory>

#include "games/pairs/controllers/blood_controller.h"
#include "games/pairs/controllers/game_tips_bg_controller.h"
#include "games/pairs/controllers/move_controller.h"
#include "games/pairs/controllers/word_card_group_array_controller.h"
#include "games/pairs/controllers/word_card_group_data_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/motion/after_all.h"
#include "shell/motion/delay_utils.h"
#include "shell/overlay/toast_manager.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

using ItemScripts::WordClision::WordCardScript;
using ScenesScripts::Public::AudioManager;
using Tools::DelayUtils;

namespace {
// Looked up at every use because the delayed steps may run after the array controller has gone.
WordCardGroupArrayController* Array() { return WordCardGroupArrayController::Instance; }
}  // namespace

void WordCardGroupSelectController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WordCardGroupSelectController::SetSelectCallback() {
  auto* data = WordCardGroupDataController::Instance;
  if (!data) return;
  // Reaches only the cards of the present grid, so it has to be called after CreateGrid, and again
  // after each new grid.
  for (auto& card : data->wordCardScriptsArray)
    if (card)
      card->selectCallback = [this](bool isSelected, WordCardScript* script, int row, int col) {
        CheckSlected(isSelected, script, row, col);
      };
}

void WordCardGroupSelectController::CheckSlected(bool isSelected, WordCardScript* script, int row, int col) {
  if (!isSelected) {
    // Found by card and not by cell; a card that isn't in the list changes nothing.
    std::erase_if(selectWordCardList, [script](const SelectedCard& entry) { return entry.script.get() == script; });
    return;
  }
  selectWordCardList.push_back({script, row, col});
  if (selectWordCardList.size() < 2) return;
  const SelectedCard& first = selectWordCardList[0];
  const SelectedCard& second = selectWordCardList[1];
  // A card that is gone or has no content can't match, so it counts as a wrong pair.
  if (first.script && second.script && first.script->collisionWordData && second.script->collisionWordData &&
      first.script->collisionWordData->isCanMatch(*second.script->collisionWordData)) {
    MoveOpration(first.row, first.col, second.row, second.col);
  } else {
    WrongPair();
  }
}

void WordCardGroupSelectController::WrongPair() {
  // Keeps a third card out of the selection during the two waits that follow.
  if (Array()) Array()->SetAllCardIsCanClick(false);
  DelayUtils::WaitForSeconds(this, NotMatchToastDelay, [this] {
    // Over the title: at the bottom it would hide the board's lowest row.
    ScenesScripts::Public::ToastManager::Toast(NotMatchToast, ScenesScripts::Public::ToastManager::Place::TopBar);
    AudioManager::PlayButtonClickDisabled();
    DelayUtils::WaitForSeconds(this, LoseBloodDelay, [this] {
      BloodController* blood = BloodController::Instance;
      if (blood) blood->ReduceBloodNum();
      // Checked after the heart is taken, so losing the last one ends the game at once. The cards
      // then stay locked and failCallback takes over.
      if (blood && blood->IsDead()) {
        if (failCallback) failCallback();
        return;
      }
      if (Array()) {
        Array()->SetAllCardIsCanClick(true);
        Array()->SetAllCardNotSelected();
      }
      // Emptied last, so the next tap starts a new pair whatever un-selecting the cards did to the
      // list.
      selectWordCardList.clear();
    });
  });
}

void WordCardGroupSelectController::MoveOpration(int row1, int col1, int row2, int col2) {
  auto* data = WordCardGroupDataController::Instance;
  if (!data || !Array()) return;
  Array()->SetAllCardIsCanClick(false);
  WordCardScript* first = data->CardAt({row1, col1});
  WordCardScript* second = data->CardAt({row2, col2});
  if (!first || !second) return;
  // Held by the timer's closure, so the sound doesn't need the card view later on. The voice is
  // that of the card selected first.
  const auto spoken = first->collisionWordData;
  DelayUtils::WaitForSeconds(this, WordAudioDelay, [spoken] {
    if (spoken) AudioManager::PlayCardSoundOnlyWordAudioUrl(spoken->voiceEn, spoken->voiceZh);
  });

  // Both glides start together; the pair leaves the board when the later one lands.
  const std::function<void()> landed =
      Tools::AfterAll(2, [this, row1, col1, row2, col2] { ClearOpration(row1, col1, row2, col2); });
  // Without a pair area there is nothing to glide to, so the pair is cleared straight away.
  MoveController* mover = MoveController::Instance;
  if (!mover) {
    ClearOpration(row1, col1, row2, col2);
    return;
  }
  for (WordCardScript* card : {first, second}) {
    engine::Transform* origin = card->gameObject()->transform();
    // The card's side picks the place: a word side goes to the word marker, while a meaning side,
    // or a card without content, goes to the meaning marker.
    if (card->collisionWordData && card->collisionWordData->isWordOrMeaning)
      mover->MoveWord(origin, landed);
    else
      mover->MoveMeaning(origin, landed);
  }
}

void WordCardGroupSelectController::ClearOpration(int row1, int col1, int row2, int col2) {
  WordCardGroupArrayController* array = Array();
  if (!array) return;
  // Both cells are emptied before the board is asked anything, or its answer would still count
  // half of the cleared pair.
  array->ClearCell(row1, col1);
  array->ClearCell(row2, col2);
  selectWordCardList.clear();
  // Has to come before TurnUpAfterClear: an empty board has no pair in view either and would be
  // sent to be rearranged instead of won.
  if (array->IsAllElementsEmpty()) {
    if (successCallback) successCallback();
    return;
  }
  if (array->TurnUpAfterClear()) {
    array->SetAllCardIsCanClick(true);
    return;
  }
  // No pair in view: the notice covers the board while it is rearranged, and the cards
  // take taps again only once a pair is in view.
  auto rearrange = [] {
    // Checked again because this may run only after the notice has been up for GameTipsDuration.
    if (!Array()) return;
    Array()->Rearrange();
    Array()->SetAllCardIsCanClick(true);
  };
  // Without the notice the board is rearranged at once, so play goes on either way.
  if (GameTipsBgController::Instance)
    GameTipsBgController::Instance->ShowGameTipsBg(GameTipsDuration, rearrange);
  else
    rearrange();
}

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
