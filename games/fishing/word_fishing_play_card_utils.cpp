/*
 * Picks the hand index a computer player plays: every hand card gets the score of its best pair in
 * the centre row, then one draw decides between the top card and a random one.
 */
#include "games/fishing/word_fishing_play_card_utils.h"

namespace ScenesScripts::WordFishingScene::Utils {

std::mt19937& WordFishingPlayCardUtils::random() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

int WordFishingPlayCardUtils::GetPlayCardIndex(const std::vector<Data::WordFishingData>& hand,
                                               const std::vector<Data::WordFishingData>& center) {
  const int n = static_cast<int>(hand.size());
  // An empty hand also gives 0, so the result is a valid index only when hand has cards.
  if (n == 0) return 0;
  std::uniform_int_distribution<int> anyCard(0, n - 1);
  if (center.empty()) return anyCard(random());
  int best = 0, bestScore = 0;
  for (int k = 0; k < n; ++k) {
    int score = 0;
    for (const auto& card : center) {
      const Data::WordFishingMatch match = hand[k].isMatched(card);
      if (match.matched && match.score > score) score = match.score;
    }
    // Strictly greater, so the leftmost of equal cards stays; if nothing pairs, best remains 0.
    if (score > bestScore) {
      bestScore = score;
      best = k;
    }
  }
  std::uniform_real_distribution<double> chance(0, 1);
  if (chance(random()) <= BestCardChance) return best;
  return anyCard(random());
}

}  // namespace ScenesScripts::WordFishingScene::Utils
