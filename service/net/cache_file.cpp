/*
 * Judges a cached file by its last write time and reads files whole in binary mode, so line
 * endings arrive unchanged. A missing file is an ordinary result here, false or nullopt, not an
 * exception.
 */
#include "service/net/cache_file.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Tools::CacheFile {

bool IsValid(const std::filesystem::path& path, int lifetimeSeconds, int defaultSeconds) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) return false;
  const auto age = std::filesystem::file_time_type::clock::now() - written;
  // With -1 and a default of 86400, a file 3600 seconds old is valid and one 90000 seconds old is
  // not.
  const int lifetime = lifetimeSeconds > 0 ? lifetimeSeconds : defaultSeconds;
  // The limit itself still counts as valid, and so does a write time in the future, because its
  // age is negative.
  return age <= std::chrono::seconds(lifetime);
}

// Builds on ReadText and copies byte for byte; an empty file gives an empty vector, not nullopt.
std::optional<std::vector<std::byte>> ReadBytes(const std::filesystem::path& path) {
  std::optional<std::string> text = ReadText(path);
  if (!text) return std::nullopt;
  std::vector<std::byte> bytes(text->size());
  for (std::size_t i = 0; i < text->size(); ++i) bytes[i] = static_cast<std::byte>((*text)[i]);
  return bytes;
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace Tools::CacheFile
