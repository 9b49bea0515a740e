#pragma once
// Whether the card just laid (the last of the centre row) fishes an earlier card.
#include <vector>

#include "games/fishing/word_fishing_data.h"

namespace ScenesScripts::WordFishingScene::Utils {

struct WordFishingMatchedResult {
  bool matched = false;
  int score = 0;
  int index = -1;      // the paired earlier card
  int lastIndex = -1;  // the card just laid
  Data::WordFishingData matchedData;
  Data::WordFishingData lastData;
};

struct WordFishingMatchedUtils {
  // Only the last card is compared, with every earlier card; among the pairs of the
  // highest score one is chosen at random. Fewer than two cards never pair.
  static WordFishingMatchedResult IsMatchedLastData(const std::vector<Data::WordFishingData>& wordDataPileList);
};

}  // namespace ScenesScripts::WordFishingScene::Utils
