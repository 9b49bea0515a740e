/*
 * Sorts a hand of cards in place. Before compares two cards step by step, each step deciding only
 * when the earlier ones tie, and reads the rank of a colour or kind from the two tables. The sort
 * is stable, so cards that tie on everything keep their current order.
 */
#include "words/sort_data_utils.h"

#include <algorithm>

namespace Tools {

using ScenesScripts::Public::CardColorType;
using ScenesScripts::Public::CardType;
using ScenesScripts::Public::WordData;
using ScenesScripts::Public::WordDataList;

const std::map<CardColorType, int> SortDataUtils::colorPriority = {
    {CardColorType::RedType, 0},
    {CardColorType::YellowType, 1},
    {CardColorType::BlueType, 2},
    {CardColorType::GreenType, 3},
};

const std::map<CardType, int> SortDataUtils::cardTypePriority = {
    {CardType::COLOR_CHANGE, 0}, {CardType::QUESTION, 1}, {CardType::PLUS2, 2},         {CardType::STOP, 3},
    {CardType::REVERSE, 4},      {CardType::NORMAL_WORD, 5}, {CardType::SENTENCE_CARD, 6},
};

namespace {

// Kinds and colours outside the tables (never in a hand) sort after the listed ones.
template <class Key>
int PriorityOf(const std::map<Key, int>& table, Key key) {
  const auto it = table.find(key);
  // The table size is one past the highest rank, 4 for colours and 7 for kinds, as long as ranks
  // run from 0 without gaps.
  return it == table.end() ? static_cast<int>(table.size()) : it->second;
}

}  // namespace

bool SortDataUtils::Before(const WordData& x, const WordData& y) {
  const bool xChange = x.cardtype == CardType::COLOR_CHANGE;
  const bool yChange = y.cardtype == CardType::COLOR_CHANGE;
  // Two colour-change cards are equal here whatever colour they have taken; returning true for
  // both orders would break the ordering std::stable_sort needs.
  if (xChange || yChange) return xChange && !yChange;
  const int xColor = PriorityOf(colorPriority, x.cardColorType);
  const int yColor = PriorityOf(colorPriority, y.cardColorType);
  // Colour outweighs kind: a red NORMAL_WORD comes before a yellow PLUS2, although PLUS2 has the
  // lower kind rank.
  if (xColor != yColor) return xColor < yColor;
  const int xKind = PriorityOf(cardTypePriority, x.cardtype);
  const int yKind = PriorityOf(cardTypePriority, y.cardtype);
  if (xKind != yKind) return xKind < yKind;
  return x.word < y.word;  // bytes of UTF-8, i.e. code-point order
}

void SortDataUtils::SortCardsByColorTypeAndWord(WordDataList& cards) {
  // Entries are dereferenced unchecked, so the list must hold no null card.
  std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return Before(*a, *b); });
}

}  // namespace Tools
