#pragma once
// The shell's own sounds, loaded by resource path without extension
// ("Audio/Public/button_click" finds button_click.wav, .ogg or .mp3 under the resource root).
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/music_output.h"

namespace ScenesScripts::Public {

struct SoundAssets {
  static constexpr const char* ButtonClick = "Audio/Public/button_click";
  static constexpr const char* ButtonDisabled = "Audio/Public/button_disabled";
  static constexpr const char* CardPlus2 = "Audio/Public/card_plus2";
  static constexpr const char* CardStop = "Audio/Public/card_stop";
  static constexpr const char* CardReverse = "Audio/Public/card_reverse";
  static constexpr const char* CardColorChange = "Audio/Public/card_color_change";
  static constexpr const char* CardQuestion = "Audio/Public/card_question";
  static constexpr const char* BackgroundMusic = "Audio/Public/background_music";

  // Null (with one log line) when no file of that name decodes.
  static engine::AudioClipPtr LoadClip(std::string_view path);
  static engine::MusicTrackPtr LoadMusic(std::string_view path);
};

}  // namespace ScenesScripts::Public
