/*
 * Resolves a requested path in two stages, first rejecting bad text without touching the disk,
 * then following links and checking where the file really lies. It also picks the content type
 * from the file's ending.
 */
#include "content_service/src/media_files.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace content {

std::optional<std::string> ResolveMediaFile(const std::string& root, const std::string& relative) {
  namespace fs = std::filesystem;
  if (root.empty() || relative.empty() || relative.front() == '/') return std::nullopt;
  if (relative.find('\0') != std::string::npos || relative.find('\\') != std::string::npos) return std::nullopt;
  std::stringstream ss(relative);
  std::string segment;
  while (std::getline(ss, segment, '/')) {
    if (segment.empty() || segment == "." || segment == ".." || segment.front() == '.') return std::nullopt;
  }
  // getline yields no empty segment after a final slash, so "a/" has to be caught here.
  if (relative.back() == '/') return std::nullopt;
  std::error_code ec;
  fs::path base = fs::canonical(root, ec);
  if (ec) return std::nullopt;
  fs::path target = fs::canonical(base / relative, ec);
  if (ec) return std::nullopt;
  // Still inside the root after links are followed?
  auto [b, t] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  // Paths are compared component by component, so with root /srv/media a target in /srv/media2
  // fails, although its text starts the same.
  if (b != base.end()) return std::nullopt;
  if (!fs::is_regular_file(target, ec)) return std::nullopt;
  return target.string();
}

std::string MediaContentType(const std::string& path) {
  // Matches the ending case-sensitively, so "a.MP3" falls through to the generic type.
  auto ends = [&](const char* ext) {
    std::string e = ext;
    return path.size() >= e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0;
  };
  if (ends(".mp3")) return "audio/mpeg";
  if (ends(".jpg") || ends(".jpeg")) return "image/jpeg";
  if (ends(".png")) return "image/png";
  if (ends(".wav")) return "audio/wav";
  return "application/octet-stream";
}

}  // namespace content
