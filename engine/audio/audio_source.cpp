/*
 * Plays clips for a component through AudioOutput, keeping one main voice and a list of one-shot
 * layers. Each layer remembers its own scale, so that a later volume or mute change can be worked
 * out again for the sounds still playing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

void AudioSource::Play() {
  AudioOutput::Stop(main_);
  main_ = AudioOutput::Play(clip, EffectiveVolume(1), loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  DropEnded();
  // Serial 0 means that no voice was started, so there is nothing to keep.
  if (auto voice = AudioOutput::Play(oneShot, EffectiveVolume(volumeScale), false); voice.serial)
    oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
  AudioOutput::Stop(main_);
  main_ = {};
  for (const Layer& layer : oneShots_) AudioOutput::Stop(layer.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  return AudioOutput::IsPlaying(main_) ||
         std::any_of(oneShots_.begin(), oneShots_.end(),
                     [](const Layer& l) { return AudioOutput::IsPlaying(l.voice); });
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

// At volume 0.5, a layer of scale 0.4 sounds at 0.2. Mute gives 0 but leaves volume_ alone, so
// unmuting restores the level.
void AudioSource::ApplyVolume() {
  AudioOutput::SetVolume(main_, EffectiveVolume(1));
  for (const Layer& layer : oneShots_) AudioOutput::SetVolume(layer.voice, EffectiveVolume(layer.scale));
}

void AudioSource::DropEnded() {
  std::erase_if(oneShots_, [](const Layer& l) { return !AudioOutput::IsPlaying(l.voice); });
}

}  // namespace engine
