/*
 * Filters text one UTF-8 character at a time: each position is decoded to a code point, looked up
 * in a table of ranges by binary search, and copied as its original bytes unless the table holds
 * it. A byte that starts no valid sequence is skipped alone, so decoding resumes at the very next
 * byte.
 */
#include "shell/motion/string_utils.h"

#include <algorithm>

#include "shell/motion/unicode_other_ranges.h"

namespace Tools {
namespace {

// Length of the valid UTF-8 sequence at `i` and its code point; 0 when invalid.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  std::size_t length;
  char32_t min;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 80 8B gives 0x2, then 0x80, then 0x200B.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF) return 0;  // overlong or out of range
  return length;
}

}  // namespace

bool StringUtils::IsOtherCategory(char32_t codePoint) {
  const auto* begin = detail::kUnicodeOtherRanges;
  const auto* end = begin + detail::kUnicodeOtherRangeCount;
  // Finds the first range that starts after codePoint, so only the one before it can hold it. This
  // needs the table sorted by first, without overlaps.
  const auto* it = std::upper_bound(begin, end, codePoint,
                                    [](char32_t cp, const detail::CodePointRange& r) { return cp < r.first; });
  return it != begin && codePoint <= (it - 1)->last;
}

std::string StringUtils::ChangeInputText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const std::size_t length = DecodeUtf8(text, i, cp);
    if (length == 0) {
      ++i;  // a stray byte is not a character
      continue;
    }
    if (!IsOtherCategory(cp)) out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace Tools
