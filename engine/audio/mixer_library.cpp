/*
 * Binds the SDL_mixer functions the engine calls into one table of pointers taken from the shared
 * library at run time. The accessors all go through one static object, so the first of them to run
 * does the loading, and its outcome, table or error text, stands for the rest of the process.
 */
#include "engine/audio/mixer_library.h"

#include "engine/core/shared_library.h"

namespace engine::audio_detail {
namespace {

const BoundLibrary<Mixer>& Instance() {
  static const BoundLibrary<Mixer> loaded("libSDL2_mixer-2.0.so.0", [](SharedLibrary& l, Mixer& api) {
    // Stops at the first name that does not bind, so the result is true only when the whole table
    // is filled.
    return l.Bind(api.Init, "Mix_Init") && l.Bind(api.OpenAudio, "Mix_OpenAudio") &&
           l.Bind(api.QuerySpec, "Mix_QuerySpec") && l.Bind(api.AllocateChannels, "Mix_AllocateChannels") &&
           l.Bind(api.ChannelFinished, "Mix_ChannelFinished") && l.Bind(api.CloseAudio, "Mix_CloseAudio") &&
           l.Bind(api.HaltChannel, "Mix_HaltChannel") && l.Bind(api.PlayChannel, "Mix_PlayChannel") &&
           l.Bind(api.Volume, "Mix_Volume") && l.Bind(api.LoadWAV_RW, "Mix_LoadWAV_RW") &&
           l.Bind(api.FreeChunk, "Mix_FreeChunk") && l.Bind(api.LoadMUS_RW, "Mix_LoadMUS_RW") &&
           l.Bind(api.FreeMusic, "Mix_FreeMusic") && l.Bind(api.PlayMusic, "Mix_PlayMusic") &&
           l.Bind(api.HaltMusic, "Mix_HaltMusic") && l.Bind(api.PlayingMusic, "Mix_PlayingMusic") &&
           l.Bind(api.VolumeMusic, "Mix_VolumeMusic");
  });
  return loaded;
}

}  // namespace

const Mixer* LoadMixer() { return Instance().api(); }

const std::string& MixerError() { return Instance().error(); }

const Mixer& mixer() { return *Instance().api(); }

}  // namespace engine::audio_detail
