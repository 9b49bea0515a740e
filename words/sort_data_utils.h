#pragma once
// Hand order of the card game: colour-change cards first, then by colour, card kind
// and word.
#include <map>

#include "words/word_data.h"

namespace Tools {

struct SortDataUtils {
  // Lower sorts first.
  static const std::map<ScenesScripts::Public::CardColorType, int> colorPriority;
  static const std::map<ScenesScripts::Public::CardType, int> cardTypePriority;

  static void SortCardsByColorTypeAndWord(ScenesScripts::Public::WordDataList& cards);
  // Strict-weak "x sorts before y".
  static bool Before(const ScenesScripts::Public::WordData& x, const ScenesScripts::Public::WordData& y);
};

}  // namespace Tools
