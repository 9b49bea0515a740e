// Whole games on the virtual table, and the end: ranks and gems.
#include <gtest/gtest.h>

#include <map>

#include "tests/games/card/card_test_table.h"

namespace card_test {
namespace {

// Checks how a game ends: RankPlayers orders the seats by cards left, SetPlayerHandGemsSuccess
// turns ranks into gems and the success flag, and whole autoplay games must reach that end by
// themselves. The ranking and gem tests lay hands of chosen sizes. The whole games run from seeded
// decks on the virtual table and check the place of every card along the way.
TEST(Ranking, EqualHandsShareARankAndTheNextRankIsSkipped) {
  CardTableData data;
  data.InitData({});
  // Seat 2 is out of cards and gets rank 1, seats 0 and 1 tie on rank 2 and stay in seat order,
  // and seat 3 gets rank 4 because the tie uses up rank 3.
  const int sizes[] = {3, 3, 0, 5};
  for (int seat = 0; seat < 4; ++seat)
    for (int i = 0; i < sizes[seat]; ++i) data.playerHandDataList[seat]->wordDataList.push_back(Word(R, "x"));
  const auto ranked = PlayerHandData::RankPlayers(data.playerHandDataList);
  std::vector<std::pair<int, int>> seatAndRank;
  for (const auto& seat : ranked) seatAndRank.emplace_back(seat->playerIndex, seat->rank);
  EXPECT_EQ(seatAndRank, (std::vector<std::pair<int, int>>{{2, 1}, {0, 2}, {1, 2}, {3, 4}}));
}

TEST(Gems, EachRankEarnsFromItsRangeAndOnlyFirstPlaceSucceeds) {
  const std::map<int, std::pair<int, int>> kRanges = {{1, {16, 25}}, {2, {6, 15}}, {3, {1, 5}}, {4, {0, 0}}};
  LaidTable t;
  const int sizes[] = {3, 3, 0, 5};
  for (int seat = 0; seat < 4; ++seat) {
    WordDataList hand;
    for (int i = 0; i < sizes[seat]; ++i) hand.push_back(Word(R, "x"));
    t.Hand(seat, hand);
  }
  // The returned order is not needed here: the ranks are written into the seats themselves, where
  // the gem award reads them.
  PlayerHandData::RankPlayers(t.data().playerHandDataList);
  // Gems are random within a range, so the award is repeated to give values outside it a chance to
  // show.
  for (int round = 0; round < 200; ++round) {
    t.table.engine.SetPlayerHandGemsSuccess();
    for (const auto& seat : t.data().playerHandDataList) {
      const auto [low, high] = kRanges.at(seat->rank);
      EXPECT_GE(seat->gems, low);
      EXPECT_LE(seat->gems, high);
      EXPECT_EQ(seat->isSuccess, seat->rank == 1);
    }
  }
  EXPECT_EQ(t.table.engine.GetHumanPlayerHandGemsSuccess().first, t.data().playerHandDataList[0]->gems);
}

struct GameCase {
  int words;
  bool questions;
};

class WholeGames : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGames, EndWithAnEmptyHandAndNoCardEverInTwoPlaces) {
  const GameCase c = GetParam();
  for (unsigned seed = 1; seed <= 25; ++seed) {
    // The word counts used are all below 31, so no two games of the suite share a seed.
    Tools::ListUtils::random.seed(seed * 31 + c.words);
    CardGameSettings settings;
    settings.isAutoPlay = true;
    settings.isShowQuestionCard = c.questions;
    VirtualCardTable table(settings);
    ASSERT_TRUE(table.Start(Words(c.words)));
    bool broken = false;
    // The card check runs before the end is looked at, and a break stops the run at once, so the
    // time printed below is when it was first seen.
    ASSERT_TRUE(table.RunUntil([&] {
      broken = !table.EveryCardInOnePlace();
      return broken || table.gameOverShown;
    }, 36000)) << "seed " << seed;
    ASSERT_FALSE(broken) << "seed " << seed << " at " << table.now;
    const auto& result = table.engine.data.resultPlayerHandDataList;
    ASSERT_EQ(result.size(), 4u);
    EXPECT_TRUE(result.front()->IsWin());
    EXPECT_EQ(result.front()->rank, 1);
    // Neighbours may be equal, since tied hands share a rank.
    for (std::size_t i = 1; i < result.size(); ++i) EXPECT_LE(result[i - 1]->rank, result[i]->rank);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGames,
                         ::testing::Values(GameCase{20, true}, GameCase{5, true}, GameCase{12, false}, GameCase{1, true}));

}  // namespace
}  // namespace card_test
