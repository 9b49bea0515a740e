/*
 * Runs the whole application headless through RunApp and judges it by its exit code and what it
 * leaves behind: 0 with a screenshot, 2 for an unknown scene, 1 for a font that cannot be read.
 */
#include "app/app_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/fonts.h"

namespace wordtrail {
namespace {

std::filesystem::path TempDir(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / name;
  // Emptying the directory first keeps a picture from an earlier run from satisfying the size
  // check.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(AppRunner, RunsHeadlessAndWritesTheLastFrame) {
  CommandLine cl;
  cl.headless = true;
  cl.seconds = 0.3;
  auto dir = TempDir("wt_app_runner");
  cl.dataDir = dir.string();
  cl.screenshot = (dir / "shot.png").string();
  auto settings = LoadAppSettings(std::nullopt, cl);
  ASSERT_TRUE(settings.settings);
  EXPECT_EQ(RunApp(cl, *settings.settings), 0);
  // A missing file makes file_size throw, which also fails the test; the lower bound rules out an
  // empty one.
  EXPECT_GT(std::filesystem::file_size(*cl.screenshot), 1000u);
}

TEST(AppRunner, UnknownFirstSceneIsAnErrorNotAnEmptyWindow) {
  CommandLine cl;
  cl.headless = true;
  cl.scene = "NoSuchScene";
  cl.dataDir = TempDir("wt_app_runner_scene").string();
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunApp(cl, AppSettings{}), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "wordtrail: unknown scene NoSuchScene\n");
}

TEST(AppRunner, MissingFontIsOneClearLineAndAFailure) {
  const engine::FontFamily original = engine::Fonts::Default();
  engine::FontFamily broken = original;
  broken.regular = {{"/nonexistent/wqy-microhei.ttc"}};
  engine::Fonts::Register(broken);
  CommandLine cl;
  cl.headless = true;
  cl.seconds = 0.1;
  testing::internal::CaptureStderr();
  const int code = RunApp(cl, AppSettings{});
  const std::string err = testing::internal::GetCapturedStderr();
  // The default font is shared by the whole process, so it is put back before the checks and later
  // tests do not inherit the broken path.
  engine::Fonts::Register(original);
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("/nonexistent/wqy-microhei.ttc"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
}  // namespace wordtrail
