#pragma once
// How a computer player chooses its card.
#include "words/word_data.h"

namespace Tools {

struct CardSelector {
  // An index into validCards (the playable cards of the hand, in hand order), or -1.
  // Colour-change cards are kept while anything else can be played; otherwise the
  // colour the hand holds most of is played.
  static int SelectCardIndex(const ScenesScripts::Public::WordDataList& wordCards,
                             const ScenesScripts::Public::WordDataList& validCards);
};

}  // namespace Tools
