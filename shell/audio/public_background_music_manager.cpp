/*
 * Keeps one music track for the engine's MusicOutput and starts it when the stored setting allows.
 * Awake settles which object is Instance, Start loads the track and may call PlayMusic, and the
 * static PlayMusic and StopMusic serve later changes. Neither of those two reads the setting, so
 * the caller must decide first.
 */
#include "shell/audio/public_background_music_manager.h"

#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "shell/audio/sound_assets.h"
#include "shell/log/log_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"

namespace ScenesScripts::Public {

PublicBackgroundMusicManager* PublicBackgroundMusicManager::Create() {
  engine::BuildScope scope;
  return engine::GameObject::Create("PublicBackgroundMusicManager")->AddComponent<PublicBackgroundMusicManager>();
}

void PublicBackgroundMusicManager::Awake() {
  if (Instance && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void PublicBackgroundMusicManager::Start() {
  // A duplicate rejected in Awake must not load the track or start it.
  if (Instance != this) return;
  // Loaded even when the setting is off, so that a later PlayMusic has a track to play.
  if (!audioSource) audioSource = SoundAssets::LoadMusic(SoundAssets::BackgroundMusic);
  if (ToolsPrefs::PrefsUtils::GetPreference<bool>(ToolsPrefs::PrefsKey::BackgroundMusicKey, true)) PlayMusic();
}

void PublicBackgroundMusicManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Errors of the output never reach the caller: music is a nicety.
void PublicBackgroundMusicManager::PlayMusic() {
  if (!Instance || !Instance->audioSource) return;
  try {
    // A second call while this track plays leaves it running instead of calling Play again.
    if (engine::MusicOutput::current() == Instance->audioSource && engine::MusicOutput::IsPlaying()) return;
    engine::MusicOutput::Play(Instance->audioSource, Instance->loop);
  } catch (const std::exception& e) {
    Tools::LogManager::LogWarning(std::string("PlayMusic: ") + e.what());
  }
}

void PublicBackgroundMusicManager::StopMusic() {
  try {
    engine::MusicOutput::Stop();
  } catch (const std::exception& e) {
    Tools::LogManager::LogWarning(std::string("StopMusic: ") + e.what());
  }
}

}  // namespace ScenesScripts::Public
