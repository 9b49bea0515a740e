// Screenshots of the snake game on four screen shapes: the start, a long snake close
// to a wall with the camera following it, an explosion and the result. They go to the
// build tree; the head must stay in view and clear of the top bar and the status chip.
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "shell/dialogs/show_fail_dialog_manager.h"
#include "tests/client/screenshot_folder.h"
#include "tests/games/snake/snake_service_fixture.h"

namespace {

using namespace snake_test;

struct Shape {
  int width, height;
};

class SnakeScreenshotsTest : public SnakeServiceTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    SnakeServiceTest::SetUp();
  }
  void TearDown() override {
    SnakeServiceTest::TearDown();
    engine::Screen::width = 1266;
    engine::Screen::height = 585;
  }
  void Shot(const std::string& name) {
    client_test::SaveShot(driver, "snake_" + name + "_" + std::to_string(GetParam().width) + "x" +
                                      std::to_string(GetParam().height) + ".png");
  }
  // The head on screen, below the top bar (190 of 1170 reference units) and away from
  // the status chip under it.
  static void ExpectHeadInView() {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vec2 p = camera->WorldToScreenPoint(HeadTransform()->position());
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    const float bar = h * 190 / 1170, chipRight = h * 780 / 1170, chipBottom = h * 420 / 1170;
    EXPECT_GT(p.x, 0);
    EXPECT_LT(p.x, w);
    EXPECT_GT(p.y, 0);
    EXPECT_LT(p.y, h - bar) << "under the top bar";
    EXPECT_FALSE(p.x < chipRight && p.y > h - chipBottom) << "under the status chip";
  }
  // Heads for the nearest free wall and stops steering `distance` before it.
  void RunUpToAWall(float distance) {
    using ScenesScripts::WordSnakeScene::Data::SnakeConfig;
    const SnakePoint head = Head();
    const struct {
      SnakePoint direction;
      float room;
    } ways[] = {{{1, 0}, SnakeConfig::GetWallRight() - head.x},
                {{-1, 0}, head.x - SnakeConfig::GetWallLeft()},
                {{0, 1}, SnakeConfig::GetWallTop() - head.y},
                {{0, -1}, head.y - SnakeConfig::GetWallBottom()}};
    for (const auto& way : ways) {
      const SnakePoint wall = head + way.direction * way.room;
      bool clear = !SameWay(Direction(), way.direction * -1);
      for (WordFoodItemScript* f : Foods()) clear = clear && !RunTouches(head, wall, f, 0.8f);
      if (!clear) continue;
      Turn(way.direction, {});
      ASSERT_TRUE(Frames([&] { return (wall - Head()).Magnitude() < distance; }, 20));
      return;
    }
    FAIL() << "no free way to a wall";
  }
};

TEST_P(SnakeScreenshotsTest, StartLongSnakeAtAWallExplosionAndResult) {
  Open(2, 4);
  driver.Advance(1);
  Shot("start");
  ExpectHeadInView();
  for (int eaten = 0; eaten < 4; ++eaten) {
    WordFoodItemScript* target = TargetFood();
    ASSERT_TRUE(target);
    ASSERT_TRUE(SteerInto(target));
    ASSERT_EQ(Round().bloodNum, 3);
  }
  RunUpToAWall(3);
  Shot("long_snake_at_wall");
  ExpectHeadInView();
  ASSERT_TRUE(Frames([] { return Round().bloodNum < 3; }, 5));
  ASSERT_TRUE(Frames([&] { return driver.Find("explodeImgTransform") != nullptr; }, 1));
  driver.Advance(0.2);
  Shot("explosion");
  ExpectHeadInView();
  while (Round().bloodNum > 0) {
    ASSERT_TRUE(Frames([] { return SnakeMoveController::Instance->isCanMove; }, 5));
    driver.Advance(0.5);
    ASSERT_TRUE(CrashIntoWall());
  }
  ASSERT_TRUE(Until([] { return ScenesScripts::Public::ShowFailDialogManager::Instance->IsShowing(); }));
  driver.Advance(1);
  Shot("result");
}

// A phone: the instructions of a first visit, then the joystick in its corner.
TEST_P(SnakeScreenshotsTest, PhoneInstructionsAndJoystick) {
  engine::Platform::SetRuntimePlatform("Android");
  Tools::ListUtils::random.seed(4);
  ChooseGame(ToolsProject::GameCodeEnum::dctcs);
  ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::WordSnakeIsShowInstrumentKey, false);
  LoadScene("WordSnakeScene");
  driver.Advance(1);
  Shot("phone_instructions");
  ASSERT_TRUE(driver.Tap(driver.Find("startGameButton")));
  driver.Advance(1);
  engine::GameObject* stick = driver.Find("joystickObject");
  ASSERT_TRUE(stick);
  driver.Drag(stick, {0, 60}, 4);
  driver.Advance(0.5);
  Shot("phone_joystick");
  ExpectHeadInView();
  const engine::Vec2 head = engine::Camera::main()->WorldToScreenPoint(HeadTransform()->position());
  const engine::Vec2 knob = engine::testing::HeadlessDriver::ScreenPointOf(stick);
  const float reach = engine::Screen::height * 400.f / 1170;
  EXPECT_FALSE(head.x < knob.x + reach && head.y < knob.y + reach) << "the head under the joystick";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SnakeScreenshotsTest,
                         ::testing::Values(Shape{1266, 585}, Shape{2532, 1170}, Shape{1920, 1080}, Shape{2048, 1536}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
