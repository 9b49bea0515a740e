/*
 * Feeds markup to ParseRichText and compares the spans it returns, one by one, with lists written
 * out by hand, then checks the UTF-8 helpers on their own. Span text is encoded back to UTF-8
 * before it is compared, so the parser tests also lean on utf8::Encode.
 */
#include "engine/render/rich_text.h"

#include <gtest/gtest.h>

#include "engine/render/utf8.h"

namespace engine {
namespace {

struct Expected {
  std::string text;
  std::optional<float> size;
  std::optional<Rgba> color;
  bool bold;
};

// ASSERT_EQ leaves this helper when the counts differ, so the loop never indexes past the end of
// got. The trace adds the markup to a failure, as all calls fail at the same few lines.
void ExpectSpans(const std::string& markup, const std::vector<Expected>& want) {
  SCOPED_TRACE(markup);
  std::vector<TextSpan> got = ParseRichText(markup);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(utf8::Encode(got[i].text), want[i].text) << i;
    EXPECT_EQ(got[i].size, want[i].size) << i;
    EXPECT_EQ(got[i].color, want[i].color) << i;
    EXPECT_EQ(got[i].bold, want[i].bold) << i;
  }
}

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kHalfBlue{0, 0, 255, 128};

TEST(RichText, TagsNestAndClose) {
  ExpectSpans("plain", {{"plain", {}, {}, false}});
  ExpectSpans("a<b>b</b>c", {{"a", {}, {}, false}, {"b", {}, {}, true}, {"c", {}, {}, false}});
  ExpectSpans("<size=40>大<color=#FF0000>红<b>粗</b></color></size>",
              {{"大", 40.f, {}, false}, {"红", 40.f, kRed, false}, {"粗", 40.f, kRed, true}});
  // An eight-digit color ends with its alpha: 80 is 128, as in kHalfBlue. Six digits give 255.
  ExpectSpans("<color=#0000FF80>x</color>", {{"x", {}, kHalfBlue, false}});
  ExpectSpans("<color=red>r</color>", {{"r", {}, kRed, false}});
  // Closing an outer tag also closes the inner ones left open.
  ExpectSpans("<b><size=20>x</b>y", {{"x", 20.f, {}, true}, {"y", {}, {}, false}});
}

TEST(RichText, MalformedTagsStayAsText) {
  ExpectSpans("a < b", {{"a < b", {}, {}, false}});
  ExpectSpans("<size=abc>x", {{"<size=abc>x", {}, {}, false}});
  // A size no font can take stays text instead of reaching the layout.
  ExpectSpans("<size=inf>x", {{"<size=inf>x", {}, {}, false}});
  ExpectSpans("<size=-0>x", {{"<size=-0>x", {}, {}, false}});
  ExpectSpans("<color=#12>x", {{"<color=#12>x", {}, {}, false}});
  ExpectSpans("<i>x</i>", {{"<i>x</i>", {}, {}, false}});
  ExpectSpans("x</b>y", {{"xy", {}, {}, false}});  // an unmatched end tag is dropped
  // An unclosed tag still holds up to the end of the input.
  ExpectSpans("<b>open", {{"open", {}, {}, true}});
  ExpectSpans("tail <", {{"tail <", {}, {}, false}});
}

TEST(Utf8, DecodesAndMarksBrokenBytes) {
  EXPECT_EQ(utf8::Decode("aə你😀"), (std::u32string{U'a', 0x259, 0x4F60, 0x1F600}));
  EXPECT_EQ(utf8::Encode(utf8::Decode("həˈloʊ 你好")), "həˈloʊ 你好");
  EXPECT_EQ(utf8::Decode("a\xE4\xBD"), (std::u32string{U'a', 0xFFFD}));  // cut short
  EXPECT_EQ(utf8::Decode("\xC0\xAF"), (std::u32string{0xFFFD}));         // overlong
  EXPECT_EQ(utf8::Length("你好ab"), 4u);
  // Takes an index in code points and gives bytes: two ideographs of three bytes each put index 2
  // at byte 6.
  EXPECT_EQ(utf8::OffsetOf("你好ab", 2), 6u);
}

}  // namespace
}  // namespace engine
