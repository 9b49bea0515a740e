#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go to a
// temporary file beside the target, which then replaces the target in one rename.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Tools {

// Writes `bytes` to `path`, replacing an older file. On failure returns false, leaves
// any older file as it was and puts the reason into `error` (when given).
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes,
                         std::string* error = nullptr);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         std::string* error = nullptr);

}  // namespace Tools
