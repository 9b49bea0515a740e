/*
 * Connects the two toolbar toggles to the list. Each change plays the click sound, passes the new
 * state to the group controller, which applies it to the rows, and then swaps the caption.
 */
#include "quiz/word_scan/word_scan_panel_controller.h"

#include "engine/ui/text.h"
#include "quiz/word_scan/word_item_group_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/panels/my_toggle_controller.h"

namespace ScenesScripts::WordScanScene::Controllers {

using ScenesScripts::Public::AudioManager;

void WordScanPanelController::LoadDataAndStartGame() {
  if (hideWordToggleController) {
    hideWordToggleController->onToggleCallback = [this](bool isOn) {
      AudioManager::PlayButtonClickSound();
      // The toggle means "hidden" while the group expects "show", hence the negation: isOn true
      // sends false, and the caption then offers to show the words.
      if (WordItemGroupController::Instance) WordItemGroupController::Instance->ShowHideAllWord(!isOn);
      if (hideWordText) hideWordText->SetText(isOn ? ShowWordLabel : HideWordLabel);
    };
  }
  if (hideMeaningToggleController) {
    hideMeaningToggleController->onToggleCallback = [this](bool isOn) {
      AudioManager::PlayButtonClickSound();
      if (WordItemGroupController::Instance) WordItemGroupController::Instance->ShowHideAllMeaning(!isOn);
      if (hideMeaningText) hideMeaningText->SetText(isOn ? ShowMeaningLabel : HideMeaningLabel);
    };
  }
}

}  // namespace ScenesScripts::WordScanScene::Controllers
