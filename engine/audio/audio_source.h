#pragma once
// AudioSource: plays clips for its object. `Play` plays `clip` (replacing what the
// source played before); `PlayOneShot` layers a clip over it. Disabling or destroying
// the source stops its sound.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;

  void Play();
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  void Stop();
  // True while `Play`'s clip or any one-shot is still sounding.
  bool isPlaying() const;

  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1, applies to what is playing now
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  void OnDisable() override { Stop(); }

 private:
  struct Layer {
    AudioOutput::Voice voice;
    float scale = 1;
  };
  float EffectiveVolume(float scale) const { return mute_ ? 0 : volume_ * scale; }
  void ApplyVolume();
  void DropEnded();

  float volume_ = 1;
  bool mute_ = false;
  AudioOutput::Voice main_;
  std::vector<Layer> oneShots_;
};

}  // namespace engine
