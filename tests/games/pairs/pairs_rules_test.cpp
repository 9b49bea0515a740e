// The word-pair rules without any view: the deal, the face-up rule, matching, the
// visible pair after every clear and what the hearts left are worth.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "games/pairs/data/clision_board.h"
#include "games/pairs/data/collision_deck.h"
#include "shell/game_frame/hearts_gems.h"
#include "words/list_utils.h"

namespace {

using namespace ScenesScripts::WordClisionGameScene::Data;
using ScenesScripts::PublicServer::Element;
using ScenesScripts::PublicServer::ElementPtr;

// All texts carry the index, so a test can work out the rest from the word: "w2" goes with "义2"
// and "en2".
std::vector<ElementPtr> Elements(int n) {
  std::vector<ElementPtr> elements;
  for (int i = 0; i < n; ++i) {
    auto e = std::make_shared<Element>();
    e->elementEn = "w" + std::to_string(i);
    e->meaningZhEasy = "义" + std::to_string(i);
    e->partOfSpeech = "n.";
    e->voiceEn = "en" + std::to_string(i);
    elements.push_back(e);
  }
  return elements;
}

// A true side is the word, false the meaning. The default meaning suits tests in which only the
// spelling counts.
CollisionWordDataPtr Card(const std::string& word, bool side, const std::string& meaning = "义") {
  auto card = std::make_shared<CollisionWordData>();
  card->word = word;
  card->meaning = meaning;
  card->isWordOrMeaning = side;
  return card;
}

// A board from rows written top row first; "a" is the word side of a, "A" its meaning
// side, "." an empty cell.
ClisionBoard Board(const std::vector<std::string>& rowsTopFirst) {
  const int rows = static_cast<int>(rowsTopFirst.size());
  // The width comes from the first row, so there must be at least one row and all must be equally
  // long.
  const int cols = static_cast<int>(rowsTopFirst.front().size());
  ClisionBoard board(rows, cols);
  CollisionWordDataVector list;
  // The list is dealt from the bottom row up, so the rows are added in reverse. For {"ab", "AB"}
  // the list is A, B, a, b, which puts A and B at the bottom.
  for (int row = rows - 1; row >= 0; --row)
    for (char c : rowsTopFirst[row])
      list.push_back(c == '.' ? nullptr : Card(std::string(1, static_cast<char>(std::tolower(c))), std::islower(c)));
  std::string error;
  auto dealt = ClisionBoard::ConvertListToArray(list, rows, cols, error);
  EXPECT_TRUE(dealt) << error;
  return *dealt;
}

// The reverse of Board, top row first with a line break after each row. Only the first letter is
// shown, so cards from Elements all appear as w or W.
std::string Show(const ClisionBoard& board) {
  std::string s;
  for (int row = 0; row < board.rows(); ++row) {
    for (int col = 0; col < board.cols(); ++col) {
      const auto& d = board.At({row, col});
      s += !d ? '.' : d->isWordOrMeaning ? d->word[0] : static_cast<char>(std::toupper(d->word[0]));
    }
    s += '\n';
  }
  return s;
}

// Per word: word sides minus meaning sides, which clearing pairs keeps at zero.
std::map<std::string, int> Balance(const ClisionBoard& board) {
  // Words with no card left have no entry. A lone word card gives 1 and a lone meaning card -1, so
  // a wrongly cleared pair shows up as a value other than zero.
  std::map<std::string, int> balance;
  for (int row = 0; row < board.rows(); ++row)
    for (int col = 0; col < board.cols(); ++col)
      if (const auto& d = board.At({row, col})) balance[d->word] += d->isWordOrMeaning ? 1 : -1;
  return balance;
}

TEST(PairsDeal, FortyCardsTwoOfEachSidePerWordDealtFromTheBottomRow) {
  struct Case {
    int levelWords;
    std::multiset<int> cardsPerWord;  // four cards for every time a word is drawn
  };
  // Forty cards at four per draw make ten draws. Twelve words leave two unused, ten are used once
  // each, and three are drawn 3, 3 and 4 times, which gives 12, 12 and 16 cards.
  const Case cases[] = {{12, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}}, {10, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}}, {3, {12, 12, 16}}};
  // A fixed seed makes the random deals the same on each run.
  Tools::ListUtils::random.seed(7);
  for (const Case& c : cases) {
    std::string error;
    auto board = CollisionDeck::LoadAllData(Elements(c.levelWords), error);
    ASSERT_TRUE(board) << error;
    ASSERT_EQ(board->rows(), 5);
    ASSERT_EQ(board->cols(), 8);
    std::map<std::string, int> cards;
    std::map<std::string, int> words;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 8; ++col) {
        const auto& d = board->At({row, col});
        ASSERT_TRUE(d) << "every cell is dealt";
        ++cards[d->word];
        words[d->word] += d->isWordOrMeaning ? 1 : -1;
        // The texts are rebuilt from the word's number, so a card that mixed fields of two
        // elements would fail.
        EXPECT_EQ(d->meaning, "义" + d->word.substr(1));
        EXPECT_EQ(d->GetAllMeaning(), "n.义" + d->word.substr(1));
        EXPECT_EQ(d->voiceEn, "en" + d->word.substr(1));
      }
    // Gathers the counts without their words, since which words are drawn, or drawn once more, is
    // left to chance.
    std::multiset<int> perWord;
    for (const auto& [word, n] : cards) perWord.insert(n);
    EXPECT_EQ(perWord, c.cardsPerWord) << c.levelWords << " level words";
    for (const auto& [word, balance] : words) EXPECT_EQ(balance, 0) << word;
  }

  // Every card is an object of its own, so exchanging or clearing one leaves the rest.
  std::string error;
  auto board = CollisionDeck::LoadAllData(Elements(3), error);
  // Compares addresses, not contents: three words repeat many times over forty cells, yet there
  // must be forty different objects.
  std::set<const CollisionWordData*> objects;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 8; ++col) objects.insert(board->At({row, col}).get());
  EXPECT_EQ(objects.size(), 40u);

  EXPECT_FALSE(CollisionDeck::LoadAllData({}, error)->CheckFirstNonEmptyCardPairs()) << "no words: an empty board";
  EXPECT_TRUE(CollisionDeck::LoadAllData({}, error)->IsAllElementsEmpty());
}

