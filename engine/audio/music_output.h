#pragma once
// Background music: one track at a time, streamed (decoded while it plays, so a long
// piece costs its file size in memory, not its decoded size). Works with the dummy and
// silent outputs like clips do.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_type.h"

struct _Mix_Music;

namespace engine {

class MusicTrack;
using MusicTrackPtr = std::shared_ptr<MusicTrack>;

class MusicTrack {
 public:
  // Null for a missing file or bytes that are not WAV, MP3 or Ogg Vorbis.
  static MusicTrackPtr Load(const std::string& path, AudioType hint = AudioType::Unknown);
  static MusicTrackPtr FromMemory(std::span<const std::byte> bytes, std::string name,
                                  AudioType hint = AudioType::Unknown);
  ~MusicTrack();
  MusicTrack(const MusicTrack&) = delete;
  MusicTrack& operator=(const MusicTrack&) = delete;

  std::string name;
  AudioType type = AudioType::Unknown;
  float length = 0;  // seconds

  // The stream on the device, opened on the first call while the output plays to a
  // device; null while it is silent or when the bytes do not decode (logged once).
  _Mix_Music* music() const;

 private:
  MusicTrack() = default;
  std::vector<std::byte> bytes_;  // the stream reads from here while playing
  mutable _Mix_Music* music_ = nullptr;
  mutable bool decodeFailed_ = false;
};

namespace MusicOutput {
void Play(const MusicTrackPtr& track, bool loop = true);  // replaces the current track
void Stop();
bool IsPlaying();
float volume();
void SetVolume(float volume);  // 0..1, kept across tracks
const MusicTrackPtr& current();
}  // namespace MusicOutput

namespace audio_detail {
void ReleaseMusic();  // the output is closing
}

}  // namespace engine
