/*
 * Checks the list helpers that shuffle, draw, multiply and copy cards. Shuffle and ExtractData
 * take their randomness from one shared source, so tests that need a fixed result seed it just
 * before the call. The other theme is identity: extraction and shallow copies hand out the same
 * card objects, while Expand and DeepCopy make new ones, and that decides whether a later change
 * to a card is seen elsewhere. Comparing the lists compares pointers, which is how the tests tell
 * the two apart.
 */
#include "words/list_utils.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

#include <algorithm>
#include <set>

#include "tests/words/test_cards.h"

namespace {

using ScenesScripts::Public::CardColorType;
using ScenesScripts::Public::WordData;
using ScenesScripts::Public::WordDataList;
using Tools::ListUtils;

// The words w0, w1 and so on make cards recognisable by position even after cloning, when pointers
// no longer match.
WordDataList Cards(int count) {
  WordDataList cards;
  for (int i = 0; i < count; ++i) cards.push_back(words_test::Card(CardColorType::RedType));
  for (int i = 0; i < count; ++i) cards[i]->word = "w" + std::to_string(i);
  return cards;
}

TEST(ListUtils, ShuffleIsARepeatablePermutation) {
  std::vector<int> a(30), b;
  for (int i = 0; i < 30; ++i) a[i] = i;
  b = a;
  // The first shuffle advances the generator, so it is seeded again before the second. Equal
  // results show that both ways of seeding reach the same source.
  ListUtils::random.seed(42);
  ListUtils::Shuffle(a);
  engine::Random::Seed(42);  // the app's --seed goes through the engine's source
  ListUtils::Shuffle(b);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  // Sorting back to exactly 0 to 29 proves that no value was lost or doubled.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(sorted[i], i);
  std::vector<int> identity = sorted;
  EXPECT_NE(a, identity);
}

TEST(ListUtils, ExtractAllTwentyOfTwenty) {
  const auto cards = Cards(20);
  // A fair draw may happen to keep the order, so one changed order among the five seeds is enough.
  bool reordered = false;
  for (unsigned seed = 0; seed < 5; ++seed) {
    ListUtils::random.seed(seed);
    const auto picked = ListUtils::ExtractData(cards, 20);
    ASSERT_EQ(picked.size(), 20u);
    // The same objects, every position once.
    EXPECT_EQ(std::set<std::shared_ptr<WordData>>(picked.begin(), picked.end()),
              std::set<std::shared_ptr<WordData>>(cards.begin(), cards.end()));
    reordered = reordered || picked != cards;
  }
  EXPECT_TRUE(reordered);
}

TEST(ListUtils, ExtractTwentyOfSevenRepeatsTheListThenTopsUp) {
  const auto cards = Cards(7);
  ListUtils::random.seed(9);
  const auto picked = ListUtils::ExtractData(cards, 20);
  ASSERT_EQ(picked.size(), 20u);
  // 20 / 7 gives two whole passes, 14 cards in list order without shuffling. Only the remaining 20
  // - 14 = 6 are drawn at random, without repeats.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(picked[i], cards[i % 7]) << i;
  const std::set<std::shared_ptr<WordData>> topUp(picked.begin() + 14, picked.end());
  EXPECT_EQ(topUp.size(), 6u);  // six distinct cards of the list
  for (const auto& card : topUp) EXPECT_NE(std::find(cards.begin(), cards.end(), card), cards.end());
}

TEST(ListUtils, ExtractFewerAndFromNothing) {
  const auto cards = Cards(10);
  const auto picked = ListUtils::ExtractData(cards, 4);
  // When the list is long enough no card is drawn twice. An empty list gives an empty result, even
  // though five were asked for, so callers cannot rely on the size they requested.
  EXPECT_EQ(std::set<std::shared_ptr<WordData>>(picked.begin(), picked.end()).size(), 4u);
  EXPECT_TRUE(ListUtils::ExtractData(WordDataList{}, 5).empty());
  EXPECT_TRUE(ListUtils::ExtractData(cards, 0).empty());
}

TEST(ListUtils, ExpandMakesSeparateClonesInPassOrder) {
  const auto cards = Cards(80);
  const auto expanded = ListUtils::Expand(cards, 4);
  ASSERT_EQ(expanded.size(), 320u);
  std::set<std::shared_ptr<WordData>> distinct(expanded.begin(), expanded.end());
  for (const auto& card : cards) distinct.insert(card);
  // 80 * 4 = 320 clones and the 80 originals make 400 different objects. A single shared pointer
  // would lower the count.
  EXPECT_EQ(distinct.size(), 400u);  // no clone is an original or another clone
  // Clones come pass by pass, so clone 80 is the first card again, not four copies of a card in a
  // row.
  for (std::size_t i = 0; i < expanded.size(); ++i) EXPECT_EQ(expanded[i]->word, cards[i % 80]->word);
  // A clone's colour is its own.
  expanded[0]->cardColorType = CardColorType::GreenType;
  EXPECT_EQ(cards[0]->cardColorType, CardColorType::RedType);
}

TEST(ListUtils, DeepAndShallowCopies) {
  const auto cards = Cards(3);
  const auto deep = ListUtils::DeepCopy(cards);
  const auto shallow = ListUtils::ShallowCopy(cards);
  ASSERT_EQ(deep.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // A deep copy has equal content in new objects; a shallow copy is a new list of the same
    // objects, so editing a card through it changes the original.
    EXPECT_NE(deep[i], cards[i]);
    EXPECT_EQ(deep[i]->word, cards[i]->word);
    EXPECT_EQ(shallow[i], cards[i]);
  }
  // A missing list stays missing and does not turn into an empty one.
  EXPECT_FALSE(ListUtils::DeepCopy(std::optional<WordDataList>{}).has_value());
  EXPECT_FALSE(ListUtils::ShallowCopy(std::optional<WordDataList>{}).has_value());
}

}  // namespace
