/*
 * Binds three switches to the stored preferences for background music, sound effects and Chinese
 * playback. The switches are inverted: a toggle that is on means the feature is off, so InitData
 * negates when reading a preference and each handler negates again before saving. Handlers save
 * the new value and apply or announce it.
 */
#include "scenes/setting/music_button_controller.h"

#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/public_background_music_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/panels/my_toggle_controller.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"

namespace ScenesScripts::SettingScene::Controllers {

using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

namespace {

const char* IsOnText(bool featureOn) { return featureOn ? "True" : "False"; }

}  // namespace

void MusicButtonController::Start() {
  // The handlers are installed as plain functions with no instance, so they work only through the
  // shared preferences and managers.
  if (musicBgToggleController) musicBgToggleController->onToggleCallback = &OnBgMusicToggle;
  if (musicForegroundToggleController) musicForegroundToggleController->onToggleCallback = &OnForegroundToggle;
  if (musicChineseToggleController) musicChineseToggleController->onToggleCallback = &OnChineseToggle;
  InitData();
}

void MusicButtonController::InitData() {
  // A preference that was never stored counts as true, so the toggle gets !true = false, which
  // stands for music playing.
  if (musicBgToggleController)
    musicBgToggleController->SetToggle(!PrefsUtils::GetPreference(PrefsKey::BackgroundMusicKey, true));
  if (musicForegroundToggleController)
    musicForegroundToggleController->SetToggle(!PrefsUtils::GetPreference(PrefsKey::SoundEffectKey, true));
  if (musicChineseToggleController)
    musicChineseToggleController->SetToggle(!PrefsUtils::GetPreference(PrefsKey::ChinesePlayKey, true));
}

void MusicButtonController::OnBgMusicToggle(bool isOn) {
  // For example, isOn = true gives musicOn = false: "False" is logged, false is stored and the
  // music stops.
  const bool musicOn = !isOn;
  AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickBgMusic, "is_on", IsOnText(musicOn));
  Public::AudioManager::PlayButtonClickSound();
  PrefsUtils::SetPreference(PrefsKey::BackgroundMusicKey, musicOn);
  if (musicOn) {
    Public::PublicBackgroundMusicManager::PlayMusic();
  } else {
    Public::PublicBackgroundMusicManager::StopMusic();
  }
}

void MusicButtonController::OnForegroundToggle(bool isOn) {
  const bool effectsOn = !isOn;
  AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickForegroundMusic, "is_on", IsOnText(effectsOn));
  PrefsUtils::SetPreference(PrefsKey::SoundEffectKey, effectsOn);
  // The click serves as a sample of the effects just enabled. It comes after the preference is
  // saved, and switching effects off makes no sound here.
  if (effectsOn) Public::AudioManager::PlayButtonClickSound();
}

void MusicButtonController::OnChineseToggle(bool isOn) {
  const bool chineseOn = !isOn;
  AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickChineseMusic, "is_on", IsOnText(chineseOn));
  PrefsUtils::SetPreference(PrefsKey::ChinesePlayKey, chineseOn);
  // This switch has nothing to start or stop at once, so a toast confirms the new setting.
  Public::ToastManager::Toast(chineseOn ? "已设置播放中文" : "已设置不进行播放中文");
}

}  // namespace ScenesScripts::SettingScene::Controllers
