#pragma once
// Cleaning of text typed by the user before the app uses it.
#include <string>
#include <string_view>

namespace Tools {

struct StringUtils {
  // Drops every character of the Unicode "other" categories (control, format,
  // surrogate, private-use, unassigned) — zero-width spaces and stray control bytes that
  // keyboards and pasting leave in phone numbers, codes and nicknames. Bytes that are
  // not valid UTF-8 are dropped too.
  static std::string ChangeInputText(std::string_view text);
  static bool IsOtherCategory(char32_t codePoint);
};

}  // namespace Tools
