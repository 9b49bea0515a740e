// A word spelled from tiles: picking, taking back and deleting by tile index, the
// filled-row rule for taps, the judgement, and the pipeline that makes the tiles.
#include "words/spelling_row.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "words/list_utils.h"
#include "words/word_splitter_utils.h"

namespace {

using Tools::SpellingRow;
using Tools::WordSplitterUtils;

// The row of `word` with the given tiles (in that order).
SpellingRow RowOf(const std::string& word, std::vector<std::string> tiles) {
  const auto [isPhrase, pieces] = WordSplitterUtils::GetWordLetters(word, false);
  return SpellingRow(WordSplitterUtils::CreateWordLetterDataList(isPhrase, pieces, false), std::move(tiles));
}

TEST(SpellingRow, PickFreeAndDeleteFollowTheTilesByIndex) {
  // Two tiles show "p": each fills its own blank and is taken back on its own.
  SpellingRow row = RowOf("apple", {"p", "a", "x", "p", "l", "e"});
  EXPECT_EQ(row.Text(), "_ _ _ _ _");
  EXPECT_FALSE(row.IsAnyFilled());
  EXPECT_EQ(row.Pick(1), 0);   // a
  EXPECT_EQ(row.Pick(3), 1);   // the second p
  EXPECT_EQ(row.Pick(0), 2);   // the first p
  EXPECT_EQ(row.Pick(0), SpellingRow::None) << "a picked tile is not picked twice";
  EXPECT_EQ(row.Text(), "app_ _");
  EXPECT_EQ(row.TileOfBlank(1), 3);

  // Taking back the tile in the middle leaves a gap that the next pick fills.
  EXPECT_EQ(row.Free(3), 1);
  EXPECT_FALSE(row.tiles()[3].picked);
  EXPECT_EQ(row.Text(), "a_p_ _");
  EXPECT_EQ(row.Free(3), SpellingRow::None) << "it fills nothing any more";
  EXPECT_EQ(row.Pick(4), 1);
  EXPECT_EQ(row.Text(), "alp_ _");

  // Delete empties the last filled blank and frees the tile that filled it.
  EXPECT_EQ(row.DeleteLast(), 0);
  EXPECT_FALSE(row.tiles()[0].picked);
  EXPECT_EQ(row.Text(), "al_ _ _");
  EXPECT_EQ(row.DeleteLast(), 4);
  EXPECT_EQ(row.DeleteLast(), 1);
  EXPECT_EQ(row.DeleteLast(), SpellingRow::None);
  EXPECT_FALSE(row.IsAnyFilled());
  EXPECT_EQ(row.Pick(-1), SpellingRow::None);
  EXPECT_EQ(row.Pick(6), SpellingRow::None);
}

TEST(SpellingRow, AFullRowOnlyLetsPickedTilesRespond) {
  SpellingRow row = RowOf("cat", {"t", "c", "o", "a"});
  for (int tile : {1, 3, 0}) ASSERT_NE(row.Pick(tile), SpellingRow::None);
  EXPECT_TRUE(row.AreAllFilled());
  EXPECT_FALSE(row.CanTap(2)) << "the unpicked tile waits";
  EXPECT_TRUE(row.CanTap(3));
  EXPECT_EQ(row.Pick(2), SpellingRow::None) << "no empty blank";
  ASSERT_NE(row.Free(3), SpellingRow::None);
  EXPECT_TRUE(row.CanTap(2)) << "taking one back opens every tile again";
  EXPECT_FALSE(row.CanTap(9));
}

TEST(SpellingRow, JudgementNeedsEveryBlankRight) {
  struct Case {
    std::vector<int> picks;
    bool right;
    const char* why;
  } cases[] = {
      {{1, 3, 0}, true, "c a t"},
      {{1, 2, 0}, false, "c o t"},
      {{1, 3}, false, "a blank left empty"},
      {{}, false, "nothing filled"},
  };
  for (const auto& c : cases) {
    SpellingRow row = RowOf("cat", {"t", "c", "o", "a"});
    for (int tile : c.picks) row.Pick(tile);
    EXPECT_EQ(row.IsRight(), c.right) << c.why;
  }
  // A gap in the middle: the last two filled, the first freed again.
  SpellingRow gap = RowOf("cat", {"t", "c", "o", "a"});
  for (int tile : {1, 3, 0}) gap.Pick(tile);
  gap.Free(1);
  EXPECT_EQ(gap.Text(), "_at");
  EXPECT_FALSE(gap.IsRight());
  gap.Clear();
  EXPECT_EQ(gap.Text(), "_ _ _");
  EXPECT_TRUE(std::none_of(gap.tiles().begin(), gap.tiles().end(), [](const auto& t) { return t.picked; }));
}

TEST(SpellingRow, PhraseSpacesArePrefilledAndTilesAreDealtByIndex) {
  SpellingRow row = RowOf("ice cream", {"i", "ce", "cream"});
  EXPECT_EQ(row.Text(), "__ __  __");
  for (int tile : {0, 1, 2}) row.Pick(tile);
  EXPECT_TRUE(row.AreAllFilled());
  EXPECT_TRUE(row.IsRight());
  EXPECT_EQ(row.RightText(), "ice cream");
  EXPECT_EQ(row.DeleteLast(), 2) << "the space blank is never emptied";
  EXPECT_EQ(row.Text(), "ice  __");

  EXPECT_EQ(row.TilePiles(), (std::vector<std::vector<int>>{{0, 1, 2}, {}}));
  SpellingRow six = RowOf("cat", {"a", "a", "b", "c", "t", "x"});
  EXPECT_EQ(six.TilePiles(), (std::vector<std::vector<int>>{{0, 2, 4}, {1, 3, 5}}));
}

TEST(SpellingRow, ForWordOffersTheNeededPiecesAndThreeOrFourOthers) {
  struct Case {
    const char* word;
    std::vector<std::string> pieces;
  } cases[] = {
      {"apple", {"a", "p", "p", "l", "e"}},
      {"basket", {"bas", "ket"}},
      {"ice cream", {"i", "ce", "cream"}},
  };
  for (const auto& c : cases) {
    for (unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(c.word) + " seed " + std::to_string(seed));
      Tools::ListUtils::random.seed(seed);
      SpellingRow row = SpellingRow::ForWord(c.word, false);
      std::vector<std::string> texts;
      for (const auto& tile : row.tiles()) texts.push_back(tile.text);
      const std::size_t extra = texts.size() - c.pieces.size();
      EXPECT_TRUE(extra == 3 || extra == 4) << texts.size();
      for (const auto& piece : c.pieces) {
        auto it = std::find(texts.begin(), texts.end(), piece);
        ASSERT_NE(it, texts.end()) << piece;
        texts.erase(it);
      }
      EXPECT_EQ(row.RightText(), c.word);
      // Spelling it right through the tiles judges right.
      for (std::size_t b = 0; b < row.blanks().size(); ++b) {
        if (row.blanks()[b]->isFill) continue;
        for (int t = 0; t < row.TileCount(); ++t) {
          if (!row.tiles()[t].picked && row.tiles()[t].text == row.blanks()[b]->rightLetter) {
            row.Pick(t);
            break;
          }
        }
      }
      EXPECT_TRUE(row.IsRight());
    }
  }
  EXPECT_EQ(SpellingRow::ForWord("", false).TileCount(), 0) << "an empty word offers nothing";
}

}  // namespace
