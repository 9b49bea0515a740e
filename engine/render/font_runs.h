#pragma once
// Splits text into runs by the first face of a font list that provides each character.
// SDL_ttf has no fallback of its own, and the Chinese face lacks the phonetic symbols.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct FontRun {
  int face = 0;
  std::size_t begin = 0, end = 0;  // code point indices, end exclusive
  bool operator==(const FontRun&) const = default;
};

using HasGlyph = std::function<bool(int face, char32_t cp)>;

// Spaces and line breaks join the run they are in, so a blank never starts a new run.
// A character no face has stays with the first face (it draws as that face's box).
std::vector<FontRun> SplitFontRuns(std::u32string_view text, int faceCount, const HasGlyph& hasGlyph);
// The face index for one character (whitespace: `current`).
int ChooseFace(char32_t cp, int current, int faceCount, const HasGlyph& hasGlyph);

}  // namespace engine
