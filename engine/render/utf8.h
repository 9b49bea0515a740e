#pragma once
// UTF-8 <-> code points. Malformed bytes decode to U+FFFD instead of being dropped, so a
// bad string still shows where it is broken.
#include <string>
#include <string_view>

namespace engine::utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
void Append(std::string& out, char32_t cp);
// Number of code points.
std::size_t Length(std::string_view text);
// Byte offset of the code point at `index` (clamped to the end).
std::size_t OffsetOf(std::string_view text, std::size_t index);

}  // namespace engine::utf8
