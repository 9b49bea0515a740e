/*
 * Follows text from font choice to drawing: splitting a string into runs per face, placing and
 * cutting lines, and reusing glyphs and textures when a layout is drawn again. The fonts are the
 * real default ones, so most layout checks compare two layouts with a tolerance instead of naming
 * glyph positions. The tests share one glyph atlas, so the rendering test needs a font size of its
 * own.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/font_runs.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"
#include "engine/resources/fonts.h"

namespace engine {
namespace {

TEST(FontRuns, PhoneticSymbolsComeFromTheFallbackFace) {
  const FontFamily& family = Fonts::Default();
  ASSERT_EQ(family.regular.size(), 2u);
  GlyphFace* faces[2] = {GlyphAtlas::Face(family.regular[0], 28), GlyphAtlas::Face(family.regular[1], 28)};
  ASSERT_TRUE(faces[0] && faces[1]);
  // The face count of 2 passed below must match this array, which the lambda indexes unchecked.
  HasGlyph has = [&](int f, char32_t cp) { return faces[f]->Has(cp); };
  // The Chinese face lacks ə ˈ ʊ; DejaVu Sans has them.
  EXPECT_EQ(SplitFontRuns(utf8::Decode("/həˈloʊ/"), 2, has),
            (std::vector<FontRun>{{0, 0, 2}, {1, 2, 4}, {0, 4, 6}, {1, 6, 7}, {0, 7, 8}}));
  // A run is {face, first, end} in code points, end not included: above, ə and ˈ at 2 and 3 make
  // {1, 2, 4}. Here all eight, the blank among them, stay on face 0.
  EXPECT_EQ(SplitFontRuns(utf8::Decode("你好 hello"), 2, has), (std::vector<FontRun>{{0, 0, 8}}));
  // Blanks stay in the run they are in; a glyph no face has falls back to the first face.
  EXPECT_EQ(SplitFontRuns(utf8::Decode("ə ə"), 2, has), (std::vector<FontRun>{{1, 0, 3}}));
  EXPECT_EQ(SplitFontRuns(std::u32string{0x10FFFD}, 2, has), (std::vector<FontRun>{{0, 0, 1}}));
}

TEST(TextLayout, AlignsWrapsAndTruncates) {
  TextLayoutSettings s;
  s.fontSize = 20;
  s.width = 200;
  s.height = 100;
  s.alignment = TextAnchor::UpperLeft;
  const TextLayout one = LayoutText("hi", s);
  ASSERT_FALSE(one.quads.empty());
  const float left = one.quads.front().x;
  s.alignment = TextAnchor::LowerRight;
  const TextLayout moved = LayoutText("hi", s);
  // Going from left to right alignment moves the text by the free width, 200 less its own.
  EXPECT_NEAR(moved.quads.front().x - left, 200 - one.preferredWidth, 1.01f);
  EXPECT_GT(moved.quads.front().y, one.quads.front().y + 100 - one.preferredHeight - 2);

  s.alignment = TextAnchor::UpperLeft;
  const char* longText = "这是一个很长的句子，需要在两百像素里换好几行才能放下，测试截断。";
  const TextLayout wrapped = LayoutText(longText, s);
  EXPECT_GT(wrapped.lineCount, 1);
  for (const GlyphQuad& q : wrapped.quads) EXPECT_LE(q.x + q.width, 200 + 2);
  s.height = 30;  // room for one line only
  EXPECT_EQ(LayoutText(longText, s).lineCount, 1);
  // The height of 30 no longer limits the lines. The counts can only agree because the 100-high
  // box above had room for them all.
  s.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(LayoutText(longText, s).lineCount, wrapped.lineCount);
  // No line starts with a closing punctuation mark, and none hangs past the edge.
  s.horizontalOverflow = HorizontalWrapMode::Wrap;
  // At size 20 two ideographs take about 40 units. Filling the first line with "你好" would leave
  // "，" to open the second, so 好 moves down with it. Vertical overflow is still on, so the height
  // of 30 does not cut the third line.
  s.width = 41;  // two ideographs per line
  const TextLayout narrow = LayoutText("你好，世界", s);
  EXPECT_EQ(narrow.lineCount, 3);  // "你" then "好，" then "世界"
  for (const LineBox& line : narrow.lineBoxes) EXPECT_LE(line.x + line.width, 41.01f);
  EXPECT_FALSE(narrow.splitsWord);
}

TEST(TextLayout, PixelScaleKeepsPreferredSizeInLayoutUnits) {
  TextLayoutSettings s;
  s.fontSize = 40;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.pixelScale = 1;
  const TextLayout a = LayoutText("Hello 你好", s);
  s.pixelScale = 0.5f;
  const TextLayout b = LayoutText("Hello 你好", s);
  // Glyph measures can round differently at another pixel scale, so the sizes may differ by 6
  // percent; a size left in pixels would be off by half.
  EXPECT_NEAR(a.preferredWidth, b.preferredWidth, a.preferredWidth * 0.06f);
  EXPECT_NEAR(a.preferredHeight, b.preferredHeight, a.preferredHeight * 0.06f);
}

TEST(TextRendering, GlyphsAreRasterisedOncePerFaceAndSize) {
  auto r = Renderer::ForSurface(400, 100);
  ASSERT_TRUE(r);
  TextLayoutSettings s;
  s.fontSize = 31;  // a size no other test uses
  s.width = 400;
  s.height = 100;
  const TextLayout layout = LayoutText("/həˈloʊ/ 你好", s);
  // Taken after the layout, so the later comparison shows that drawing rasterises nothing new:
  // LayoutText has already made each glyph it placed.
  const auto afterLayout = GlyphAtlas::RasterisedCount();
  TextDraw d;
  d.color = {0, 0, 0, 255};
  r->BeginFrame({255, 255, 255, 255});
  r->DrawText(layout, d);
  r->EndFrame();
  // The first draw uploads the texture once, and the three frames after it must reuse it.
  EXPECT_EQ(r->frameStats().textureUploads, 1);
  for (int k = 0; k < 3; ++k) {
    r->BeginFrame({255, 255, 255, 255});
    r->DrawText(layout, d);
    r->EndFrame();
    EXPECT_EQ(r->frameStats().textureUploads, 0);
  }
  EXPECT_EQ(GlyphAtlas::RasterisedCount(), afterLayout);
  LayoutText("你好", s);  // same glyphs again
  EXPECT_EQ(GlyphAtlas::RasterisedCount(), afterLayout);
}

}  // namespace
}  // namespace engine
