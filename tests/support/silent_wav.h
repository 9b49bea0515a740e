#pragma once
// A 16-bit mono PCM WAV of silence: audio any decoder accepts, of a known length.
#include <cmath>
#include <cstdint>
#include <string>

namespace test_support {

inline std::string SilentWav(double seconds, int sampleRate = 22050) {
  const auto samples = static_cast<std::uint32_t>(std::lround(seconds * sampleRate));
  std::string wav;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    for (int i = 0; i < 2; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  wav += "RIFF";
  u32(36 + samples * 2);
  wav += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(sampleRate));
  u32(static_cast<std::uint32_t>(sampleRate * 2));
  u16(2);
  u16(16);
  wav += "data";
  u32(samples * 2);
  wav.append(samples * 2, '\0');
  return wav;
}

}  // namespace test_support
