/*
 * Checks how coroutines wait, nest, end and report when they are next due. Routines append tagged
 * strings to a log vector, and the tests step frames to see which entries have arrived. A routine
 * runs inside StartCoroutine up to its first wait and continues during later frames as long as its
 * host stays active. Guard's live count shows whether a routine's locals have been released.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine::test {
namespace {

class Host : public Component {};

// Counts live instances, to see that a stopped routine's locals are destroyed.
struct Guard {
  static inline int alive = 0;
  Guard() { ++alive; }
  ~Guard() { --alive; }
};

// The tag is copied into the coroutine's frame and survives the waits, but log is a raw pointer,
// so the vector must outlive the routine.
Routine WaitThenMark(double seconds, std::vector<std::string>* log, std::string tag) {
  Guard g;
  log->push_back(tag + ":start");
  co_await WaitForSeconds(seconds);
  log->push_back(tag + ":end");
}

class RoutineTest : public EngineTest {
 protected:
  Host* NewHost() { return GameObject::Create("host")->AddComponent<Host>(); }
  std::vector<std::string> log;
};

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroAndRealtimeWaitDoesNot) {
  Host* h = NewHost();
  h->StartCoroutine(WaitThenMark(1.0, &log, "scaled"));
  h->StartCoroutine([](std::vector<std::string>* l) -> Routine {
    co_await WaitForSecondsRealtime(1.0);
    l->push_back("real:end");
  }(&log));
  Frames(30);  // 0.5 s
  Time::timeScale = 0;
  Frames(120);  // 2 s of real time, no game time
  EXPECT_EQ((std::vector<std::string>{"scaled:start", "real:end"}), log);
  EXPECT_NEAR(Time::time, 0.5, 1e-4);
  Time::timeScale = 1;
  // Half a second, or 30 frames, of the scaled wait is left. Checking after 29 and again after 31
  // keeps the test independent of rounding at exactly 30.
  Frames(29);
  EXPECT_EQ(log.size(), 2u);
  Frames(2);
  EXPECT_EQ(log.back(), "scaled:end");
}

TEST_F(RoutineTest, HostDestructionOrDeactivationEndsRoutinesWithoutRunningTheRest) {
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroy" : "deactivate");
    log.clear();
    Host* h = NewHost();
    Coroutine c = h->StartCoroutine(WaitThenMark(0.1, &log, "r"));
    // No frame has run yet, so a count of 1 shows that the body was entered during StartCoroutine.
    EXPECT_EQ(Guard::alive, 1);
    Frame();
    if (destroy)
      Destroy(h->gameObject());
    else
      h->gameObject()->SetActive(false);
    // Read before the next frame: the routine counts as ended at once in both cases, even though a
    // destroyed object lingers until the end of the frame.
    EXPECT_FALSE(c.IsRunning());
    Frames(30);
    EXPECT_EQ((std::vector<std::string>{"r:start"}), log);
    EXPECT_EQ(Guard::alive, 0);  // the frame (and its locals) are gone
    if (!destroy) {
      h->gameObject()->SetActive(true);  // reactivation does not revive it
      Frames(30);
      EXPECT_EQ(log.size(), 1u);
    }
  }
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnHostStopsAtItsNextWait) {
  Host* h = NewHost();
  h->StartCoroutine([](Host* host, std::vector<std::string>* l) -> Routine {
    co_await NextFrame();
    Destroy(host->gameObject());
    l->push_back("after destroy");  // still runs: the routine has not yielded yet
    co_await NextFrame();
    l->push_back("never");
  }(h, &log));
  Frames(5);
  EXPECT_EQ((std::vector<std::string>{"after destroy"}), log);
}

TEST_F(RoutineTest, NestedRoutinesHandlesSignalsAndPredicates) {
  Host* h = NewHost();
  bool flag = false;
  RoutineSignal signal;
  Coroutine inner = h->StartCoroutine(WaitThenMark(0.5, &log, "inner"));
  h->StartCoroutine([](Coroutine other, bool* f, RoutineSignal sig, std::vector<std::string>* l) -> Routine {
    co_await WaitThenMark(0.25, l, "nested");  // runs inline
    l->push_back("after nested");
    co_await other;
    l->push_back("after inner");
    co_await WaitUntil([f] { return *f; });
    l->push_back("after flag");
    co_await sig;
    l->push_back("after signal");
  }(inner, &flag, signal, &log));
  EXPECT_EQ((std::vector<std::string>{"inner:start", "nested:start"}), log);
  // 20 frames are about 0.33 s: past the nested wait of 0.25 s but short of inner's 0.5 s. The
  // next 12 bring the total to 32 frames, about 0.53 s, and finish inner.
  Frames(20);
  EXPECT_EQ(log.back(), "after nested");
  Frames(12);
  EXPECT_EQ(log.back(), "after inner");
  Frames(5);
  EXPECT_EQ(log.back(), "after inner");
  flag = true;
  Frame();
  EXPECT_EQ(log.back(), "after flag");
  // The flag wait is over, and further frames alone must not move the routine past the signal.
  Frames(3);
  EXPECT_EQ(log.back(), "after flag");
  EXPECT_LT(Routines::SecondsUntilNextDue(), 0);  // only a signal is pending: the loop may sleep
  // The routine holds its own copy of the signal, yet firing this one wakes it, so copies share
  // their state.
  signal.Fire();
  Frame();
  EXPECT_EQ(log.back(), "after signal");
  EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineTest, StopCoroutineAndExceptionsEndOnlyThatRoutine) {
  Host* h = NewHost();
  Coroutine a = h->StartCoroutine(WaitThenMark(0.1, &log, "a"));
  h->StartCoroutine(WaitThenMark(0.1, &log, "b"));
  h->StartCoroutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }());
  h->StopCoroutine(a);
  // Ten frames are about 0.17 s, enough for b's wait of 0.1 s to finish after a was stopped and
  // the third routine threw.
  EXPECT_NO_THROW(Frames(10));
  EXPECT_EQ((std::vector<std::string>{"a:start", "b:start", "b:end"}), log);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("routine failed"), std::string::npos);
}

TEST_F(RoutineTest, NextDueTimeFollowsTheEarliestWait) {
  Host* h = NewHost();
  h->StartCoroutine(WaitThenMark(2.0, &log, "slow"));
  h->StartCoroutine(WaitThenMark(0.5, &log, "fast"));
  EXPECT_NEAR(Routines::SecondsUntilNextDue(), 0.5, 1e-6);
  Time::timeScale = 0.5f;
  // The result is in real seconds: 0.5 s of game time takes 1 s at half speed.
  EXPECT_NEAR(Routines::SecondsUntilNextDue(), 1.0, 1e-6);
  Time::timeScale = 0;
  EXPECT_LT(Routines::SecondsUntilNextDue(), 0);  // frozen: nothing will come due
}

TEST_F(RoutineTest, InactiveHostCannotStartRoutines) {
  Host* h = NewHost();
  h->gameObject()->SetActive(false);
  Coroutine c = h->StartCoroutine(WaitThenMark(0.1, &log, "x"));
  EXPECT_FALSE(c.IsRunning());
  // The body did not even reach its first line; the refusal shows as a handle that is not running
  // and one logged error.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace engine::test
