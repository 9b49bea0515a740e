/*
 * Turns a string into positioned glyph quads, working in screen pixels and dividing by the scale
 * for sizes reported in layout units. Text becomes spans, spans become runs that share a face, and
 * runs become one flat list of characters with advances. Lines are index ranges into that list,
 * which are measured, cut to the rect's height if asked, aligned and turned into quads. The cache
 * in front keeps one result and lays out again when the text or settings differ.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font_runs.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/rich_text.h"
#include "engine/render/utf8.h"
#include "engine/resources/fonts.h"

namespace engine {
namespace {

std::uint64_t g_layoutCount = 0;

struct LaidChar {
  char32_t cp;
  GlyphFace* face;
  GlyphFace* outlineFace;
  int span;
  float advance;
};

// Covers characters begin up to but not including end; begin == end is an empty line. A newline
// belongs to no line.
struct Line {
  std::size_t begin, end;
  float width = 0, ascent = 0, descent = 0, height = 0;
};

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }
bool IsCjk(char32_t cp) { return cp >= 0x2E80 && cp < 0xFFF0; }
bool IsClosingPunct(char32_t cp) {
  static constexpr std::u32string_view kClosing = U"，。！？；：、）》」』】〉,.!?;:)]}%";
  return kClosing.find(cp) != std::u32string_view::npos;
}
// A break is allowed after a space and on either side of a CJK character, but not before closing
// punctuation.
bool CanBreakBefore(const std::vector<LaidChar>& chars, std::size_t i) {
  if (i == 0) return false;
  char32_t prev = chars[i - 1].cp, cp = chars[i].cp;
  if (IsClosingPunct(cp)) return false;
  return IsSpace(prev) || IsCjk(cp) || IsCjk(prev);
}

// Keeps the order and length of `faces`, nulls included, so one run.face index picks matching fill
// and outline faces.
std::vector<GlyphFace*> OpenFaces(const std::vector<FontFace>& faces, int pixelSize, int outline) {
  std::vector<GlyphFace*> out;
  out.reserve(faces.size());
  for (const FontFace& f : faces) out.push_back(GlyphAtlas::Face(f, pixelSize, outline));
  return out;
}

// Trailing spaces do not count, so they do not shift centred or right-aligned text.
float LineWidth(const std::vector<LaidChar>& chars, std::size_t begin, std::size_t end) {
  while (end > begin && IsSpace(chars[end - 1].cp)) --end;
  float w = 0;
  for (std::size_t i = begin; i < end; ++i) w += chars[i].advance;
  return w;
}

}  // namespace

TextLayout LayoutText(std::string_view text, const TextLayoutSettings& s) {
  ++g_layoutCount;
  TextLayout layout;
  layout.pixelScale = s.pixelScale;
  layout.fontSize = s.fontSize;
  // The scale is a divisor further down, so zero or less is replaced by 1.
  const float scale = s.pixelScale > 0 ? s.pixelScale : 1.f;
  const FontFamily* family = Fonts::Find(s.fontName);
  if (!family) family = &Fonts::Default();
  // A thin outline still gets one pixel: 0.3 at scale 1 rounds to 0 and is raised to 1.
  const int outlinePx = s.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(s.outlineWidth * scale))) : 0;

  std::vector<TextSpan> spans;
  if (s.richText) {
    spans = ParseRichText(text);
  } else {
    spans.push_back({utf8::Decode(text), std::nullopt, std::nullopt, false});
  }

  // Characters with their faces.
  std::vector<LaidChar> chars;
  // Gives a height to lines that have no characters of their own, such as a blank line between two
  // newlines.
  GlyphFace* baseFace = nullptr;
  {
    const int basePx = std::max(1, static_cast<int>(std::lround(s.fontSize * scale)));
    auto faces = OpenFaces(s.bold ? family->bold : family->regular, basePx, 0);
    baseFace = faces.empty() ? nullptr : faces[0];
  }
  for (std::size_t si = 0; si < spans.size(); ++si) {
    const TextSpan& span = spans[si];
    const int px = std::max(1, static_cast<int>(std::lround(span.size.value_or(s.fontSize) * scale)));
    const auto& list = (span.bold || s.bold) ? family->bold : family->regular;
    std::vector<GlyphFace*> faces = OpenFaces(list, px, 0);
    std::vector<GlyphFace*> outlines;
    if (outlinePx > 0) outlines = OpenFaces(list, px, outlinePx);
    const int count = static_cast<int>(faces.size());
    HasGlyph has = [&](int f, char32_t cp) { return faces[f] && faces[f]->Has(cp); };
    for (const FontRun& run : SplitFontRuns(span.text, count, has)) {
      GlyphFace* face = count ? faces[run.face] : nullptr;
      if (!face) continue;
      GlyphFace* outlineFace = outlinePx > 0 ? outlines[run.face] : nullptr;
      for (std::size_t i = run.begin; i < run.end; ++i) {
        char32_t cp = span.text[i];
        if (cp == U'\r') continue;
        float advance = cp == U'\n' ? 0.f : static_cast<float>(face->Get(cp).advance);
        chars.push_back({cp, face, outlineFace, static_cast<int>(si), advance});
      }
    }
  }
  if (!baseFace && !chars.empty()) baseFace = chars.front().face;

  // Line breaking.
  const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
  const float maxWidth = s.width * scale;
  std::vector<Line> lines;
  float unwrappedWidth = 0;
  {
    std::size_t begin = 0, hardBegin = 0, breakAt = 0;
    float x = 0;
    // The extra step at chars.size() closes the last line. Empty text therefore gives one empty
    // line, and "a" followed by a newline gives two.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
      if (i == chars.size() || chars[i].cp == U'\n') {
        lines.push_back({begin, i});
        unwrappedWidth = std::max(unwrappedWidth, LineWidth(chars, hardBegin, i));
        begin = hardBegin = breakAt = i + 1;
        x = 0;
        continue;
      }
      if (CanBreakBefore(chars, i) && i > begin) breakAt = i;
      // Closing punctuation that does not fit takes the character before it to the next
      // line (it never starts a line, nor hangs past the edge). Half a pixel of slack: a
      // box sized to the preferred width of its text keeps the text on one line.
      if (wrap && !IsSpace(chars[i].cp) && i > begin && x + chars[i].advance > maxWidth + 0.5f) {
        // With advances of 10 and maxWidth 40, "ab cd" overflows at d: breakAt is 3, so the first
        // line is "ab " and c moves down with x restarting at 10. Without a break point inside the
        // line, it is cut right before character i.
        std::size_t end = breakAt > begin && breakAt <= i ? breakAt : i;
        if (end == i && !CanBreakBefore(chars, i)) layout.splitsWord = true;
        lines.push_back({begin, end});
        begin = end;
        while (begin < i && IsSpace(chars[begin].cp)) ++begin;
        x = 0;
        // Characters between the break and i were already measured on the old line, so their
        // advances are counted again for the new one.
        for (std::size_t k = begin; k < i; ++k) x += chars[k].advance;
        breakAt = begin;
      }
      x += chars[i].advance;
    }
  }

  // Line metrics.
  float total = 0;
  for (Line& line : lines) {
    line.width = LineWidth(chars, line.begin, line.end);
    float lineSkip = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      line.ascent = std::max(line.ascent, static_cast<float>(chars[i].face->ascent()));
      line.descent = std::max(line.descent, static_cast<float>(chars[i].face->descent()));
      lineSkip = std::max(lineSkip, static_cast<float>(chars[i].face->lineSkip()));
    }
    if (lineSkip == 0 && baseFace) {
      line.ascent = static_cast<float>(baseFace->ascent());
      line.descent = static_cast<float>(baseFace->descent());
      lineSkip = static_cast<float>(baseFace->lineSkip());
    }
    // Line spacing scales the whole height, while ascent stays as it is, so the first baseline
    // does not move.
    line.height = std::max(lineSkip, line.ascent + line.descent) * s.lineSpacing;
    total += line.height;
  }
  // Preferred width is that of the longest line between newlines, as if nothing wrapped; preferred
  // height counts the wrapped lines, including those hidden below.
  layout.preferredWidth = unwrappedWidth / scale;
  layout.preferredHeight = total / scale;

  const float rectW = s.width * scale, rectH = s.height * scale;
  std::size_t shown = lines.size();
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    float h = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      h += lines[k].height;
      // The first line is shown even when it is too tall. With rectH 50 and lines of 24, the sums
      // are 24, 48 and 72, so two lines are shown.
      if (k > 0 && h > rectH + 0.5f) {
        shown = k;
        break;
      }
    }
  }
  float shownHeight = 0;
  for (std::size_t k = 0; k < shown; ++k) shownHeight += lines[k].height;
  layout.lineCount = static_cast<int>(shown);
  layout.hiddenLines = static_cast<int>(lines.size() - shown);

  const int anchor = static_cast<int>(s.alignment);
  // The enum runs row by row, three to a row: MiddleRight is 5, giving row 1 and column 2.
  const int row = anchor / 3, column = anchor % 3;
  // Overflowing text gets a negative y when centred or bottom-aligned: 72 in a rect of 50 starts
  // at -11 when centred.
  float y = row == 0 ? 0.f : row == 1 ? (rectH - shownHeight) / 2 : rectH - shownHeight;
  y = std::round(y);

  // Fills are gathered apart and appended last, so the outline of one glyph cannot cover the fill
  // of its neighbour.
  std::vector<GlyphQuad> fills;
  for (std::size_t k = 0; k < shown; ++k) {
    const Line& line = lines[k];
    float x = column == 0 ? 0.f : column == 1 ? (rectW - line.width) / 2 : rectW - line.width;
    x = std::round(x);
    // Extra leading from line spacing goes below the glyphs.
    const float baseline = std::round(y + line.ascent);
    if (line.width > 0)
      layout.lineBoxes.push_back({x / scale, (baseline - line.ascent) / scale, line.width / scale,
                                  (line.ascent + line.descent) / scale});
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const LaidChar& c = chars[i];
      const TextSpan& span = spans[c.span];
      if (c.outlineFace) {
        // The outline hangs from the fill face's ascent, raised by outlinePx, so both share one
        // baseline.
        const Glyph& g = c.outlineFace->Get(c.cp);
        if (g.page >= 0) {
          layout.quads.push_back({g.page, g.x, g.y, g.width, g.height, x + g.offsetX,
                                  baseline - c.face->ascent() - outlinePx, true, false, {}});
        }
      }
      const Glyph& g = c.face->Get(c.cp);
      // A negative page means there is no quad to draw, yet the advance below still moves x.
      if (g.page >= 0) {
        fills.push_back({g.page, g.x, g.y, g.width, g.height, x + g.offsetX, baseline - c.face->ascent(), false,
                         span.color.has_value(), span.color.value_or(Rgba{})});
      }
      x += c.advance;
    }
    y += line.height;
  }
  layout.quads.insert(layout.quads.end(), fills.begin(), fills.end());
  return layout;
}

const TextLayout& TextLayoutCache::Get(std::string_view text, const TextLayoutSettings& settings) {
  // The returned reference points into the cache, and the next call that misses overwrites what it
  // shows.
  if (valid_ && settings == settings_ && text == text_) return layout_;
  text_.assign(text);
  settings_ = settings;
  layout_ = LayoutText(text, settings);
  valid_ = true;
  return layout_;
}

std::uint64_t TextLayoutCache::LayoutCount() { return g_layoutCount; }

}  // namespace engine
