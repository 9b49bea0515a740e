/*
 * Probes a sound's bytes for its format and length at load time but keeps them encoded. The first
 * successful chunk() call replaces them with decoded samples, which the destructor frees.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/decode_on_device.h"
#include "engine/audio/mixer_library.h"
#include "engine/core/log.h"

namespace engine {

AudioClipPtr AudioClip::Load(const std::string& path, AudioType hint) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("Audio: cannot open " + path);
    return nullptr;
  }
  std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromMemory(std::as_bytes(std::span(data)), path, hint);
}

AudioClipPtr AudioClip::FromMemory(std::span<const std::byte> bytes, std::string name,
                                   AudioType hint) {
  auto probe = ProbeAudio(bytes, hint);
  if (!probe) {
    Log::Warning("Audio: " + name + " is not a WAV, MP3 or Ogg Vorbis sound");
    return nullptr;
  }
  AudioClipPtr clip(new AudioClip());
  clip->name = std::move(name);
  clip->type = probe->type;
  clip->frequency = probe->frequency;
  clip->channels = probe->channels;
  // Whole samples are counted first and the length derived from them, so the two agree: 1.5 s at
  // 44100 Hz gives 66150 samples.
  clip->samples = static_cast<int>(probe->seconds * probe->frequency);
  clip->length = clip->frequency > 0 ? static_cast<float>(clip->samples) / clip->frequency : 0;
  // Drops what precedes the probed offset and copies the rest, so the caller's buffer need not
  // outlive this call.
  auto stream = bytes.subspan(probe->offset);
  clip->encoded_.assign(stream.begin(), stream.end());
  return clip;
}

Mix_Chunk* AudioClip::chunk() const {
  // Swapping with an empty vector releases the memory, which clear() would keep reserved.
  if (audio_detail::DecodeOnDevice(chunk_, decodeFailed_, encoded_, name, &audio_detail::Mixer::LoadWAV_RW))
    std::vector<std::byte>().swap(encoded_);  // the samples are all that is needed now
  return chunk_;
}

// The output holds every clip that a voice plays, so none is freed while sounding.
AudioClip::~AudioClip() {
  if (chunk_) audio_detail::mixer().FreeChunk(chunk_);
}

}  // namespace engine
