/*
 * Loads music tracks and plays one at a time, on the device through SDL_mixer or, when silent, as
 * a mere end time on the silent clock. A track keeps just its encoded bytes until Play asks for
 * its stream on a device. The playback calls share one static state, whose reference to the
 * current track keeps those bytes alive while they are streamed.
 */
#include "engine/audio/music_output.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/audio/audio_output.h"
#include "engine/audio/decode_on_device.h"
#include "engine/audio/mixer_library.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct MusicState {
  MusicTrackPtr track;
  float volume = 1;
  double silentEnd = 0;  // on the silent clock
};
MusicState& state() {
  static MusicState s;
  return s;
}

void ApplyVolume() {
  // Maps 0..1 to the mixer's 0..128 integers, rounded to nearest: 0.7 gives 89.6 + 0.5, cut to 90.
  // Without a device the value waits in the state.
  if (AudioOutput::GetMode() == AudioOutput::Mode::Device)
    audio_detail::mixer().VolumeMusic(static_cast<int>(state().volume * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace

MusicTrackPtr MusicTrack::Load(const std::string& path, AudioType hint) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("Audio: cannot open " + path);
    return nullptr;
  }
  std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromMemory(std::as_bytes(std::span(data)), path, hint);
}

MusicTrackPtr MusicTrack::FromMemory(std::span<const std::byte> bytes, std::string name, AudioType hint) {
  auto probe = ProbeAudio(bytes, hint);
  if (!probe) {
    Log::Warning("Audio: " + name + " is not a WAV, MP3 or Ogg Vorbis sound");
    return nullptr;
  }
  MusicTrackPtr track(new MusicTrack());
  track->name = std::move(name);
  track->type = probe->type;
  track->length = static_cast<float>(probe->seconds);
  auto stream = bytes.subspan(probe->offset);
  track->bytes_.assign(stream.begin(), stream.end());
  return track;
}

_Mix_Music* MusicTrack::music() const {
  audio_detail::DecodeOnDevice(music_, decodeFailed_, bytes_, name, &audio_detail::Mixer::LoadMUS_RW);
  return music_;
}

MusicTrack::~MusicTrack() {
  // A stream exists only after a decode on the device, so the mixer is bound here.
  if (music_) audio_detail::mixer().FreeMusic(music_);
}

namespace MusicOutput {

void Play(const MusicTrackPtr& track, bool loop) {
  Stop();
  if (!track || AudioOutput::Open() == AudioOutput::Mode::Closed) return;
  MusicState& s = state();
  if (AudioOutput::GetMode() == AudioOutput::Mode::Device) {
    if (track->music()) audio_detail::WakeDevice();
    if (!track->music() || audio_detail::mixer().PlayMusic(track->music(), loop ? -1 : 0) != 0) {
      Log::Warning("Audio: cannot play " + track->name + ": " + Mix_GetError());
      return;
    }
    ApplyVolume();
  } else {
    // A looping track never reaches its end; a 3 s track started at clock 10 plays until 13.
    s.silentEnd = loop ? std::numeric_limits<double>::infinity()
                       : AudioOutput::SilentClock() + track->length;
  }
  // Set last, so a track that failed to start on the device leaves current() null and IsPlaying
  // false.
  s.track = track;
}

void Stop() {
  MusicState& s = state();
  // Halted before the reset, which may drop the last reference to the track and with it the bytes
  // being streamed.
  if (AudioOutput::GetMode() == AudioOutput::Mode::Device) audio_detail::mixer().HaltMusic();
  s.track.reset();
  s.silentEnd = 0;
}

bool IsPlaying() {
  MusicState& s = state();
  if (!s.track) return false;
  if (AudioOutput::GetMode() == AudioOutput::Mode::Device) return audio_detail::mixer().PlayingMusic() != 0;
  return AudioOutput::SilentClock() < s.silentEnd;
}

float volume() { return state().volume; }

void SetVolume(float volume) {
  state().volume = std::clamp(volume, 0.f, 1.f);
  ApplyVolume();
}

const MusicTrackPtr& current() { return state().track; }

}  // namespace MusicOutput

void audio_detail::ReleaseMusic() { MusicOutput::Stop(); }

}  // namespace engine
