// Whole word-pair games on the rules alone: the deal, then a visible pair cleared each
// turn with the turn-up and the rearrangement, until the board is empty.
#include <benchmark/benchmark.h>

#include <string>

#include "games/pairs/data/collision_deck.h"
#include "words/list_utils.h"

namespace {

using namespace ScenesScripts::WordClisionGameScene::Data;

std::vector<ScenesScripts::PublicServer::ElementPtr> LevelWords(int n) {
  std::vector<ScenesScripts::PublicServer::ElementPtr> elements;
  for (int i = 0; i < n; ++i) {
    auto element = std::make_shared<ScenesScripts::PublicServer::Element>();
    element->elementEn = "word" + std::to_string(i);
    element->meaningZhEasy = "意思" + std::to_string(i);
    elements.push_back(element);
  }
  return elements;
}

// Clears the first visible pair; false when none is in view.
bool ClearFirstPair(ClisionBoard& board) {
  const auto tops = board.TopCards();
  for (std::size_t i = 0; i < tops.size(); ++i)
    for (std::size_t j = i + 1; j < tops.size(); ++j)
      if (board.At(tops[i])->isCanMatch(*board.At(tops[j]))) {
        board.Clear(tops[i]);
        board.Clear(tops[j]);
        return true;
      }
  return false;
}

void BM_PairsWholeGame(benchmark::State& state) {
  const auto words = LevelWords(static_cast<int>(state.range(0)));
  Tools::ListUtils::random.seed(1);
  std::int64_t pairs = 0;
  for (auto _ : state) {
    std::string error;
    auto board = CollisionDeck::LoadAllData(words, error);
    board->SwapNonMatchingFirstElements();
    board->SetFirstNonEmptyCardFaceUpPerColumn();
    while (ClearFirstPair(*board)) {
      ++pairs;
      if (board->IsAllElementsEmpty()) break;
      if (!board->TurnUpAfterClear()) board->Rearrange();
    }
    benchmark::DoNotOptimize(board->IsAllElementsEmpty());
  }
  state.counters["pairs/s"] = benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PairsWholeGame)->Arg(3)->Arg(12);

}  // namespace

BENCHMARK_MAIN();