TEST(PairsDeal, ListFillsBottomRowFirstAndAListTooLongIsRefused) {
  CollisionWordDataVector list;
  for (char c : std::string("abcdefg")) list.push_back(Card(std::string(1, c), true));
  std::string error;
  // Seven cards in a 3 by 3 grid: abc at the bottom, def above it, and g alone at the left of the
  // top row.
  auto board = ClisionBoard::ConvertListToArray(list, 3, 3, error);
  ASSERT_TRUE(board);
  EXPECT_EQ(Show(*board), "g..\ndef\nabc\n");
  // Two rows of three hold six cards, one too few for the seven.
  EXPECT_FALSE(ClisionBoard::ConvertListToArray(list, 2, 3, error));
  EXPECT_EQ(error, "The grid size is smaller than the list length.");
}

TEST(PairsMatch, OnlyTheTwoSidesOfOneSpellingPair) {
  struct Case {
    CollisionWordDataPtr a, b;
    bool match;
  } cases[] = {
      {Card("bag", true), Card("bag", false), true},
      {Card("bag", false), Card("bag", true), true},
      {Card("bag", true, "书包"), Card("bag", false, "袋子"), true},  // meanings are not compared
      {Card("bag", true), Card("bag", true), false},
      {Card("bag", false), Card("bag", false), false},
      {Card("bag", true), Card("Bag", false), false},
      {Card("bag", true), Card("pen", false), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.a->isCanMatch(*c.b), c.match) << c.a->word << c.a->isWordOrMeaning << c.b->word << c.b->isWordOrMeaning;
  EXPECT_EQ(Card("bag", true)->CardText(), "bag");
  // The meaning side shows its part of speech in front of the meaning, while the word side shows
  // the bare word.
  auto meaning = Card("bag", false, "书包");
  meaning->part_of_speech = "n.";
  EXPECT_EQ(meaning->CardText(), "n.书包");
}

TEST(PairsFaceUp, TopCardOfEachColumnIsUpAndACardTurnedByAClearIsNew) {
  ClisionBoard board = Board({"a.B", "bCc", "AcC"});
  board.SetFirstNonEmptyCardFaceUpPerColumn();
  // The tops come in column order, not row order: a in row 0, C in row 1 below the gap, and B in
  // row 0.
  EXPECT_EQ(board.TopCards(), (std::vector<BoardCell>{{0, 0}, {1, 1}, {0, 2}}));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Columns 0 and 2 are full, so their top is row 0; column 1 starts with an empty cell, so
      // its top is row 1.
      const bool top = (row == 0 && col != 1) || (row == 1 && col == 1);
      EXPECT_EQ(board.IsShown({row, col}), top) << row << "," << col;
    }
  EXPECT_FALSE(board.CheckFirstNonEmptyCardPairs()) << "a, C and B";
  board.Clear({0, 0});
  EXPECT_EQ(board.TopRow(0), 1);
  // Clearing makes b the top card but does not mark it as shown. The pair check counts it all the
  // same, so b and B already match.
  EXPECT_FALSE(board.IsShown({1, 0})) << "just turned up";
  EXPECT_TRUE(board.CheckFirstNonEmptyCardPairs()) << "b and B";
  // The lower card goes first, so the column is emptied completely; columns 0 and 2 are the two
  // that remain.
  board.Clear({2, 1});
  board.Clear({1, 1});
  EXPECT_FALSE(board.TopRow(1)) << "an emptied column has no top";
  EXPECT_EQ(board.GetNonEmptyColumnsCount(), 2);
}

