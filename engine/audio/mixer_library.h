#pragma once
// SDL_mixer's calls, bound when the audio output first opens: the mixer pulls in every
// decoder and synthesiser it was built with (FluidSynth, JACK, libsndfile...), which
// the first frame never needs.
#include <SDL_mixer.h>

#include <string>

namespace engine::audio_detail {

struct Mixer {
  decltype(&::Mix_Init) Init;
  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_QuerySpec) QuerySpec;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_ChannelFinished) ChannelFinished;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_PlayChannel) PlayChannel;
  decltype(&::Mix_Volume) Volume;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_LoadMUS_RW) LoadMUS_RW;
  decltype(&::Mix_FreeMusic) FreeMusic;
  decltype(&::Mix_PlayMusic) PlayMusic;
  decltype(&::Mix_HaltMusic) HaltMusic;
  decltype(&::Mix_PlayingMusic) PlayingMusic;
  decltype(&::Mix_VolumeMusic) VolumeMusic;
};

// Loads SDL_mixer on the first call; null when it is missing, with the loader's reason
// in MixerError.
const Mixer* LoadMixer();
const std::string& MixerError();

// The bound calls; only valid once LoadMixer succeeded, which holds for every call made
// while the output is on a device.
const Mixer& mixer();

}  // namespace engine::audio_detail
