// Whole card games with every seat played by the computer (the user's seat on automatic
// play) on the virtual table: games per second, and how much faster than the game's
// own clock they run (the goal is at least 200 times). Then the table scene itself in
// the middle of a game, drawn by the software renderer at 1266 x 585: the cost of a
// frame with the turning direction ring and a running countdown (the goal is at most
// 4 ms), and of a full redraw.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/render_system.h"
#include "games/card/rules/virtual_card_table.h"
#include "games/card/scene/main_game_manager.h"
#include "games/card/scene/play_card_manager.h"
#include "games/card/scene/table_marks_controllers.h"
#include "games/card/scene/word_quimble_scene.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/persistent_objects.h"
#include "tests/games/card/card_test_table.h"
#include "words/list_utils.h"

namespace {

using ScenesScripts::WordQuimbleScene::Rules::CardGameSettings;
using ScenesScripts::WordQuimbleScene::Rules::VirtualCardTable;

void BM_AutoplayGame(benchmark::State& state) {
  const auto words = card_test::Words(static_cast<int>(state.range(0)));
  CardGameSettings settings;
  settings.isAutoPlay = true;
  Tools::ListUtils::random.seed(42);
  double gameSeconds = 0;
  long turns = 0;
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    VirtualCardTable table(settings);
    table.Start(words);
    if (!table.RunToEnd()) state.SkipWithError("a game did not end");
    gameSeconds += table.now;
    turns += table.engine.turnCount;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["speedup"] = wall > 0 ? gameSeconds / wall : 0;
  state.counters["game_s/game"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["turns/game"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutoplayGame)->Arg(20)->Arg(5)->Unit(benchmark::kMillisecond);

// The table scene on the offline level, every seat on automatic play, some turns in.
struct MidGameTable {
  MidGameTable() {
    engine::Log::SetStderrEnabled(false);
    Tools::ListUtils::random.seed(42);
    ToolsProject::SceneData::Reset();
    ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::WordQuimbleIsShowInstrumentKey, true);
    ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::IsAutoPlayKey, true);
    ScenesScripts::Public::EnsurePersistentObjects();
    ScenesScripts::WordQuimbleScene::RegisterWordQuimbleScene();
    engine::SceneManager::LoadScene("WordQuimbleScene");
    driver.Step();
    driver.Step();
    // No service here: the players are the offline defaults.
    ScenesScripts::WordQuimbleScene::Manager::MainGameManager::Instance->LoadDataStartGame({});
    driver.RunUntil([] {
      auto* table = ScenesScripts::WordQuimbleScene::Manager::PlayCardManager::Instance;
      return table && table->turnEngine() && table->turnEngine()->turnCount >= 12;
    }, 600);
  }
  static engine::testing::DriverOptions Options() {
    engine::testing::DriverOptions options;
    options.width = 1266;
    options.height = 585;
    options.fixedDt = 0.05f;  // reaching the middle of a game quickly; frames are drawn only when measured
    return options;
  }
  engine::testing::HeadlessDriver driver{Options()};
};

// Arg 1: the direction ring held still, to see its share.
void BM_TableFrameMidGame(benchmark::State& state) {
  MidGameTable table;
  const int turns = ScenesScripts::WordQuimbleScene::Manager::PlayCardManager::Instance->turnEngine()->turnCount;
  if (state.range(0) == 1) ScenesScripts::WordQuimbleScene::Controllers::ReverseDeckController::Instance->isRotating = false;
  state.SetLabel(state.range(0) == 1 ? "ring still" : "ring turning");
  engine::MainLoop::SetDrawingEnabled(true);
  for (auto _ : state) engine::MainLoop::RunFrame(1.f / 60);
  state.counters["turns_in"] = turns;
}
BENCHMARK(BM_TableFrameMidGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TableFullRedraw(benchmark::State& state) {
  MidGameTable table;
  engine::MainLoop::SetDrawingEnabled(true);
  engine::MainLoop::RunFrame(1.f / 60);
  for (auto _ : state) engine::RenderSystem::DrawFrame();
  state.counters["draws"] = engine::RenderSystem::renderer()->frameStats().draws;
}
BENCHMARK(BM_TableFullRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
