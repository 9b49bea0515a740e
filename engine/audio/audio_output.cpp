#include "engine/audio/audio_output.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <limits>
#include <string>

#include "engine/audio/mixer_library.h"
#include "engine/audio/music_output.h"
#include "engine/audio/quiet_alsa.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::AudioOutput {
namespace {

constexpr int kVoices = 32;
constexpr int kSilentFrequency = 44100;
constexpr int kSilentChannels = 2;

struct State {
  Mode mode = Mode::Closed;
  bool ownsSdlAudio = false;
  int frequency = kSilentFrequency;
  int channels = kSilentChannels;
  int bytesPerSample = 2;
  // Per voice slot. `started` is main-thread only; `finished` is bumped on the audio
  // thread when a playback ends, so a voice is playing while finished < its serial.
  std::array<std::uint64_t, kVoices> started{};
  std::array<AudioClipPtr, kVoices> clips{};
  std::array<double, kVoices> silentEnd{};
  double silentClock = 0;
  double clockMark = 0;  // engine time the silent clock last caught up to
  SDL_AudioDeviceID device = 0;  // the mixer's device, 0 when it could not be found
  bool resting = false;
};

State state;
int frameHook = -1;
// Outside State because the audio thread writes it. With 2 playbacks ended on a slot, the voice
// with serial 3 plays until the count reaches 3.
std::array<std::atomic<std::uint64_t>, kVoices> finished{};

// Runs on the audio thread (or inside Mix_HaltChannel): only counts.
void SDLCALL OnChannelFinished(int channel) {
  if (channel >= 0 && channel < kVoices) finished[channel].fetch_add(1, std::memory_order_release);
}

// SDL_mixer keeps the id of the device it opens to itself. Nothing else in the process
// opens audio, so it is the one device playing right after Mix_OpenAudio (SDL2 keeps at
// most 16 open, numbered from 1). Without it the device simply never rests.
SDL_AudioDeviceID FindMixerDevice() {
  constexpr SDL_AudioDeviceID kMostOpenDevices = 16;
  for (SDL_AudioDeviceID id = 1; id <= kMostOpenDevices; ++id)
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
  return 0;
}

bool TryOpenDevice() {
  if (audio_detail::mixer().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
  state.device = FindMixerDevice();
  state.resting = false;
  Uint16 format = 0;
  audio_detail::mixer().QuerySpec(&state.frequency, &format, &state.channels);
  state.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  audio_detail::mixer().AllocateChannels(kVoices);
  audio_detail::mixer().ChannelFinished(OnChannelFinished);
  return true;
}

bool InitSdlAudio() {
  audio_detail::QuietAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  state.ownsSdlAudio = true;
  return true;
}

void QuitSdlAudio() {
  if (state.ownsSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state.ownsSdlAudio = false;
}

void ResetVoices() {
  for (int i = 0; i < kVoices; ++i) {
    state.clips[i].reset();
    // Every earlier voice of the slot reads as ended from here on.
    finished[i].store(state.started[i], std::memory_order_release);
    // The silent clock starts at 0 and only grows, so an end of 0 marks the slot as free.
    state.silentEnd[i] = 0;
  }
}

// Once per frame: release ended voices' clips and run the silent clock.
void AddFrameHook() {
  if (frameHook >= 0) return;
  FrameHook hook;
  // Unscaled time since start includes the loop's idle sleeps, which the frame's delta
  // does not; sound keeps playing through both.
  state.clockMark = Time::unscaledTime;
  hook.beforeUpdate = [] {
    CollectFinished();
    RestIfIdle();
    double now = Time::unscaledTime;
    if (state.mode == Mode::Silent && now > state.clockMark) AdvanceSilentClock(now - state.clockMark);
    state.clockMark = now;  // also after a reset of the clock
  };
  frameHook = FrameHooks::Add(std::move(hook));
}

void RemoveFrameHook() {
  if (frameHook >= 0) FrameHooks::Remove(frameHook);
  frameHook = -1;
}

bool InRange(const Voice& v) { return v.channel >= 0 && v.channel < kVoices && v.serial > 0; }

}  // namespace

Mode Open() {
  if (state.mode != Mode::Closed) return state.mode;
  const audio_detail::Mixer* mix = audio_detail::LoadMixer();
  if (mix) {
    mix->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  } else {
    static bool toldMissing = false;
    if (!toldMissing) Log::Warning("Audio: SDL_mixer not available: " + audio_detail::MixerError());
    toldMissing = true;
  }
  AddFrameHook();
  if (mix && InitSdlAudio() && TryOpenDevice()) {
    state.mode = Mode::Device;
    return state.mode;
  }
  // No device: voices run silently on the audio clock, with no mixing thread at all
  // (SDL's dummy driver would wake a thread for every buffer of nothing).
  QuitSdlAudio();
  OpenSilent();
  static bool told = false;
  if (!told) Log::Warning("no audio device; sound is off");
  told = true;
  return state.mode;
}

void OpenSilent() {
  // When Open falls back to this, the mode is still Closed, so Close makes no channel or device
  // calls.
  Close();
  AddFrameHook();
  state.mode = Mode::Silent;
  state.frequency = kSilentFrequency;
  state.channels = kSilentChannels;
  state.bytesPerSample = 2;
}

void Close() {
  audio_detail::ReleaseMusic();
  if (state.mode == Mode::Device) audio_detail::mixer().HaltChannel(-1);
  ResetVoices();
  if (state.mode == Mode::Device) {
    audio_detail::mixer().ChannelFinished(nullptr);
    audio_detail::mixer().CloseAudio();
    QuitSdlAudio();
  }
  state.device = 0;
  state.resting = false;
  RemoveFrameHook();
  state.mode = Mode::Closed;
}

Mode GetMode() { return state.mode; }
int Frequency() { return state.frequency; }
int Channels() { return state.channels; }
int BytesPerSample() { return state.bytesPerSample; }

Voice Play(const AudioClipPtr& clip, float volume, bool loop) {
  if (!clip || Open() == Mode::Closed) return {};
  int channel = -1;
  if (state.mode == Mode::Device) {
    if (!clip->chunk()) return {};
    audio_detail::WakeDevice();
    channel = audio_detail::mixer().PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
    if (channel < 0 || channel >= kVoices) {
      Log::Warning("Audio: no free voice for " + clip->name);
      return {};
    }
  } else {
    for (int i = 0; i < kVoices && channel < 0; ++i)
      if (state.silentEnd[i] <= state.silentClock) channel = i;
    if (channel < 0) {
      Log::Warning("Audio: no free voice for " + clip->name);
      return {};
    }
    state.silentEnd[channel] =
        loop ? std::numeric_limits<double>::infinity() : state.silentClock + clip->length;
    // The slot's previous voice ended by the clock; count it so serials stay in step.
    finished[channel].store(state.started[channel], std::memory_order_release);
  }
  Voice voice{channel, ++state.started[channel]};
  state.clips[channel] = clip;
  SetVolume(voice, volume);
  return voice;
}

bool IsPlaying(const Voice& v) {
  // Reusing a slot raises its started count, so a voice from an earlier playback fails here and
  // cannot affect the new one.
  if (!InRange(v) || v.serial != state.started[v.channel]) return false;
  if (finished[v.channel].load(std::memory_order_acquire) >= v.serial) return false;
  return state.mode == Mode::Device || state.silentClock < state.silentEnd[v.channel];
}

void Stop(const Voice& v) {
  if (!IsPlaying(v)) return;
  if (state.mode == Mode::Device) {
    audio_detail::mixer().HaltChannel(v.channel);
  } else {
    state.silentEnd[v.channel] = 0;
    finished[v.channel].store(v.serial, std::memory_order_release);
  }
  state.clips[v.channel].reset();
}

void SetVolume(const Voice& v, float volume) {
  if (state.mode != Mode::Device || !IsPlaying(v)) return;
  float clamped = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
  audio_detail::mixer().Volume(v.channel, static_cast<int>(clamped * MIX_MAX_VOLUME + 0.5f));
}

void StopAll() {
  if (state.mode == Mode::Device) audio_detail::mixer().HaltChannel(-1);
  for (int i = 0; i < kVoices; ++i) {
    state.silentEnd[i] = 0;
    finished[i].store(state.started[i], std::memory_order_release);
    state.clips[i].reset();
  }
}

void CollectFinished() {
  for (int i = 0; i < kVoices; ++i)
    if (state.clips[i] && !IsPlaying({i, state.started[i]})) state.clips[i].reset();
}

void RestIfIdle() {
  if (state.mode != Mode::Device || !state.device || state.resting) return;
  for (const AudioClipPtr& clip : state.clips)
    if (clip) return;  // CollectFinished has released every clip whose voice ended
  if (MusicOutput::IsPlaying()) return;
  SDL_PauseAudioDevice(state.device, 1);
  state.resting = true;
}

bool IsDeviceMixing() {
  if (state.mode != Mode::Device) return false;
  return !state.device || SDL_GetAudioDeviceStatus(state.device) == SDL_AUDIO_PLAYING;
}

void AdvanceSilentClock(double seconds) {
  if (seconds > 0) state.silentClock += seconds;
}

double SilentClock() { return state.silentClock; }

}  // namespace engine::AudioOutput

namespace engine::audio_detail {

void WakeDevice() {
  if (!AudioOutput::state.resting) return;
  SDL_PauseAudioDevice(AudioOutput::state.device, 0);
  AudioOutput::state.resting = false;
}

}  // namespace engine::audio_detail
