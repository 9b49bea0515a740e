// The sentence ball game as played: the real scene with a whole batch of balls on the
// table. One 50 Hz physics step with every ball in play (they are thrown up again off
// the clock before they settle and sleep), and one frame drawn by the headless software
// renderer while the balls fall, at the phone's size and at the reference size.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/dirty.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/testing/headless_driver.h"
#include "games/sentence_ball/all_word_balls_controller.h"
#include "games/sentence_ball/sentence_ball_scene.h"
#include "games/sentence_ball/word_ball_script.h"

namespace {

using ItemScripts::SentenceBall::WordBallScript;
using ScenesScripts::SentenceBallScene::Controllers::AllWordBallsController;

// Opens the scene and waits until the first batch's balls are on the table.
std::vector<WordBallScript*> OpenWithBalls(engine::testing::HeadlessDriver& driver) {
  engine::Random::Seed(5);
  ScenesScripts::SentenceBallScene::RegisterSentenceBallScene();
  engine::SceneManager::LoadScene("SentenceBallScene");
  driver.RunUntil([] { return AllWordBallsController::Instance && !AllWordBallsController::Instance->ActiveBalls().empty(); },
                  5);
  return AllWordBallsController::Instance ? AllWordBallsController::Instance->ActiveBalls()
                                          : std::vector<WordBallScript*>{};
}

// Puts every ball back high in the frame, moving, as just dropped.
void Throw(const std::vector<WordBallScript*>& balls) {
  const engine::Rect frame = AllWordBallsController::Instance->FrameBounds();
  for (WordBallScript* ball : balls) {
    const float r = ball->radius();
    ball->wordBallRigidbody2D->SetPosition(
        {frame.xMin() + r + engine::Random::Value() * (frame.width - 2 * r), frame.yMax() - r - engine::Random::Value()});
    ball->wordBallRigidbody2D->SetVelocity({engine::Random::Value() * 6 - 3, -engine::Random::Value() * 3});
  }
}

void BM_PhysicsStepWithABatchOfBalls(benchmark::State& state) {
  engine::testing::HeadlessDriver driver;
  const auto balls = OpenWithBalls(driver);
  int step = 0;
  for (auto _ : state) {
    if (++step % 60 == 0) {
      state.PauseTiming();
      Throw(balls);
      state.ResumeTiming();
    }
    engine::Physics2D::Simulate(0.02f);
  }
  state.counters["balls"] = static_cast<double>(balls.size());
}
BENCHMARK(BM_PhysicsStepWithABatchOfBalls)->Unit(benchmark::kMicrosecond);

void BM_DrawnFrameWhileBallsFall(benchmark::State& state) {
  engine::testing::HeadlessDriver driver(
      {.width = static_cast<int>(state.range(0)), .height = static_cast<int>(state.range(1)), .drawFrames = true});
  const auto balls = OpenWithBalls(driver);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 90 == 0) {
      state.PauseTiming();
      Throw(balls);
      state.ResumeTiming();
    }
    engine::MarkDirty();
    driver.Step();
  }
  state.counters["balls"] = static_cast<double>(balls.size());
}
BENCHMARK(BM_DrawnFrameWhileBallsFall)->Args({1266, 585})->Args({2532, 1170})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
