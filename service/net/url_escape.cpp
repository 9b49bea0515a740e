/*
 * Escapes text byte by byte without looking at characters, so a multi-byte UTF-8 character becomes
 * several %XX groups.
 */
#include "service/net/url_escape.h"

namespace Tools {

std::string FormUrlEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // char may be signed; without the cast, bytes from 0x80 up could give a negative table index.
    // The bytes C3 A9 become "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    const bool keep = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                      (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                      byte == '*';
    if (keep) {
      escaped.push_back(c);
    } else if (byte == ' ') {
      // A literal "+" takes the branch below and becomes "%2B", so the two stay distinguishable.
      escaped.push_back('+');
    } else {
      escaped.push_back('%');
      escaped.push_back(kHex[byte >> 4]);
      escaped.push_back(kHex[byte & 0x0f]);
    }
  }
  return escaped;
}

}  // namespace Tools
