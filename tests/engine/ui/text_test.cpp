/*
 * Checks when a Text is laid out again and which size and lines it ends up with. The first test
 * compares running totals of layouts and rasterised glyphs around each change. The others set
 * text, box or overflow and read back the visible text, line count, preferred size or best-fit
 * font size.
 */
#include <gtest/gtest.h>

#include "engine/render/glyph_atlas.h"
#include "engine/render/text_layout.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

using TextTest = UiTest;

TEST_F(TextTest, UnchangedTextIsNotLaidOutAgain) {
  Text* label = Item("Label", nullptr, {300, 80})->AddComponent<Text>();
  label->SetText("单词 word /wɜːd/");
  Frame();
  // These totals are static, so they include earlier work; take the baseline after the first frame
  // and compare differences.
  const auto layouts = TextLayoutCache::LayoutCount();
  const auto glyphs = GlyphAtlas::RasterisedCount();
  // Redraws caused by something else, a colour change and a move: no new layout.
  GameObject* other = Item("Other", nullptr, {10, 10});
  for (int k = 0; k < 5; ++k) {
    other->rectTransform()->SetAnchoredPosition({static_cast<float>(k), 0});
    label->SetColor(k % 2 ? Color::black() : Color::white());
    label->rectTransform()->SetAnchoredPosition({static_cast<float>(k * 10), 0});
    Frame();
  }
  EXPECT_EQ(TextLayoutCache::LayoutCount(), layouts);
  EXPECT_EQ(GlyphAtlas::RasterisedCount(), glyphs);

  // Of this string just the s is new; the other glyphs were rasterised for the first text.
  label->SetText("单词 words");  // new string: one layout, only the new glyph rasterised
  Frame();
  EXPECT_EQ(TextLayoutCache::LayoutCount(), layouts + 1);
  EXPECT_EQ(GlyphAtlas::RasterisedCount(), glyphs + 1);
  label->rectTransform()->SetSizeDelta({200, 80});  // new width
  Frame();
  EXPECT_EQ(TextLayoutCache::LayoutCount(), layouts + 2);
}

TEST_F(TextTest, VisibleTextDropsMarkupAndPreferredSizeFollowsWrapping) {
  Text* label = Item("Label", nullptr, {120, 300})->AddComponent<Text>();
  label->SetText("<b>你好</b> <color=#FF0000>hello</color> <size=40>world</size>");
  EXPECT_EQ(label->VisibleText(), "你好 hello world");
  label->SetSupportRichText(false);
  EXPECT_EQ(label->VisibleText(), label->text());
  label->SetSupportRichText(true);
  EXPECT_GT(label->lineCount(), 1);
  const float wrappedHeight = label->preferredHeight();
  // No frame runs in this test, so the getters must reflect the setter at once. Without wrapping
  // the lines join into one, which is lower than before but wider than the 120 box.
  label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(label->lineCount(), 1);
  EXPECT_LT(label->preferredHeight(), wrappedHeight);
  EXPECT_GT(label->preferredWidth(), 120);
}

TEST_F(TextTest, BestFitShrinksOnlyWhatDoesNotFitAndNeverBreaksAWord) {
  Text* label = Item("Label", nullptr, {400, 80})->AddComponent<Text>();
  label->SetFontSize(60);
  label->SetBestFit(true, 20);
  label->SetText("第一关");
  Frame();
  EXPECT_EQ(label->shownFontSize(), 60) << "a text that fits keeps its size";
  label->SetText("Unit 1 Where did you go on vacation?");
  Frame();
  const int shrunk = label->shownFontSize();
  EXPECT_LT(shrunk, 60);
  EXPECT_GE(shrunk, 20);
  EXPECT_EQ(label->shownLayout().hiddenLines, 0);
  EXPECT_FALSE(label->shownLayout().splitsWord);
  // The fit must be searched again from the full font size, not kept at the shrunken one.
  label->rectTransform()->SetSizeDelta({800, 80});  // more room: a larger size fits again
  Frame();
  EXPECT_GT(label->shownFontSize(), shrunk);
  // The box has height to spare, so splitting the word over two lines would allow a larger size;
  // splitsWord rules that out.
  label->SetText("refrigerators");  // one long word in a narrow box: smaller, whole
  label->rectTransform()->SetSizeDelta({150, 200});
  Frame();
  EXPECT_FALSE(label->shownLayout().splitsWord);
  label->SetBestFit(true, 40);  // cannot fit at the minimum: shown at the minimum
  Frame();
  EXPECT_EQ(label->shownFontSize(), 40);
}

}  // namespace
}  // namespace engine::test
