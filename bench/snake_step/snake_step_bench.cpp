// The snake game's frame costs with a 60-part snake on the offline default level: one
// game step (steering, motion, physics with the head's triggers, follow camera, layout,
// no drawing), and one frame drawn by the headless software renderer. The snake runs a
// square lap so it never leaves the field; its contacts are off so nothing pauses it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/testing/headless_driver.h"
#include "games/snake/snake_create_controller.h"
#include "games/snake/snake_move_controller.h"
#include "games/snake/snake_trigger_controller.h"
#include "games/snake/word_snake_scene.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "tests/client/client_test_support.h"
#include "words/list_utils.h"

namespace {

using ScenesScripts::WordSnakeScene::Controllers::SnakeCreateController;
using ScenesScripts::WordSnakeScene::Controllers::SnakeMoveController;
using ScenesScripts::WordSnakeScene::Controllers::SnakeTriggerController;

constexpr int kSnakeLength = 60;
constexpr float kStep = 10.f / 300;  // the fast speed: every frame makes one step

// Opens the game and grows the snake to kSnakeLength parts, unfolded.
void OpenGame(engine::testing::HeadlessDriver& driver) {
  engine::Resources::SetRoot(WORDTRAIL_SOURCE_DIR);
  ToolsProject::SceneData::Reset();
  Tools::ListUtils::random.seed(1);
  ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::WordSnakeIsShowInstrumentKey, true);
  ToolsPrefs::PrefsUtils::SetPreference<int>(ToolsPrefs::PrefsKey::WordSnakeSpeedKey, 3);
  ScenesScripts::WordSnakeScene::RegisterWordSnakeScene();
  engine::SceneManager::LoadScene("WordSnakeScene");
  driver.Step();
  driver.Step();
  SnakeCreateController::Instance->nowLength = kSnakeLength;
  SnakeCreateController::Instance->CreateSnakes();
  SnakeMoveController::Instance->StartMove();
  SnakeTriggerController::Instance->SetAllSnakeTriggerNone();
}

// One frame of a square lap, 20 steps a side.
class Lap {
 public:
  void Frame(engine::testing::HeadlessDriver& driver) {
    static constexpr ScenesScripts::WordSnakeScene::Data::SnakePoint sides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    SnakeMoveController::Instance->direction = sides[(frame_ / 20) % 4];
    driver.Step(kStep);
    ++frame_;
  }

 private:
  long frame_ = 0;
};

void Run(benchmark::State& state, bool draw) {
  client_test::DataFolder data;
  engine::testing::DriverOptions options;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  options.fixedDt = kStep;
  options.drawFrames = draw;
  engine::testing::HeadlessDriver driver(options);
  OpenGame(driver);
  Lap lap;
  for (int i = 0; i < 2 * kSnakeLength; ++i) lap.Frame(driver);  // unfolded, caches warm
  if (SnakeMoveController::Instance->body().Length() != kSnakeLength) {
    state.SkipWithError(("snake of " + std::to_string(SnakeMoveController::Instance->body().Length()) + " parts, scene " + engine::SceneManager::GetActiveSceneName()).c_str());
    return;
  }
  for (auto _ : state) lap.Frame(driver);
  state.counters["parts"] = SnakeMoveController::Instance->body().Length();
}

void BM_SnakeGameStep(benchmark::State& state) { Run(state, false); }
void BM_SnakeDrawnFrame(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_SnakeGameStep)->Args({1266, 585})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnakeDrawnFrame)->Args({1266, 585})->Args({2532, 1170})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
