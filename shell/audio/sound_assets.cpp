/*
 * Resolves a resource path without extension to a file on disk and loads it as a clip or a music
 * track, both through the same search in FindAndLoad.
 */
#include "shell/audio/sound_assets.h"

#include <filesystem>
#include <string>

#include "engine/resources/resources.h"
#include "shell/log/log_manager.h"

namespace ScenesScripts::Public {
namespace {

template <class Loaded, class Load>
Loaded FindAndLoad(std::string_view path, Load load) {
  const std::filesystem::path base = std::filesystem::path(engine::Resources::Root()) / std::string(path);
  // The order decides which file wins. One that exists but fails to load gives way to the next
  // extension, so a bad .wav falls back to the .ogg.
  for (const char* extension : {".wav", ".ogg", ".mp3"}) {
    std::filesystem::path file = base;
    file += extension;
    // With an error_code, is_regular_file returns false on a file system error instead of
    // throwing, so the file counts as not found.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    if (Loaded loaded = load(file.string())) return loaded;
  }
  Tools::LogManager::LogWarning("Sound not found: " + std::string(path));
  return nullptr;
}

}  // namespace

engine::AudioClipPtr SoundAssets::LoadClip(std::string_view path) {
  return FindAndLoad<engine::AudioClipPtr>(path, [](const std::string& f) { return engine::AudioClip::Load(f); });
}

engine::MusicTrackPtr SoundAssets::LoadMusic(std::string_view path) {
  return FindAndLoad<engine::MusicTrackPtr>(path, [](const std::string& f) { return engine::MusicTrack::Load(f); });
}

}  // namespace ScenesScripts::Public
