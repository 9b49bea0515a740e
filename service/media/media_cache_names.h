#pragma once
// File names of the media caches, made only from the SHA-256 of the address: audio
// keeps the address's extension (lower case) so the decoder can be told the type.
#include <string>
#include <string_view>

namespace Tools::MediaCacheNames {

// The extension of the address's last path segment, from its last "." and including
// it, in lower case (".mp3"); "" when there is none. Query and fragment are not part
// of the path. Only a dot and 1 to 10 ASCII letters or digits count as an extension,
// so a crafted address cannot put separators or other bytes into a file name.
std::string AddressExtension(std::string_view url);

std::string AudioFileName(std::string_view url);  // hash + AddressExtension(url)
std::string ImageFileName(std::string_view url);  // hash alone

}  // namespace Tools::MediaCacheNames
