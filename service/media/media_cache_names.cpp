/*
 * Builds cache file names from an address. The hash covers the whole address, query included,
 * while the extension comes from the path alone, so "a.mp3?v=1" and "a.mp3?v=2" get different
 * hashes and the same ".mp3".
 */
#include "service/media/media_cache_names.h"

#include <cctype>

#include "service/net/sha256_utils.h"

namespace Tools::MediaCacheNames {

std::string AddressExtension(std::string_view url) {
  std::string_view path = url;
  if (const auto cut = path.find_first_of("?#"); cut != std::string_view::npos) path = path.substr(0, cut);
  if (const auto scheme = path.find("://"); scheme != std::string_view::npos) {
    path = path.substr(scheme + 3);
    const auto slash = path.find('/');
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash);
  }
  if (const auto slash = path.find_last_of('/'); slash != std::string_view::npos) path = path.substr(slash + 1);
  const auto dot = path.find_last_of('.');
  if (dot == std::string_view::npos) return "";
  const std::string_view letters = path.substr(dot + 1);
  if (letters.empty() || letters.size() > 10) return "";
  std::string extension = ".";
  for (const char c : letters) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || !std::isalnum(byte)) return "";
    extension.push_back(static_cast<char>(std::tolower(byte)));
  }
  return extension;
}

std::string AudioFileName(std::string_view url) {
  return SHA256Utils::ComputeSHA256Hash(url) + AddressExtension(url);
}

std::string ImageFileName(std::string_view url) { return SHA256Utils::ComputeSHA256Hash(url); }

}  // namespace Tools::MediaCacheNames
