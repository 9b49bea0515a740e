#pragma once
// A sound, ready to play on any number of sources at once. Its samples are decoded when
// it first plays on a device, so loading sounds opens no audio device and a silent
// screen costs no mixing.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_type.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
 public:
  // Reads a whole file or buffer (format and length found from the bytes; `hint` widens
  // the search, see ProbeAudio). Returns null for a missing file or bytes that are not a
  // sound we can read; never throws.
  static AudioClipPtr Load(const std::string& path, AudioType hint = AudioType::Unknown);
  static AudioClipPtr FromMemory(std::span<const std::byte> bytes, std::string name,
                                 AudioType hint = AudioType::Unknown);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  std::string name;
  AudioType type = AudioType::Unknown;
  float length = 0;   // seconds
  int frequency = 0;  // of the sound as stored
  int channels = 0;
  int samples = 0;    // per channel

  // The samples in the device's format, decoded on the first call while the output plays
  // to a device; null while it is silent or when the bytes do not decode (logged once).
  Mix_Chunk* chunk() const;

 private:
  AudioClip() = default;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable std::vector<std::byte> encoded_;  // until decoded
  mutable bool decodeFailed_ = false;
};

}  // namespace engine
