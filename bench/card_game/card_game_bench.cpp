// Whole card games with every seat played by the computer (the user's seat on automatic
// play) on the virtual table: games per second, and how much faster than the game's
// own clock they run (the goal is at least 200 times).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "games/card/rules/virtual_card_table.h"
#include "words/list_utils.h"

namespace {

using ScenesScripts::WordQuimbleScene::Rules::CardGameSettings;
using ScenesScripts::WordQuimbleScene::Rules::VirtualCardTable;

std::vector<ScenesScripts::PublicServer::ElementPtr> LevelWords(int count) {
  std::vector<ScenesScripts::PublicServer::ElementPtr> elements;
  for (int i = 0; i < count; ++i) {
    auto element = std::make_shared<ScenesScripts::PublicServer::Element>();
    element->elementEn = "word" + std::to_string(i);
    element->meaningZhEasy = "词" + std::to_string(i);
    element->partOfSpeech = "n.";
    elements.push_back(element);
  }
  return elements;
}

void BM_AutoplayGame(benchmark::State& state) {
  const auto words = LevelWords(static_cast<int>(state.range(0)));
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

}  // namespace

BENCHMARK_MAIN();
