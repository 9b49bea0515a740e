#pragma once
// Cache file names: SHA-256 of an address, so no part of a name ever comes from a reply.
#include <string>
#include <string_view>

namespace Tools {

struct SHA256Utils {
  // SHA-256 over the UTF-8 bytes of `text`, as 64 lowercase hexadecimal digits.
  static std::string ComputeSHA256Hash(std::string_view text);
};

}  // namespace Tools
