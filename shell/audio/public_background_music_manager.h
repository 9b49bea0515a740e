#pragma once
// The background music player: one per process, it survives scene loads and plays
// while "BackgroundMusicKey" is on. The piece is streamed, not decoded whole.
#include "engine/audio/music_output.h"
#include "engine/core/component.h"

namespace ScenesScripts::Public {

class PublicBackgroundMusicManager : public engine::Component {
 public:
  static inline PublicBackgroundMusicManager* Instance = nullptr;

  // The music output's track and looping (the shell's piece unless set).
  engine::MusicTrackPtr audioSource;
  bool loop = true;

  static void PlayMusic();
  static void StopMusic();

  static PublicBackgroundMusicManager* Create();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::Public
