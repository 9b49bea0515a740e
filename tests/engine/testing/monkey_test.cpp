/*
 * Lets the monkey play small scenes and checks what it reports: events per scene, the same course
 * for the same seed, and the reason when it stops early. RegisterScreens builds two scenes whose
 * buttons load each other and a third with no button. Play loads a scene, steps one frame and
 * hands over to RunMonkey. The scene callbacks capture nothing and reach the running test's state
 * through the global screens pointer, so SetUp must set it before a scene is played.
 */
#include "engine/testing/monkey.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/main_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/headless_driver.h"
#include "tests/engine/testing/test_scene.h"

namespace engine::test {
namespace {

using engine::testing::HeadlessDriver;
using engine::testing::MonkeyOptions;
using engine::testing::MonkeyResult;
using engine::testing::RunMonkey;

// Two screens that lead to each other, a field on the first; what the buttons of the
// first screen do besides is up to the test.
struct Screens {
  std::string typed;
  int taps = 0;
  // May be empty; the button's handler checks before calling it.
  std::function<void()> extra;
};
Screens* screens = nullptr;

void RegisterScreens() {
  SceneRegistry::Register("MonkeyA", [] {
    GameObject* canvas = MakeCanvas();
    auto* go = Box("toB", canvas, {300, 0}, {300, 150})->AddComponent<ClickButton>();
    go->onClick = [] { SceneManager::LoadScene("MonkeyB"); };
    auto* extra = Box("extra", canvas, {-300, 200}, {300, 150})->AddComponent<ClickButton>();
    extra->onClick = [] {
      ++screens->taps;
      if (screens->extra) screens->extra();
    };
    Box("field", canvas, {-300, -200}, {400, 120})->AddComponent<Field>();
  });
  SceneRegistry::Register("MonkeyB", [] {
    GameObject* canvas = MakeCanvas();
    auto* back = Box("back", canvas, {0, 0}, {300, 150})->AddComponent<ClickButton>();
    back->onClick = [] { SceneManager::LoadScene("MonkeyA"); };
  });
  // Holds a label and no button, which gives the "nothing to tap" case its scene.
  SceneRegistry::Register("Empty", [] { Box("title", MakeCanvas(), {0, 0}, {600, 100})->AddComponent<Label>(); });
}

class MonkeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screens = &state;
    RegisterScreens();
  }
  void TearDown() override { screens = nullptr; }
  // options is a copy, so the event count and the output can be filled in without touching the
  // caller's. The step lets the scene load before the first event.
  MonkeyResult Play(const std::string& scene, int events, MonkeyOptions options = {}) {
    SceneManager::LoadScene(scene);
    driver.Step();
    options.events = events;
    options.out = &out;
    return RunMonkey(driver, options);
  }
  Screens state;
  HeadlessDriver driver;
  std::ostringstream out;
};

TEST_F(MonkeyTest, PlaysTheEventsAcrossEveryReachableScene) {
  MonkeyOptions options;
  options.texts = {"13800138000"};
  MonkeyResult r = Play("MonkeyA", 400, options);
  ASSERT_TRUE(r.ok) << r.failure;
  EXPECT_EQ(r.events, 400);
  // "Empty" is registered too, but no button leads there, so it must not be listed.
  ASSERT_EQ(r.scenes.size(), 2u);
  EXPECT_GT(r.scenes["MonkeyA"], 0);
  EXPECT_GT(r.scenes["MonkeyB"], 0);
  // Each event is counted for one scene only, so the two counts add up to all 400.
  EXPECT_EQ(r.scenes["MonkeyA"] + r.scenes["MonkeyB"], 400);
  EXPECT_GT(state.taps, 0);
}

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameGame) {
  MonkeyOptions options;
  options.seed = 7;
  Play("MonkeyA", 150, options);
  const int taps = state.taps;
  const std::string scene = SceneManager::GetActiveSceneName();
  // Loading the scene again does not reset the counter, which belongs to the fixture. Without this
  // the second count would come on top of the first.
  state.taps = 0;
  Play("MonkeyA", 150, options);
  EXPECT_EQ(state.taps, taps);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), scene);
}

TEST_F(MonkeyTest, StopsWithTheReason) {
  struct Case {
    const char* name;
    const char* scene;
    std::function<void()> extra;
    std::function<bool()> overlay;
    const char* failure;
  };
  const Case cases[] = {
      {"a handler throws", "MonkeyA", [] { throw std::runtime_error("boom"); }, nullptr, "boom"},
      {"nothing to tap", "Empty", nullptr, nullptr, "scene Empty offered nothing to tap for 30 s"},
      {"overlay stuck", "MonkeyA", nullptr, [] { return true; },
       "the waiting overlay stayed up for more than 30 s with nothing in flight"},
      {"told to quit", "MonkeyA", [] { MainLoop::Quit(); }, nullptr, "the app was told to quit"},
  };
  for (const Case& c : cases) {
    // The rows share one fixture, so the handler is replaced each time. A null one clears it, or
    // the exception of the first row would come up again in the overlay row.
    state.extra = c.extra;
    MonkeyOptions options;
    options.waitingOverlayShown = c.overlay;
    MonkeyResult r = Play(c.scene, 2000, options);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_NE(r.failure.find(c.failure), std::string::npos) << c.name << ": " << r.failure;
    // Shows that the run broke off at the failure instead of playing all events and reporting it
    // at the end.
    EXPECT_LT(r.events, 2000) << c.name;
  }
}

}  // namespace
}  // namespace engine::test
