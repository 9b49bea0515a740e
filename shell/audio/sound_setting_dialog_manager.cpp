/*
 * Connects the three switches to the stored settings. Start hides the dialog, copies the stored
 * values into the switches and then attaches the handlers; from then on a change by the user is
 * stored at once and, for music, also applied to the player. AudioManager reads its two settings
 * while it plays, so they need no call to pass them on.
 */
#include "shell/audio/sound_setting_dialog_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/public_background_music_manager.h"
#include "shell/panels/my_toggle_controller.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"

namespace ScenesScripts::Public {

using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

void SoundSettingDialogManager::Awake() { Instance = this; }

void SoundSettingDialogManager::Start() {
  Instance = this;
  HideDialog();
  // Set silently: the handlers are for the user's changes only.
  if (bgMusicToggleController) {
    // The handler is attached after SetToggle, so loading the stored value cannot run it, which
    // would click and start or stop the music.
    bgMusicToggleController->SetToggle(PrefsUtils::GetPreference(PrefsKey::BackgroundMusicKey, true));
    bgMusicToggleController->onToggleCallback = &OnBgMusicToggle;
  }
  if (effectSoundToggleController) {
    effectSoundToggleController->SetToggle(PrefsUtils::GetPreference(PrefsKey::SoundEffectKey, true));
    effectSoundToggleController->onToggleCallback = &OnEffectSoundToggle;
  }
  if (chineseSoundToggleController) {
    chineseSoundToggleController->SetToggle(PrefsUtils::GetPreference(PrefsKey::ChinesePlayKey, true));
    chineseSoundToggleController->onToggleCallback = &OnChineseSoundToggle;
  }
  if (confirmButton)
    confirmButton->onClick.AddListener([this] {
      AudioManager::PlayButtonClickSound();
      HideDialog();
    });
}

void SoundSettingDialogManager::OnDestroy() {
  // If another dialog has registered before this one is destroyed, the check keeps the pointer to
  // the newer one.
  if (Instance == this) Instance = nullptr;
}

void SoundSettingDialogManager::ShowDialog() {
  if (dialogDialog) dialogDialog->SetActive(true);
}

void SoundSettingDialogManager::HideDialog() {
  if (dialogDialog) dialogDialog->SetActive(false);
}

void SoundSettingDialogManager::OnEffectSoundToggle(bool isOn) {
  // Stored first, because PlayButtonClickSound reads this same setting: in the reverse order,
  // switching on would be silent.
  PrefsUtils::SetPreference(PrefsKey::SoundEffectKey, isOn);
  if (isOn) AudioManager::PlayButtonClickSound();  // the switch confirms itself
}

void SoundSettingDialogManager::OnBgMusicToggle(bool isOn) {
  // With sound effects on, this click also ends a word or sentence in progress, since PlayEffect
  // calls Stop first.
  AudioManager::PlayButtonClickSound();
  PrefsUtils::SetPreference(PrefsKey::BackgroundMusicKey, isOn);
  if (isOn) {
    PublicBackgroundMusicManager::PlayMusic();
  } else {
    PublicBackgroundMusicManager::StopMusic();
  }
}

void SoundSettingDialogManager::OnChineseSoundToggle(bool isOn) {
  PrefsUtils::SetPreference(PrefsKey::ChinesePlayKey, isOn);
}

}  // namespace ScenesScripts::Public