TEST(PairsVisiblePair, NewTopCardTakesTheWordOfTheFirstHiddenPartner) {
  // Tops after a clear: b (new) at (1,0), c at (0,1), a at (0,2); hidden partners of c
  // and a sit in column 1 (C) and column 0 (A).
  ClisionBoard board = Board({"xca", "bCd", "ADD"});
  board.SetFirstNonEmptyCardFaceUpPerColumn();
  board.Clear({0, 0});
  // The tops b, c and a do not match. The scan meets A at (2,0), the partner of the top a, before
  // C in column 1, so the new top b changes places with A.
  const auto swapped = board.SwapNonMatchingFirstElements();
  ASSERT_TRUE(swapped);
  EXPECT_EQ(swapped->first, (BoardCell{1, 0}));
  EXPECT_EQ(swapped->second, (BoardCell{2, 0})) << "column 0 is scanned first, top down";
  EXPECT_EQ(Show(board), ".ca\nACd\nbDD\n");
  EXPECT_TRUE(board.CheckFirstNonEmptyCardPairs());
  EXPECT_FALSE(board.SwapNonMatchingFirstElements()) << "a visible pair is left alone";

  // No newly turned card: nothing changes until every top counts as new again.
  ClisionBoard stale = Board({"abc", "CAB"});
  // Marks all tops as shown, which leaves no new card that the exchange could use.
  stale.SetFirstNonEmptyCardFaceUpPerColumn();
  EXPECT_FALSE(stale.SwapNonMatchingFirstElements());
  EXPECT_EQ(Show(stale), "abc\nCAB\n");
  // Rearrange lets the tops count as new and exchanges cards in place. The list it returns holds
  // only cards moved to another column, so it is empty here although the board has changed.
  const auto moves = stale.Rearrange();
  EXPECT_TRUE(moves.empty()) << "three columns are not split";
  EXPECT_TRUE(stale.CheckFirstNonEmptyCardPairs()) << Show(stale);
}

TEST(PairsVisiblePair, LastColumnSplitsItsUpperHalfIntoANeighbourKeepingOrder) {
  struct Case {
    std::vector<std::string> board;
    std::set<std::string> expected;  // either neighbour for a middle column
  } cases[] = {
      {{"a...", "b...", "A...", "B..."}, {"....\n....\nAa..\nBb..\n"}},
      {{"...a", "...b", "...A", "...B"}, {"....\n....\n..aA\n..bB\n"}},
      {{".a..", ".b..", ".A..", ".B.."}, {"....\n....\naA..\nbB..\n", "....\n....\n.Aa.\n.Bb.\n"}},
      {{"....", "....", "a...", "A..."}, {"....\n....\n....\nAa..\n"}},
  };
  for (const auto& c : cases) {
    ClisionBoard board = Board(c.board);
    board.SetFirstNonEmptyCardFaceUpPerColumn();
    // Two cards in one column are never both on top, so no exchange can help and the column has to
    // be split.
    EXPECT_FALSE(board.TurnUpAfterClear()) << "one column never shows a pair";
    const auto moves = board.Rearrange();
    // Must hold before front() is read on the next line.
    ASSERT_FALSE(moves.empty());
    // The target column was empty, so its height equals the number of moves: with four rows and
    // its top in row 2, two cards were moved.
    EXPECT_EQ(static_cast<int>(moves.size()), board.rows() - *board.TopRow(moves.front().to.col));
    EXPECT_TRUE(c.expected.count(Show(board))) << Show(board);
    EXPECT_TRUE(board.CheckFirstNonEmptyCardPairs()) << Show(board);
    // The rearrangement itself leaves the tops shown; no separate call is needed.
    for (const BoardCell& top : board.TopCards()) EXPECT_TRUE(board.IsShown(top));
  }
  ClisionBoard narrow = Board({"a", "A"});
  EXPECT_TRUE(narrow.MoveHalfTopNonEmptyElementsToAdjacentColumn().empty()) << "no neighbour to move to";
}

