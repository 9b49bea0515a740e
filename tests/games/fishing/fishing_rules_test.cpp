// The fishing game's rules without the engine: the pile, drawing, pairing, the
// computer's choice, scoring, the end of the game, ranking and gems.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/fishing/word_fishing_matched_utils.h"
#include "games/fishing/word_fishing_play_card_utils.h"
#include "games/fishing/word_fishing_table_data.h"
#include "words/list_utils.h"

namespace {

using namespace ScenesScripts::WordFishingScene;
using Data::WordFishingCardType;
using Data::WordFishingData;
using Data::WordFishingPlayerHandData;
using Data::WordFishingTableData;
using ScenesScripts::PublicServer::Element;

// One card per word of a level of n words, as the level's elements make them.
std::vector<WordFishingData> Elements(int n) {
  std::vector<WordFishingData> cards;
  for (int k = 0; k < n; ++k) {
    Element e;
    e.elementEn = "word" + std::to_string(k);
    e.meaningZhEasy = "词" + std::to_string(k);
    e.partOfSpeech = "n.";
    e.voiceEn = "en" + std::to_string(k);
    e.image = "pic" + std::to_string(k);
    cards.push_back(WordFishingTableData::CardOf(e));
  }
  return cards;
}

WordFishingData Card(const std::string& word, bool isWord, int score, const std::string& meaning = "") {
  WordFishingData card;
  card.word = word;
  // Cards of one word share this default meaning and so can pair; a test that wants the same word
  // with another sense passes its own.
  card.meaning = meaning.empty() ? "义" + word : meaning;
  card.SetSide(isWord);
  card.score = score;
  return card;
}

TEST(FishingPile, FifteenEntriesAsWordAndMeaningSidesWhateverTheLevelSize) {
  Tools::ListUtils::random.seed(11);
  struct Case {
    // `distinct` is how many different words the 15 entries should hold; the copies bound how
    // often a single word may occur among them.
    int words, distinct, minCopies, maxCopies;
  };
  // 4 words: three times each plus 3 chosen at random; 20 words: 15 of them once.
  for (const Case c : {Case{4, 4, 3, 4}, Case{15, 15, 1, 1}, Case{20, 15, 1, 1}, Case{1, 1, 15, 15}}) {
    // Fifteen entries with a word and a meaning card apiece make 30, whether the level has 1 word
    // or 20.
    const auto pile = WordFishingTableData::BuildPile(Elements(c.words), 15, 1);
    ASSERT_EQ(pile.size(), 30u) << c.words;
    std::map<std::string, int> words, meanings;
    for (const auto& card : pile) {
      EXPECT_EQ(card.cardType, card.isWordOrMeaning ? WordFishingCardType::WORD : WordFishingCardType::MEANING);
      (card.isWordOrMeaning ? words : meanings)[card.word]++;
      EXPECT_EQ(card.GetAllMeaning(), "n." + card.meaning);
      // substr(4) drops the "word" prefix and leaves the index, so word12 must carry pic12.
      EXPECT_EQ(card.imageUrl, "pic" + card.word.substr(4));
    }
    EXPECT_EQ(words, meanings) << "every entry gives one card of each side";
    EXPECT_EQ(static_cast<int>(words.size()), c.distinct) << c.words;
    int copies = 0;
    for (const auto& [word, n] : words) {
      EXPECT_GE(n, c.minCopies) << word;
      EXPECT_LE(n, c.maxCopies) << word;
      copies += n;
    }
    EXPECT_EQ(copies, 15);
  }
  // The last argument multiplies the pile: 15 entries × 2 sides × 2 = 60. A level without words
  // gives an empty pile.
  EXPECT_EQ(WordFishingTableData::BuildPile(Elements(6), 15, 2).size(), 60u);
  EXPECT_TRUE(WordFishingTableData::BuildPile({}, 15, 1).empty());
}

TEST(FishingPile, TheEndlessPileReshufflesAtItsEndAndValuesAreDrawnAnew) {
  Tools::ListUtils::random.seed(5);
  WordFishingTableData table;
  table.wordDataPileList = WordFishingTableData::BuildPile(Elements(15), 15, 1);
  std::set<int> values;
  std::multiset<std::string> firstRound;
  for (int k = 0; k < 30; ++k) {
    const WordFishingData card = table.DrawCard();
    values.insert(card.score);
    firstRound.insert(card.word + (card.isWordOrMeaning ? "/w" : "/m"));
  }
  EXPECT_EQ(firstRound.size(), 30u);
  // The pointer may rest one past the last card; the reshuffle waits for the next draw, which then
  // leaves it at 1, not 0.
  EXPECT_EQ(table.cardPointer, 30);
  table.DrawCard();
  EXPECT_EQ(table.cardPointer, 1) << "the 31st draw reshuffles and starts again";
  // Card values are given at the draw, so ten more rounds of 30 are taken to see the whole range 1
  // to 5. The fixed seed makes the outcome repeatable.
  for (int k = 0; k < 300; ++k) values.insert(table.DrawCard().score);
  EXPECT_EQ(values, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(table.wordDataPileList.size(), 30u) << "drawing copies, never removes";

  WordFishingTableData empty;
  // An empty pile is no error: DrawCard hands back a blank card, so a caller that must have a real
  // one asks CanDraw first.
  EXPECT_FALSE(empty.CanDraw());
  EXPECT_TRUE(empty.DrawCard().word.empty());
}

TEST(FishingPairs, OnlyTheTwoSidesOfOneWordMatch) {
  struct Case {
    WordFishingData a, b;
    bool matched;
    int score;
  };
  // A match scores the sum of both cards, 2 + 5 = 7, whichever side comes first; without a match
  // the score is 0 even though the cards have values.
  const std::vector<Case> cases = {
      {Card("cat", true, 2), Card("cat", false, 5), true, 7},
      {Card("cat", false, 1), Card("cat", true, 1), true, 2},
      {Card("cat", true, 2), Card("cat", true, 3), false, 0},    // two word cards
      {Card("cat", false, 2), Card("cat", false, 3), false, 0},  // two meaning cards
      {Card("cat", true, 2), Card("Cat", false, 3), false, 0},   // case matters
      {Card("bat", true, 2, "蝙蝠"), Card("bat", false, 3, "球拍"), false, 0},  // same word, other meaning
  };
  for (const Case& c : cases) {
    const auto match = c.a.isMatched(c.b);
    EXPECT_EQ(match.matched, c.matched) << c.a.word << "/" << c.b.word;
    EXPECT_EQ(match.score, c.score) << c.a.word << "/" << c.b.word;
  }
}

TEST(FishingPairs, OnlyTheCardJustLaidIsComparedAndTheBestPairWins) {
  using Utils::WordFishingMatchedUtils;
  EXPECT_FALSE(WordFishingMatchedUtils::IsMatchedLastData({}).matched);
  EXPECT_FALSE(WordFishingMatchedUtils::IsMatchedLastData({Card("a", true, 1)}).matched);

  // The opening cards pair with each other, but only the last card counts.
  const std::vector<WordFishingData> opening = {Card("a", true, 1), Card("a", false, 1), Card("b", true, 1)};
  EXPECT_FALSE(WordFishingMatchedUtils::IsMatchedLastData(opening).matched);

  // The last card, worth 3, pairs with index 0 for 1 + 3 = 4 and with index 2 for 4 + 3 = 7. The
  // higher sum wins, though the lower pair comes first in the row.
  const std::vector<WordFishingData> row = {Card("a", false, 1), Card("x", true, 2), Card("a", false, 4),
                                            Card("a", true, 3)};
  const auto best = WordFishingMatchedUtils::IsMatchedLastData(row);
  ASSERT_TRUE(best.matched);
  EXPECT_EQ(best.index, 2);
  EXPECT_EQ(best.lastIndex, 3);
  EXPECT_EQ(best.score, 7);
  EXPECT_EQ(best.matchedData.score, 4);

  // Two pairs of equal score: either may be fished, both are.
  Tools::ListUtils::random.seed(3);
  const std::vector<WordFishingData> tie = {Card("a", false, 2), Card("b", true, 1), Card("a", false, 2),
                                            Card("a", true, 1)};
  std::set<int> chosen;
  // Both partners score 2 + 1 = 3, so repeated calls on the same row have to return both indexes.
  // A rule that took the first would give only 0.
  for (int k = 0; k < 50; ++k) chosen.insert(WordFishingMatchedUtils::IsMatchedLastData(tie).index);
  EXPECT_EQ(chosen, (std::set<int>{0, 2}));
}

TEST(FishingComputer, LaysItsBestPairingCardAboutThreeTimesInFour) {
  using Utils::WordFishingPlayCardUtils;
  WordFishingPlayCardUtils::random().seed(9);
  const std::vector<WordFishingData> hand = {Card("q", true, 1), Card("a", true, 1), Card("b", false, 5),
                                             Card("c", true, 5), Card("r", true, 1)};
  // The a card makes 1 + 2 = 3, b makes 5 + 1 = 6 and c makes 5 + 1 = 6, while q and r have no
  // partner. The tie between b and c goes to the earlier one, index 2.
  const std::vector<WordFishingData> centre = {Card("a", false, 2), Card("b", true, 1), Card("c", false, 1)};
  // Pair scores by hand card: 0, 3, 6, 6, 0 -> the first card of score 6.
  int best = 0;
  const int draws = 4000;
  for (int k = 0; k < draws; ++k) best += WordFishingPlayCardUtils::GetPlayCardIndex(hand, centre) == 2;
  // 0.75 plus a fifth of the other quarter.
  EXPECT_NEAR(static_cast<double>(best) / draws, 0.8, 0.03);

  int first = 0;
  for (int k = 0; k < draws; ++k) first += WordFishingPlayCardUtils::GetPlayCardIndex(hand, {Card("z", true, 1)}) == 0;
  EXPECT_NEAR(static_cast<double>(first) / draws, 0.8, 0.03) << "nothing pairs: mostly the first card";

  std::set<int> any;
  for (int k = 0; k < 200; ++k) any.insert(WordFishingPlayCardUtils::GetPlayCardIndex(hand, {}));
  EXPECT_EQ(any.size(), 5u) << "an empty row: any card";
}

// The user sits at index 0; the ranking test relies on that when it looks up the user's gems.
WordFishingTableData Seated() {
  WordFishingTableData table;
  table.InitSeats({{"me", ""}, {"P1", ""}, {"P2", ""}, {"P3", ""}});
  return table;
}

TEST(FishingScores, CoinsGoToTheCurrentSeatAndFiftyEndsTheGame) {
  WordFishingTableData table = Seated();
  table.currentPlayerIndex = 1;
  table.CurrentPlayerAddScore(7);
  EXPECT_EQ(table.Scores(), (std::vector<int>{0, 7, 0, 0}));
  table.CurrentPlayerAddScore(42);
  EXPECT_FALSE(table.IsGameOver()) << "49";
  table.CurrentPlayerAddScore(1);
  EXPECT_TRUE(table.IsGameOver()) << "exactly 50";
  std::vector<int> order;
  for (int k = 0; k < 5; ++k) {
    table.SetNextPlayer();
    order.push_back(table.currentPlayerIndex);
  }
  EXPECT_EQ(order, (std::vector<int>{2, 3, 0, 1, 2}));
}

TEST(FishingResult, TiesShareRanksAndEachSeatDrawsGemsOfItsRank) {
  Tools::ListUtils::random.seed(21);
  WordFishingTableData table = Seated();
  const std::vector<int> scores = {30, 52, 12, 52};
  for (int k = 0; k < 4; ++k) table.wordFishingPlayerHandDataList[k].score = scores[k];
  // Ranking has to come first, since the gems are drawn by rank.
  table.sortedWordFishingPlayerHandDataList = WordFishingPlayerHandData::RankPlayers(table.wordFishingPlayerHandDataList);
  table.SetPlayerHandGemsSuccess();
  const auto& ranked = table.sortedWordFishingPlayerHandDataList;
  std::vector<std::pair<std::string, int>> ranks;
  for (const auto& seat : ranked) ranks.emplace_back(seat.nickName, seat.rank);
  // The two seats at 52 share rank 1 and stand in seat order; rank 2 is left out, so 30 gets rank
  // 3 and 12 gets rank 4.
  EXPECT_EQ(ranks, (std::vector<std::pair<std::string, int>>{{"P1", 1}, {"P3", 1}, {"me", 3}, {"P2", 4}}));
  for (const auto& seat : ranked) {
    EXPECT_EQ(seat.isSuccess, seat.rank == 1) << seat.nickName;
    // Rank 2 has no entry because nobody holds it here; `at` would throw if a seat did.
    const std::map<int, std::pair<int, int>> range = {{1, {16, 25}}, {3, {1, 5}}, {4, {0, 0}}};
    EXPECT_GE(seat.gems, range.at(seat.rank).first) << seat.nickName;
    EXPECT_LE(seat.gems, range.at(seat.rank).second) << seat.nickName;
  }
  EXPECT_EQ(table.GetHumanPlayerHandGemsSuccess(), std::make_pair(ranked[2].gems, false));
  EXPECT_EQ(table.wordFishingPlayerHandDataList[0].rank, 3) << "the seat list learns its ranks too";

  // A user who finishes fourth gets nothing.
  for (int k = 0; k < 4; ++k) table.wordFishingPlayerHandDataList[k].score = 10 * (4 - k) - (k == 0 ? 40 : 0);
  // Scores are now 0, 30, 20 and 10: seat 0 would have 40 but loses it. The new scores count only
  // after ranking again, because the sorted list still holds the earlier result.
  table.sortedWordFishingPlayerHandDataList = WordFishingPlayerHandData::RankPlayers(table.wordFishingPlayerHandDataList);
  table.SetPlayerHandGemsSuccess();
  EXPECT_EQ(table.GetHumanPlayerHandGemsSuccess(), std::make_pair(0, false));
}

}  // namespace
