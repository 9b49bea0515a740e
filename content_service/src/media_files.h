#pragma once
// Maps a request path below /data/ to a file inside the media root, refusing anything
// that could leave it.

#include <optional>
#include <string>

namespace content {

// `relative` is the decoded request path after "/data/". Returns the file's path when it
// is a regular file inside `root`; nullopt for "..", ".", empty or hidden segments,
// backslashes, NUL bytes, absolute paths, symlinks leading outside, and missing files.
std::optional<std::string> ResolveMediaFile(const std::string& root, const std::string& relative);
// "audio/mpeg" for .mp3 and so on; "application/octet-stream" otherwise.
std::string MediaContentType(const std::string& path);

}  // namespace content
