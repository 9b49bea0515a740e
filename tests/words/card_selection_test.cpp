/*
 * Checks how a card is chosen from the playable ones and how a hand is put in order.
 * SelectCardIndex counts colours over the whole hand, picks a target colour among the valid cards
 * and returns a position in the valid list, not in the hand. Sorting works in place on the same
 * card objects, so the expected lists compare pointers and even cards that look alike cannot be
 * swapped unnoticed. Choosing among several cards of the target colour draws on the shared
 * ListUtils::random.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/words/test_cards.h"
#include "words/card_selector.h"
#include "words/list_utils.h"
#include "words/sort_data_utils.h"

namespace {

using ScenesScripts::Public::CardColorType;
using ScenesScripts::Public::CardType;
using ScenesScripts::Public::WordDataList;
using Tools::CardSelector;
using Tools::SortDataUtils;
using words_test::Card;

constexpr auto Red = CardColorType::RedType;
constexpr auto Yellow = CardColorType::YellowType;
constexpr auto Blue = CardColorType::BlueType;
constexpr auto Green = CardColorType::GreenType;

TEST(CardSelector, PlaysTheColourTheHandHoldsMostOf) {
  const auto blue1 = Card(Blue), blue2 = Card(Blue), blue3 = Card(Blue);
  const auto red = Card(Red);
  const auto change = Card(Green, CardType::COLOR_CHANGE);
  const WordDataList hand = {red, blue1, change, blue2, blue3};
  // Blue is held three times and red once, so blue2 wins, at position 1 of the valid list; in the
  // hand it would be 3.
  EXPECT_EQ(CardSelector::SelectCardIndex(hand, {red, blue2}), 1);
  EXPECT_EQ(CardSelector::SelectCardIndex(hand, {change}), 0);
  // Red and green are held once each, the green one being the colour change itself, and the red
  // card comes first among the valid ones.
  EXPECT_EQ(CardSelector::SelectCardIndex(hand, {red, change}), 0);  // keeps the colour change
  // With nothing to play the result is -1, so callers must test it before using it as an index.
  EXPECT_EQ(CardSelector::SelectCardIndex(hand, {}), -1);
}

// The order of the hand has no say in a tie: green leads the hand both times, yet the first valid
// card is chosen, yellow and then green.
TEST(CardSelector, EqualCountsFollowTheFirstValidCard) {
  const auto yellow = Card(Yellow), green = Card(Green);
  const WordDataList hand = {green, yellow};
  EXPECT_EQ(CardSelector::SelectCardIndex(hand, {yellow, green}), 0);
  EXPECT_EQ(CardSelector::SelectCardIndex(hand, {green, yellow}), 0);
}

TEST(CardSelector, ColourChangeCardsCountForTheirColour) {
  const auto red = Card(Red), green = Card(Green);
  // Green wins by three to two only because both colour changes are counted with the plain green
  // card.
  const WordDataList hand = {red, red, green, Card(Green, CardType::COLOR_CHANGE), Card(Green, CardType::COLOR_CHANGE)};
  EXPECT_EQ(CardSelector::SelectCardIndex(hand, {red, green}), 1);
}

TEST(CardSelector, PicksAmongCardsOfTheTargetColour) {
  const auto blue1 = Card(Blue, CardType::NORMAL_WORD, "a"), blue2 = Card(Blue, CardType::STOP);
  const auto red = Card(Red);
  const WordDataList hand = {blue1, red, blue2};
  const WordDataList valid = {red, blue1, blue2};
  std::set<int> picked;
  // Blue leads by two to one, so the choice is random between positions 1 and 2 of the valid list.
  // Forty seeds give both a chance to turn up, and a single red pick would add 0 to the set and
  // fail the test. The kind of card does not matter here, as blue2 is a STOP.
  for (unsigned seed = 0; seed < 40; ++seed) {
    Tools::ListUtils::random.seed(seed);
    picked.insert(CardSelector::SelectCardIndex(hand, valid));
  }
  EXPECT_EQ(picked, (std::set<int>{1, 2}));
}

// Colour change cards go to the front whatever their colour. The rest are grouped by colour, red
// before yellow, and within red the STOP comes before the word.
TEST(SortDataUtils, HandOrder) {
  const auto cat = Card(Red, CardType::NORMAL_WORD, "cat");
  const auto stop = Card(Red, CardType::STOP);
  const auto plus2 = Card(Yellow, CardType::PLUS2);
  const auto change = Card(Blue, CardType::COLOR_CHANGE);
  WordDataList hand = {cat, plus2, stop, change};
  SortDataUtils::SortCardsByColorTypeAndWord(hand);
  EXPECT_EQ(hand, (WordDataList{change, stop, cat, plus2}));
}

// Adds the finer steps: blue before green, and within blue the question, then the reverse, then
// words. Words compare by character code, so "Zebra" precedes "apple".
TEST(SortDataUtils, ColourThenKindThenWord) {
  const auto greenDog = Card(Green, CardType::NORMAL_WORD, "dog");
  const auto blueZoo = Card(Blue, CardType::NORMAL_WORD, "zoo");
  const auto blueApple = Card(Blue, CardType::NORMAL_WORD, "apple");
  const auto blueCapital = Card(Blue, CardType::NORMAL_WORD, "Zebra");  // upper case sorts first
  const auto blueQuestion = Card(Blue, CardType::QUESTION);
  const auto blueReverse = Card(Blue, CardType::REVERSE);
  const auto yellowChange = Card(Yellow, CardType::COLOR_CHANGE);
  WordDataList hand = {greenDog, blueZoo, blueReverse, blueApple, yellowChange, blueQuestion, blueCapital};
  SortDataUtils::SortCardsByColorTypeAndWord(hand);
  EXPECT_EQ(hand, (WordDataList{yellowChange, blueQuestion, blueReverse, blueCapital, blueApple, blueZoo, greenDog}));
}

}  // namespace
