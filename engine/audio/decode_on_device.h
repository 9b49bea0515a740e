#pragma once
// Clips and tracks keep their encoded bytes and decode them on first use on a device,
// so loading a sound opens no device and a silent output decodes nothing.
#include <SDL.h>

#include <cstddef>
#include <span>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer_library.h"
#include "engine/core/log.h"

namespace engine::audio_detail {

// Decodes `bytes` into `decoded` with the mixer's `load` (LoadWAV_RW, LoadMUS_RW) unless
// that was done or failed before, or the output is not on a device. A failure is logged
// and kept in `failed`, so it is tried once. True when this call made the attempt.
template <typename Decoded>
bool DecodeOnDevice(Decoded*& decoded, bool& failed, std::span<const std::byte> bytes, const std::string& name,
                    Decoded* (*Mixer::*load)(SDL_RWops*, int)) {
  if (decoded || failed || AudioOutput::GetMode() != AudioOutput::Mode::Device) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  decoded = rw ? (mixer().*load)(rw, 1) : nullptr;
  if (!decoded) {
    failed = true;
    Log::Warning("Audio: cannot decode " + name + ": " + Mix_GetError());
  }
  return true;
}

}  // namespace engine::audio_detail
