#pragma once
// The code points that text cleaning removes: every Unicode "other" character.
#include <cstddef>
#include <cstdint>

namespace Tools::detail {

struct CodePointRange {
  std::uint32_t first, last;
};

extern const CodePointRange kUnicodeOtherRanges[];
extern const std::size_t kUnicodeOtherRangeCount;

}  // namespace Tools::detail
