/*
 * Locates the audio fixtures and reads them as raw bytes or, for the speech, as a reference
 * duration.
 */
#pragma once
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace audio_test {

inline std::string Fixture(const std::string& name) { return std::string(AUDIO_FIXTURES) + "/" + name; }
inline std::string SourceFixture(const std::string& name) {
  return std::string(WORDTRAIL_SOURCE_DIR) + "/tests/fixtures/audio/" + name;
}

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<std::byte> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
  return bytes;
}

// The speech WAV's duration as sox reads it, independent of our own decoding.
inline double SoxSeconds() {
  std::ifstream in(Fixture("speech.seconds"));
  // Stays 0 if the file is missing or holds no number, so callers can detect that with a lower
  // bound.
  double seconds = 0;
  in >> seconds;
  return seconds;
}

}  // namespace audio_test
