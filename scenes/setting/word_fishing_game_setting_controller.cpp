/*
 * Connects the fishing game's wait-for-audio toggle to its stored preference, loading the value at
 * start and saving it on every toggle callback.
 */
#include "scenes/setting/word_fishing_game_setting_controller.h"

#include "shell/audio/audio_manager.h"
#include "shell/panels/my_toggle_controller.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"

namespace ScenesScripts::SettingScene::Controllers {

using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

void WordFishingGameSettingController::Start() {
  // The stored value is shown before the callback is attached, so restoring it neither plays the
  // click sound nor writes the preference back.
  SetInit();
  if (showNextMyToggleController)
    showNextMyToggleController->onToggleCallback = [](bool isOn) {
      Public::AudioManager::PlayButtonClickSound();
      PrefsUtils::SetPreference(PrefsKey::WordFishingWaitAudioPrefKey, isOn);
    };
}

void WordFishingGameSettingController::SetInit() {
  // Counts as on until the player has stored a choice.
  if (showNextMyToggleController)
    showNextMyToggleController->SetToggle(PrefsUtils::GetPreference(PrefsKey::WordFishingWaitAudioPrefKey, true));
}

}  // namespace ScenesScripts::SettingScene::Controllers