// Whole games on many shuffled boards: the player clears a random visible pair each
// turn; after every clear (and the rearrangement when needed) a pair is visible.
TEST(PairsVisiblePair, AlwaysAPairInViewAfterEveryClearOnShuffledBoards) {
  Tools::ListUtils::random.seed(2027);
  int rearranged = 0, split = 0;
  for (int game = 0; game < 400; ++game) {
    std::string error;
    // Each fourth game uses only three words, so boards with many copies of a word are covered
    // too.
    auto board = CollisionDeck::LoadAllData(Elements(game % 4 == 0 ? 3 : 12), error);
    ASSERT_TRUE(board) << error;
    // The exchange comes before the tops are turned up, because it can only use a top that is not
    // yet shown. In the other order a deal without a visible pair would stay that way.
    board->SwapNonMatchingFirstElements();
    board->SetFirstNonEmptyCardFaceUpPerColumn();
    for (int clears = 0; !board->IsAllElementsEmpty(); ++clears) {
      // Forty cards make twenty pairs, so the limit also ends a game in which clearing does not
      // make progress.
      ASSERT_LT(clears, 20) << "twenty pairs clear the board";
      ASSERT_TRUE(board->CheckFirstNonEmptyCardPairs()) << "game " << game << "\n" << Show(*board);
      std::vector<std::pair<BoardCell, BoardCell>> pairs;
      const auto tops = board->TopCards();
      for (std::size_t i = 0; i < tops.size(); ++i)
        for (std::size_t j = i + 1; j < tops.size(); ++j)
          if (board->At(tops[i])->isCanMatch(*board->At(tops[j]))) pairs.emplace_back(tops[i], tops[j]);
      // Range includes both ends, hence size - 1. The check for a visible pair above ensures that
      // the list is not empty here.
      const auto& [a, b] = pairs[Tools::ListUtils::Range(0, static_cast<int>(pairs.size()) - 1)];
      board->Clear(a);
      board->Clear(b);
      for (const auto& [word, balance] : Balance(*board)) ASSERT_EQ(balance, 0) << word;
      // An empty board can show no pair, so the game ends before TurnUpAfterClear would be counted
      // as needing a rearrangement.
      if (board->IsAllElementsEmpty()) break;
      if (!board->TurnUpAfterClear()) {
        ++rearranged;
        // Counted before Rearrange, which spreads a single column over two and would hide the
        // case.
        if (board->GetNonEmptyColumnsCount() < 2) ++split;
        board->Rearrange();
      }
    }
  }
  // Without these two counts the test could pass on boards that never needed a rearrangement or a
  // split.
  EXPECT_GT(rearranged, 0) << "the boards exercise the rearrangement";
  EXPECT_GT(split, 0) << "and the split of the last column";
}

TEST(PairsReward, HeartsLeftGiveGemsAndStatus) {
  struct Case {
    // Three hearts are the only case with status 1; no hearts left is rewarded like one.
    int hearts, minGems, maxGems, status;
  } cases[] = {{3, 11, 20, 1}, {2, 6, 10, 0}, {1, 1, 5, 0}, {0, 1, 5, 0}};
  Tools::ListUtils::random.seed(5);
  for (const Case& c : cases) {
    // The smallest value, the largest and the number of different values together prove the range:
    // for three hearts 11, 20 and 20 - 11 + 1 = 10. The 400 draws give each value ample chance to
    // appear.
    std::set<int> seen;
    for (int draw = 0; draw < 400; ++draw) {
      const ScenesScripts::Public::HeartsGems reward =
          ScenesScripts::Public::HeartsGems::ForHeartsLeft(c.hearts, Tools::ListUtils::random);
      EXPECT_EQ(reward.status, c.status) << c.hearts;
      seen.insert(reward.gems);
    }
    EXPECT_EQ(*seen.begin(), c.minGems) << c.hearts;
    EXPECT_EQ(*seen.rbegin(), c.maxGems) << c.hearts;
    EXPECT_EQ(static_cast<int>(seen.size()), c.maxGems - c.minGems + 1) << "every value can be drawn";
  }
}

}  // namespace
