/*
 * Feeds script text to ParseScript and checks the ParsedScript it returns, with no scene or driver
 * involved. Good text gives ok and a list of commands with their line, source text and arguments.
 * Bad text gives ok false, an error message and the line it belongs to.
 */
#include "engine/testing/script_parser.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

TEST(ScriptParser, ArgumentsQuotesIndexesAndComments) {
  ParsedScript p = ParseScript(
      "# a comment\n"
      "tap lockImageBgButton#2   # the second lock\n"
      "type phone \"a \\\"b\\\"\\nc\"#3\r\n"
      "\n"
      "drag list 0 -300\n");
  ASSERT_TRUE(p.ok) << p.error;
  ASSERT_EQ(p.commands.size(), 3u);
  EXPECT_EQ(p.commands[0].line, 2);
  EXPECT_EQ(p.commands[0].args[0].text, "lockImageBgButton");
  EXPECT_EQ(p.commands[0].args[0].index, 2);
  // The script itself holds a backslash and an n, which the parser turns into a line break; the #3
  // after the closing quote becomes the index, not text.
  EXPECT_EQ(p.commands[1].args[1].text, "a \"b\"\nc");
  EXPECT_TRUE(p.commands[1].args[1].quoted);
  EXPECT_EQ(p.commands[1].args[1].index, 3);
  EXPECT_EQ(p.commands[2].source, "drag list 0 -300");
}

TEST(ScriptParser, AHugeMatchNumberIsCappedInsteadOfOverflowing) {
  // The first number is too large for 32 bits, the second even for 64.
  ParsedScript p = ParseScript("tap button#313800138000\ntap \"开始\"#99999999999999999999\n");
  ASSERT_TRUE(p.ok) << p.error;
  for (const auto& c : p.commands) {
    EXPECT_GT(c.args[0].index, 1000);
    EXPECT_LE(c.args[0].index, 1'000'000);
  }
}

TEST(ScriptParser, TheFirstBadLineIsNamedAndNothingIsKept) {
  struct Case {
    const char* script;
    int line;
    const char* error;
  };
  const Case cases[] = {
      {"wait 1\ntap\n", 2, "usage: tap TARGET"},
      {"jump x\n", 1, "unknown command \"jump\""},
      {"wait 1\n\ntype a \"open\n", 3, "unterminated quoted text"},
  };
  for (const Case& c : cases) {
    ParsedScript p = ParseScript(c.script);
    EXPECT_FALSE(p.ok) << c.script;
    EXPECT_EQ(p.errorLine, c.line) << c.script;
    EXPECT_EQ(p.error, c.error) << c.script;
    EXPECT_TRUE(p.commands.empty()) << c.script;
  }
}

}  // namespace
}  // namespace engine::testing
