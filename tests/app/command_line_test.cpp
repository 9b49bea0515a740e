/*
 * Checks how ParseCommandLine turns arguments into settings or a refusal, and that UsageLine lists
 * the flags. A parse result holds either a `commandLine` or an `error`, so the tests assert the
 * first before they dereference it. The expected error texts are compared in full, so rewording a
 * message means changing the table here as well.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace wordtrail {
namespace {

TEST(CommandLine, ParsesEveryDocumentedFlag) {
  // `--script` and `--monkey` are left out because they cannot be given together; the next test
  // covers them one at a time.
  auto r = ParseCommandLine({"--headless", "--seconds", "2.5", "--screenshot", "/tmp/a.png", "--window", "800x600",
                             "--data-dir", "/tmp/d", "--settings", "s.json", "--base-url", "http://127.0.0.1:1/",
                             "--resource-url", "http://127.0.0.1:1/data/", "--platform", "Android", "--channel",
                             "Vivo", "--debug", "--log", "l.txt", "--scene", "LoginScene", "--fixed-dt", "0.02",
                             "--seed", "7", "--safe-area", "132,0,132.5,63"});
  ASSERT_TRUE(r.commandLine) << r.error;
  const CommandLine& c = *r.commandLine;
  EXPECT_TRUE(c.headless);
  EXPECT_DOUBLE_EQ(*c.seconds, 2.5);
  EXPECT_EQ(c.windowWidth, 800);
  EXPECT_EQ(c.windowHeight, 600);
  EXPECT_EQ(*c.platform, "Android");
  EXPECT_EQ(*c.scene, "LoginScene");
  EXPECT_DOUBLE_EQ(*c.fixedDt, 0.02);
  EXPECT_EQ(*c.seed, 7u);
  EXPECT_TRUE(c.debug);
  // The order is left, top, right, bottom. The fraction in 132.5 shows that the edges are not cut
  // to whole numbers.
  EXPECT_EQ(c.safeArea[0], 132.f);
  EXPECT_EQ(c.safeArea[1], 0.f);
  EXPECT_EQ(c.safeArea[2], 132.5f);
  EXPECT_EQ(c.safeArea[3], 63.f);
}

TEST(CommandLine, ScriptAndMonkeyImplyHeadless) {
  auto r = ParseCommandLine({"--script", "walk.txt"});
  ASSERT_TRUE(r.commandLine);
  // No `--headless` was passed, so the script option itself must have set it.
  EXPECT_TRUE(r.commandLine->headless);
  r = ParseCommandLine({"--monkey", "3000", "--seed", "4"});
  ASSERT_TRUE(r.commandLine);
  EXPECT_TRUE(r.commandLine->headless);
  EXPECT_EQ(*r.commandLine->monkey, 3000);
}

TEST(CommandLine, RejectsBadInputWithAReason) {
  // The rows cover an unknown flag, a missing value, text that is no number, values out of range
  // (negative seconds, a 0x0 window, a zero step), a wrong number of edges, and two options that
  // exclude each other.
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--seconds"}, "--seconds needs N"},
      {{"--seconds", "soon"}, "bad value for --seconds: soon"},
      {{"--seconds", "-1"}, "bad value for --seconds: -1"},
      {{"--window", "800"}, "bad value for --window: 800"},
      {{"--window", "0x0"}, "bad value for --window: 0x0"},
      {{"--fixed-dt", "0"}, "bad value for --fixed-dt: 0"},
      {{"--seed", "x1"}, "bad value for --seed: x1"},
      {{"--monkey", "0"}, "bad value for --monkey: 0"},
      {{"--monkey", "-5"}, "bad value for --monkey: -5"},
      {{"--monkey", "9", "--script", "a.txt"}, "--script and --monkey cannot be combined"},
      {{"--safe-area", "10,20,30"}, "bad value for --safe-area: 10,20,30"},
      {{"--safe-area", "10,20,30,40,50"}, "bad value for --safe-area: 10,20,30,40,50"},
      {{"--safe-area", "10,-1,0,0"}, "bad value for --safe-area: 10,-1,0,0"},
  };
  for (const Case& c : cases) {
    auto r = ParseCommandLine(c.args);
    EXPECT_FALSE(r.commandLine) << c.args[0];
    EXPECT_EQ(r.error, c.error);
  }
}

// Looks for each flag together with its value placeholder. The list is kept by hand, so a new flag
// is checked here once it is added.
TEST(CommandLine, UsageNamesEveryFlag) {
  const std::string usage = UsageLine();
  for (const char* flag : {"--headless", "--seconds N", "--screenshot FILE", "--window WxH", "--data-dir DIR",
                           "--settings FILE", "--base-url URL", "--resource-url URL", "--platform NAME",
                           "--channel NAME", "--debug", "--log FILE", "--scene NAME", "--script FILE",
                           "--monkey N", "--fixed-dt SECONDS", "--seed N", "--safe-area L,T,R,B"}) {
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
  }
}

}  // namespace
}  // namespace wordtrail
