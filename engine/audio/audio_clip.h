#pragma once
// A decoded sound, ready to play on any number of sources at once.
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_type.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
 public:
  // Decodes a whole file or buffer (format found from the bytes; `hint` widens the
  // search, see ProbeAudio). Opens the audio output on first use. Returns null for a
  // missing file or bytes that are not a sound we can decode; never throws.
  static AudioClipPtr Load(const std::string& path, AudioType hint = AudioType::Unknown);
  static AudioClipPtr FromMemory(std::span<const std::byte> bytes, std::string name,
                                 AudioType hint = AudioType::Unknown);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  std::string name;
  AudioType type = AudioType::Unknown;
  float length = 0;   // seconds
  int frequency = 0;  // of the decoded samples
  int channels = 0;
  int samples = 0;    // per channel

  Mix_Chunk* chunk() const { return chunk_; }  // null while the output is silent

 private:
  AudioClip() = default;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
