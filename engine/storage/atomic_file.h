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

// Where a write of `file` puts its bytes first: beside it, named after it with a suffix
// ".tmp-<pid>-<hex>" that is unique in this process.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);
// True for a file name that TemporaryPathFor made.
bool IsLeftoverTemporaryFile(const std::filesystem::path& file);
// Removes, in `folder` (not below it), the temporary files that writes killed before
// their rename left behind. Call it before anything of this process writes there.
// Returns how many it removed.
int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder);

// The whole file, or nothing when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes);

}  // namespace engine
