/*
 * Walks the text once, picks a face for each code point and extends the last run while the face
 * stays the same, so the runs cover the text in order without gaps.
 */
#include "engine/render/font_runs.h"

namespace engine {
namespace {
bool IsBlank(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r' || cp == 0x3000; }
}  // namespace

int ChooseFace(char32_t cp, int current, int faceCount, const HasGlyph& hasGlyph) {
  // Leading blanks take face 0, where the split starts.
  if (IsBlank(cp)) return current;
  for (int face = 0; face < faceCount; ++face) {
    if (hasGlyph(face, cp)) return face;
  }
  return 0;
}

std::vector<FontRun> SplitFontRuns(std::u32string_view text, int faceCount, const HasGlyph& hasGlyph) {
  std::vector<FontRun> runs;
  int current = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int face = ChooseFace(text[i], current, faceCount, hasGlyph);
    if (runs.empty() || face != runs.back().face) {
      runs.push_back({face, i, i + 1});
    } else {
      runs.back().end = i + 1;
    }
    current = face;
  }
  return runs;
}

}  // namespace engine
