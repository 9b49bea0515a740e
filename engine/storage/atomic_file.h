#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go to a
// temporary file in the same folder, are synced, and replace the target by rename.
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace engine {

// Creates missing parent folders. The temporary file is created with `mode` (so a
// secret is never readable by others, not even for a moment). Returns false and sets
// `error` (when given) on failure; the old file, if any, is then left as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, mode_t mode = 0644,
                         std::string* error = nullptr);

// The whole file, or nothing when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes);

}  // namespace engine
