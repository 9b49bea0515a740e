#pragma once
// The computer players' choice of card: the first hand card with the highest pair score
// against the centre row about three times in four, otherwise any card.
#include <random>
#include <vector>

#include "games/fishing/word_fishing_data.h"

namespace ScenesScripts::WordFishingScene::Utils {

struct WordFishingPlayCardUtils {
  static constexpr double BestCardChance = 0.75;
  // The game's own generator for this choice, seeded once from the device.
  static std::mt19937& random();
  static int GetPlayCardIndex(const std::vector<Data::WordFishingData>& handWordFishingDataList,
                              const std::vector<Data::WordFishingData>& centerWordFishingDataList);
};

}  // namespace ScenesScripts::WordFishingScene::Utils
