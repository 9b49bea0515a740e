/*
 * Checks when the main loop draws, sleeps or polls, how many fixed steps it takes, and that hooks
 * and components can be removed without disturbing the rest. The fixture tests step the loop by
 * hand, a sixtieth of a second per frame, and count renders through a hook. The real-clock tests
 * start and shut down the engine themselves and call Run, which returns the code that a coroutine
 * passes to Quit.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/dirty.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine::test {
namespace {

class Ticker : public Component {
 public:
  int fixed = 0;
  float lastFixedDelta = 0;
  void FixedUpdate() override {
    ++fixed;
    // Read inside the callback, where deltaTime holds the fixed step and not the length of the
    // frame.
    lastFixedDelta = Time::deltaTime;
  }
};

class MainLoopTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RenderHooks hooks;
    hooks.render = [this] { ++renders; };
    SetRenderHooks(hooks);
  }
  void TearDown() override {
    // The render hook captures this fixture, so it must be gone before the fixture is destroyed.
    SetRenderHooks({});
    EngineTest::TearDown();
  }
  int renders = 0;
};

TEST_F(MainLoopTest, StaticFramesAreNeitherDrawnNorBusyAndSleepUntilTheNextWait) {
  auto* host = GameObject::Create("host")->AddComponent<Ticker>();
  Frames(2);
  // The new object may cause drawing in its first frames, so counting starts after them.
  int drawn = renders;
  Frames(10);
  EXPECT_EQ(renders, drawn);  // nothing changed: no redraw
  EXPECT_TRUE(MainLoop::LastFrameIdle());
  EXPECT_LT(MainLoop::IdleWaitSeconds(), 0);  // nothing due: sleep until an event

  // The lambda captures nothing and takes the Transform as a parameter. Parameters are copied into
  // the coroutine's frame, while captures would die with the temporary lambda before the wait is
  // over.
  host->StartCoroutine([](Transform* t) -> Routine {
    co_await WaitForSeconds(2);
    t->SetLocalPosition({1, 0, 0});
  }(host->transform()));
  Frame();
  EXPECT_TRUE(MainLoop::LastFrameIdle());
  // After one frame of 1/60 s, about 1.983 s of the 2 s wait are left to sleep.
  EXPECT_NEAR(MainLoop::IdleWaitSeconds(), 2 - 1.0 / 60, 1e-3);
  // 120 frames of 1/60 s make up 2 s, so the move falls within this stretch.
  Frames(120);
  EXPECT_EQ(renders, drawn + 1);  // the move redrew exactly once

  MarkDirty();
  Frame();
  EXPECT_FALSE(MainLoop::LastFrameIdle());
  bool busy = true;
  FrameHook transfer;
  transfer.isBusy = [&] { return busy; };
  int id = FrameHooks::Add(transfer);
  Frame();
  EXPECT_FALSE(MainLoop::LastFrameIdle());  // a transfer in flight keeps the loop polling
  busy = false;
  Frame();
  EXPECT_TRUE(MainLoop::LastFrameIdle());
  // The hook refers to the local busy flag, so it may not outlive the test.
  FrameHooks::Remove(id);
}

TEST_F(MainLoopTest, HooksRemovedMidWalkNeitherSkipNorRunOthers) {
  std::vector<std::string> order;
  // Captured by reference because the ids exist only once Add has returned, after the hooks were
  // built.
  int selfRemoving = 0, next = 0, removesLater = 0, later = 0;
  FrameHook a;
  a.afterUpdate = [&] {
    order.push_back("a");
    FrameHooks::Remove(selfRemoving);
  };
  FrameHook b;
  b.afterUpdate = [&] { order.push_back("b"); };
  FrameHook c;
  c.afterUpdate = [&] {
    order.push_back("c");
    FrameHooks::Remove(later);
  };
  FrameHook d;
  d.afterUpdate = [&] { order.push_back("d"); };
  selfRemoving = FrameHooks::Add(a);
  next = FrameHooks::Add(b);
  removesLater = FrameHooks::Add(c);
  later = FrameHooks::Add(d);
  Frame();
  Frame();
  // In the first frame a removes itself without b being skipped, and c removes d before its turn.
  // The second frame runs only b and c.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "b", "c"}));
  for (int id : {next, removesLater}) FrameHooks::Remove(id);
}

TEST_F(MainLoopTest, FixedStepsRunAtFiftyHertzOfScaledTime) {
  auto* t = GameObject::Create("t")->AddComponent<Ticker>();
  double hookSteps = 0;
  FrameHook physics;
  physics.fixedUpdate = [&](double step) { hookSteps += step; };
  int id = FrameHooks::Add(physics);
  Frames(60);
  // 60 frames of 1/60 s are one second, which holds 50 steps of 0.02 s.
  EXPECT_EQ(t->fixed, 50);
  EXPECT_NEAR(hookSteps, 1.0, 1e-6);
  EXPECT_FLOAT_EQ(t->lastFixedDelta, 0.02f);
  Time::timeScale = 0;
  Frames(60);
  EXPECT_EQ(t->fixed, 50);  // a paused game is a frozen world
  // At double speed 30 frames, half a second, count as one scaled second: 50 more steps, 100 in
  // total.
  Time::timeScale = 2;
  Frames(30);
  EXPECT_EQ(t->fixed, 100);
  FrameHooks::Remove(id);
}

TEST_F(MainLoopTest, DestroyingOneComponentKeepsTheObjectAndItsOnlyTransform) {
  GameObject* obj = GameObject::Create("obj");
  auto* t = obj->AddComponent<Ticker>();
  Ref<Ticker> ref = t;
  Destroy(t);
  EXPECT_EQ(obj->GetComponent<Ticker>(), nullptr);  // gone for queries at once
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(obj->components().size(), 1u);  // only the Transform is left
  Destroy(static_cast<Component*>(obj->transform()));
  Frame();
  EXPECT_NE(obj->transform(), nullptr);
  EXPECT_EQ(obj->AddComponent<Transform>(), obj->transform());  // no second one
  EXPECT_EQ(obj->components().size(), 1u);
  // The two refused requests, destroying the Transform and adding a second one, log one error
  // each.
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Ends the loop with code 3 after a wait of known length, so the loop can tell when to wake and
// sleep until then.
class Quitter : public Component {
 public:
  void Start() override { StartCoroutine(QuitLater()); }
  Routine QuitLater() {
    co_await WaitForSecondsRealtime(0.3);
    MainLoop::Quit(3);
  }
};

// A routine waiting on a condition only the clock makes true: the loop polls it at the
// frame cap and draws nothing, instead of spinning through frames.
class Poller : public Component {
 public:
  void Start() override { StartCoroutine(QuitWhenDue()); }
  Routine QuitWhenDue() {
    const Uint64 due = SDL_GetTicks64() + 300;
    // Unlike a timed wait, a condition gives the loop no due time, so it has to be asked again
    // frame after frame.
    co_await WaitUntil([due] { return SDL_GetTicks64() >= due; });
    MainLoop::Quit(4);
  }
};

TEST(RealClockLoopTest, APendingConditionIsPolledAtTheFrameCapWithoutDrawing) {
  EngineOptions options;
  options.headless = true;
  ASSERT_TRUE(MainLoop::Init(options));
  int renders = 0;
  RenderHooks hooks;
  hooks.render = [&] { ++renders; };
  SetRenderHooks(hooks);
  GameObject::Create("poller")->AddComponent<Poller>();
  int frames = 0;
  FrameHook counter;
  counter.afterUpdate = [&] { ++frames; };
  int id = FrameHooks::Add(counter);
  EXPECT_EQ(MainLoop::Run(), 4);
  // 0.3 s at the 60 Hz cap is about 18 polls; a spinning loop runs thousands of frames.
  EXPECT_LT(frames, 40) << frames;
  EXPECT_LE(renders, 2) << "only the first frames change anything";
  // Both hooks refer to locals of this test, so they are taken out before it returns.
  FrameHooks::Remove(id);
  SetRenderHooks({});
  MainLoop::Shutdown();
}

TEST(RealClockLoopTest, AStaticScreenSleepsUntilTheNextDueRoutine) {
  EngineOptions options;
  options.headless = true;
  ASSERT_TRUE(MainLoop::Init(options));
  GameObject::Create("quitter")->AddComponent<Quitter>();
  int frames = 0;
  FrameHook counter;
  counter.afterUpdate = [&] { ++frames; };
  int id = FrameHooks::Add(counter);
  EXPECT_EQ(MainLoop::Run(), 3);
  // At 60 frames a second this would be about 18 frames; sleeping, only a handful.
  EXPECT_LT(frames, 8) << frames;
  // Although few frames ran, the engine clock must have moved on by the whole time slept; the
  // small margin allows for rounding.
  EXPECT_GE(Time::unscaledTime, 0.3 - 1e-6);
  FrameHooks::Remove(id);
  MainLoop::Shutdown();
}

}  // namespace
}  // namespace engine::test
