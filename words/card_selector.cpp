/*
 * Picks a card by filtering out colour changes, finding the most common colour among what is left,
 * and drawing at random within that colour.
 */
#include "words/card_selector.h"

#include <algorithm>
#include <map>

#include "words/list_utils.h"

namespace Tools {

using ScenesScripts::Public::CardColorType;
using ScenesScripts::Public::CardType;
using ScenesScripts::Public::WordDataList;

int CardSelector::SelectCardIndex(const WordDataList& wordCards, const WordDataList& validCards) {
  WordDataList candidates;
  for (const auto& card : validCards)
    if (card->cardtype != CardType::COLOR_CHANGE) candidates.push_back(card);

  if (candidates.empty()) {
    const auto it = std::find_if(validCards.begin(), validCards.end(),
                                 [](const auto& card) { return card->cardtype == CardType::COLOR_CHANGE; });
    return it == validCards.end() ? -1 : static_cast<int>(it - validCards.begin());
  }

  std::map<CardColorType, int> colorCounts;
  for (const auto& card : wordCards) ++colorCounts[card->cardColorType];

  // Only a strictly higher count replaces the target, so on a tie the colour that comes first
  // among the candidates wins. Counts come from the whole hand, not just the playable cards.
  CardColorType target = candidates.front()->cardColorType;
  for (const auto& card : candidates)
    if (colorCounts[card->cardColorType] > colorCounts[target]) target = card->cardColorType;

  WordDataList ofTarget;
  for (const auto& card : candidates)
    if (card->cardColorType == target) ofTarget.push_back(card);
  const auto& chosen = ofTarget[ListUtils::Range(0, static_cast<int>(ofTarget.size()) - 1)];
  // Translates the choice back to a position in validCards, since the filtered lists number cards
  // differently: with a colour change at 0 and a red card at 1, the red card is 0 in ofTarget.
  return static_cast<int>(std::find(validCards.begin(), validCards.end(), chosen) - validCards.begin());
}

}  // namespace Tools
