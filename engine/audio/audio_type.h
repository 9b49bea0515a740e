#pragma once
// Audio formats the engine decodes, told apart by their bytes.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace engine {

enum class AudioType { Unknown, WAV, MPEG, OGGVORBIS };

std::string ToString(AudioType type);

// What the container headers say about a stream, read without decoding it.
struct AudioProbe {
  AudioType type = AudioType::Unknown;
  std::size_t offset = 0;  // where the stream starts (past leading tags or junk)
  int frequency = 0;
  int channels = 0;
  double seconds = 0;
};

// Recognises WAV (PCM), MPEG audio and Ogg Vorbis from their bytes. A hint only widens
// the search: with AudioType::MPEG, leading bytes before the first frame are skipped
// (some servers prepend junk); the bytes still have to hold a valid stream. An HTML
// page, text or a truncated header yields nothing.
std::optional<AudioProbe> ProbeAudio(std::span<const std::byte> bytes,
                                     AudioType hint = AudioType::Unknown);

}  // namespace engine
