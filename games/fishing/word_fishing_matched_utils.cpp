/*
 * Looks for the best partner of the newest card in one pass over the row, collecting the indices
 * that share the highest score, and then draws one of them.
 */
#include "games/fishing/word_fishing_matched_utils.h"

#include "words/list_utils.h"

namespace ScenesScripts::WordFishingScene::Utils {

WordFishingMatchedResult WordFishingMatchedUtils::IsMatchedLastData(
    const std::vector<Data::WordFishingData>& wordDataPileList) {
  const int n = static_cast<int>(wordDataPileList.size());
  if (n < 2) return {};
  const Data::WordFishingData& last = wordDataPileList.back();
  std::vector<int> candidates;
  int best = 0;
  for (int k = 0; k < n - 1; ++k) {
    const Data::WordFishingMatch match = last.isMatched(wordDataPileList[k]);
    if (!match.matched) continue;
    // Pair scores of 4, 6, 4, 6 turn the list into {0}, {1}, {1}, {1, 3}. The test for an empty
    // list lets a pair worth 0 count too.
    if (candidates.empty() || match.score > best) {
      candidates = {k};
      best = match.score;
    } else if (match.score == best) {
      candidates.push_back(k);
    }
  }
  if (candidates.empty()) return {};
  const int chosen = candidates[Tools::ListUtils::Range(0, static_cast<int>(candidates.size()) - 1)];
  return {true, best, chosen, n - 1, wordDataPileList[chosen], last};
}

}  // namespace ScenesScripts::WordFishingScene::Utils
