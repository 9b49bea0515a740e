/*
 * Drives the login and home test scenes through HeadlessDriver and checks lookup, tapping, typing
 * and the game clock. The fixture loads LoginScene and steps one frame before each test, so
 * lookups find a built scene. Taps and typing go through the input system, which lets the tests
 * cover a widget with the blocker and see the action fail to reach it. The clock test uses its own
 * driver and a frame hook that reports itself busy.
 */
#include "engine/testing/headless_driver.h"

#include <gtest/gtest.h>

#include "engine/core/frame_hooks.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "tests/engine/testing/test_scene.h"

namespace engine::test {
namespace {

using engine::testing::DriverOptions;
using engine::testing::HeadlessDriver;

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestScenes();
    SceneManager::LoadScene("LoginScene");
    driver.Step();
  }
  HeadlessDriver driver;
};

TEST_F(DriverTest, FindsByPathNameTextAndIndex) {
  GameObject* next = driver.FindByName("nextButton");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(driver.FindByPath("Canvas/LoginPanel/nextButton"), next);
  EXPECT_EQ(driver.FindByPath("LoginPanel/nextButton"), next);  // from anywhere
  EXPECT_EQ(driver.FindByText("下一步"), next);
  EXPECT_EQ(driver.FindByText("一步"), next);  // else by containment
  // Matches are numbered from 1: the scene has two BookButtons, so 2 is the last and 3 finds
  // nothing.
  EXPECT_EQ(driver.FindByName("BookButton", 2)->GetComponent<Label>()->text, "书2");
  EXPECT_EQ(driver.FindByName("BookButton", 3), nullptr);
  EXPECT_EQ(driver.FindByName("blocker"), nullptr);  // inactive objects are not found
  EXPECT_NE(driver.FindComponent<Field>(), nullptr);
  EXPECT_EQ(driver.VisibleTexts(), (std::vector<std::string>{"手机号登录", "下一步", "书1", "书2"}));
  // The scaled canvas puts the button's centre where a person would tap it.
  Vec2 p = HeadlessDriver::ScreenPointOf(next);
  // The button lies 200 canvas units below the centre and the canvas is shown at half scale, so
  // the expected point is (633, 292.5 - 100 = 192.5), with y growing upwards.
  EXPECT_NEAR(p.x, 1266 / 2.f, 0.01f);
  EXPECT_NEAR(p.y, 585 / 2.f - 100, 0.01f);
}

TEST_F(DriverTest, TapGoesThroughInputSoACoveredButtonStaysUntouched) {
  Ref<GameObject> blocker = GameObject::FindGlobal("Canvas")->Find("blocker");
  blocker->SetActive(true);
  driver.Step();
  // True although the blocker takes the tap: the result does not tell whether the target reacted,
  // so the scene name is checked.
  EXPECT_TRUE(driver.Tap(driver.FindByName("nextButton")));
  driver.Advance(0.5);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "LoginScene");
  blocker->SetActive(false);
  driver.Tap(driver.FindByName("nextButton"));
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "HomeScene");
  double loadedAt = Time::time;
  EXPECT_TRUE(driver.RunUntil([&] { return driver.FindByText("欢迎") != nullptr; }, 2));
  // Start runs on the frame after the load; the greeting follows one game second later.
  EXPECT_NEAR(Time::time - loadedAt, 1.0 + 1.0 / 60, 0.002);
}

TEST_F(DriverTest, TypeTextReplacesTheFieldTextUnlessTheFieldIsCovered) {
  GameObject* fieldObj = driver.FindByName("phoneNumInputObject");
  auto* field = fieldObj->GetComponent<Field>();
  field->text = "old";
  ASSERT_TRUE(driver.TypeText(fieldObj, "13800000000"));
  EXPECT_EQ(field->text, "13800000000");
  ASSERT_TRUE(driver.TypeText(fieldObj, "张三"));
  EXPECT_EQ(field->text, "张三");
  // The earlier typing left the field focused; clearing that makes the next TypeText depend on its
  // tap, which the blocker covers.
  EventSystem::SetFocus(nullptr);
  GameObject::FindGlobal("Canvas")->Find("blocker")->SetActive(true);
  driver.Step();
  EXPECT_FALSE(driver.TypeText(fieldObj, "blocked"));
  EXPECT_EQ(field->text, "张三");
}

TEST(DriverClockTest, BusyHooksHoldTheGameClockAndLongWaitsGiveUp) {
  DriverOptions options;
  // Keeps the wait that never ends, further down, to a fraction of a real second.
  options.realTimeLimitSeconds = 0.3;
  HeadlessDriver driver(options);
  int busyFrames = 5;
  FrameHook transfer;
  transfer.isBusy = [&] { return busyFrames > 0; };
  // Runs once per frame, so the hook stays busy for five frames and then lets the clock go.
  transfer.beforeUpdate = [&] { --busyFrames; };
  int hook = FrameHooks::Add(transfer);
  long frames0 = Time::frameCount;
  EXPECT_TRUE(driver.Advance(1.0));
  EXPECT_NEAR(Time::time, 1.0, 1e-4);  // the held frames added no game time
  // One game second is 60 frames of 1/60 s, and the five held frames come on top.
  EXPECT_GE(Time::frameCount - frames0, 60 + 5);
  busyFrames = 1 << 30;  // a transfer that never ends
  EXPECT_FALSE(driver.Advance(1.0));
  EXPECT_TRUE(driver.gaveUp());
  EXPECT_NEAR(Time::time, 1.0, 1e-4);
  // The hook's lambdas refer to busyFrames on this stack frame, so it must be removed before the
  // test returns.
  FrameHooks::Remove(hook);
}

}  // namespace
}  // namespace engine::test
