#pragma once
// Lifetime and reading of the device caches (replies, audio, pictures). A cached file
// is valid while its last write is no older than its lifetime; expired files stay
// until the next successful fetch overwrites them.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tools::CacheFile {

// True when `path` is a regular file written at most `lifetimeSeconds` ago, or at most
// `defaultSeconds` ago when `lifetimeSeconds` <= 0.
bool IsValid(const std::filesystem::path& path, int lifetimeSeconds, int defaultSeconds);

// The whole file, or nothing when it cannot be read.
std::optional<std::vector<std::byte>> ReadBytes(const std::filesystem::path& path);
std::optional<std::string> ReadText(const std::filesystem::path& path);

}  // namespace Tools::CacheFile
