/*
 * Checks the helpers behind a spelling question, where a word is a row of pieces that are filled
 * in, taken back and compared with the right letters. Rows come from WordSplitterUtils, so these
 * tests also depend on how it cuts words. The row holds pointers to its pieces: the tests change a
 * piece in place and the helpers see it, and the helpers' own changes show up in the same row. A
 * piece counts as answered through isFill and fillLetter together, so both are set each time.
 */
#include "words/answer_question_spell_utils.h"

#include <gtest/gtest.h>

#include "words/word_splitter_utils.h"

namespace {

using ScenesScripts::Public::WordLetterDataList;
using Tools::AnswerQuestionSpellUtils;
using Tools::WordSplitterUtils;

// A row for `word`, with the pieces at the given positions filled (rightly).
WordLetterDataList RowOf(const std::string& word, std::initializer_list<int> filled = {}) {
  // Positions count the space of a phrase as a piece: "by bus" gives by, space, bus, so its words
  // are at 0 and 2. Positions are not range-checked.
  const auto [isPhrase, pieces] = WordSplitterUtils::GetWordLetters(word, false);
  auto row = WordSplitterUtils::CreateWordLetterDataList(isPhrase, pieces, false);
  for (int i : filled) {
    row[i]->isFill = true;
    row[i]->fillLetter = row[i]->rightLetter;
  }
  return row;
}

struct OutputCase {
  std::string word;
  std::vector<int> filled;
  std::string shown;
};

TEST(AnswerQuestionSpellUtils, GenerateOutputShowsBlanksAndPieces) {
  // A blank stands for one piece: "_" in a word cut into single letters such as apple, "__" for
  // the longer pieces, whatever their length, so all of "cream" is one "__". Two blanks side by
  // side get a space between them, but a blank next to filled letters does not: filling 1 and 3 of
  // apple gives "_p_l_". The space between words comes out as two spaces.
  const std::vector<OutputCase> cases = {
      {"apple", {0, 1}, "ap_ _ _"},
      {"apple", {}, "_ _ _ _ _"},
      {"apple", {1, 3}, "_p_l_"},
      {"apple", {0, 1, 2, 3, 4}, "apple"},
      {"banana", {}, "__ __ __"},
      {"banana", {1}, "__na__"},
      {"ice cream", {}, "__ __  __"},
      {"ice cream", {0, 1}, "ice  __"},
      {"by bus", {0, 2}, "by  bus"},
  };
  for (const auto& c : cases) {
    auto row = RowOf(c.word);
    // Repeats the filling of RowOf, whose initializer_list parameter cannot be made from the
    // vector in the table.
    for (int i : c.filled) {
      row[i]->isFill = true;
      row[i]->fillLetter = row[i]->rightLetter;
    }
    EXPECT_EQ(AnswerQuestionSpellUtils::GenerateOutput(row), c.shown) << c.word;
  }
  EXPECT_EQ(AnswerQuestionSpellUtils::GenerateOutput({}), "");
}

// Six or seven pieces are dealt in turn, the odd one going to the first pile, so seven give 4 and
// 3. Five stay together in order. The result has two piles even when one or both are empty, so
// both can be indexed.
TEST(AnswerQuestionSpellUtils, SplitLettersIntoTwoPiles) {
  using Piles = std::vector<std::vector<std::string>>;
  EXPECT_EQ(AnswerQuestionSpellUtils::SplitLettersIntoPiles({"a", "b", "c", "d", "e", "f"}),
            (Piles{{"a", "c", "e"}, {"b", "d", "f"}}));
  EXPECT_EQ(AnswerQuestionSpellUtils::SplitLettersIntoPiles({"a", "b", "c", "d", "e"}),
            (Piles{{"a", "b", "c", "d", "e"}, {}}));
  EXPECT_EQ(AnswerQuestionSpellUtils::SplitLettersIntoPiles({"a", "b", "c", "d", "e", "f", "g"}),
            (Piles{{"a", "c", "e", "g"}, {"b", "d", "f"}}));
  EXPECT_EQ(AnswerQuestionSpellUtils::SplitLettersIntoPiles({}), (Piles{{}, {}}));
}

TEST(AnswerQuestionSpellUtils, FillStateIgnoresSpacesAndGivenPieces) {
  auto row = RowOf("by bus");  // by / (space) / bus
  EXPECT_FALSE(AnswerQuestionSpellUtils::IsAnyFilled(row));  // the space does not count
  EXPECT_FALSE(AnswerQuestionSpellUtils::AreAllFilled(row));

  // isStable marks a piece that was given with the question. It stays filled through undo and
  // clearing, and does not count as the player's input.
  row[0]->isStable = true;
  row[0]->isFill = true;
  row[0]->fillLetter = "by";
  EXPECT_FALSE(AnswerQuestionSpellUtils::IsAnyFilled(row));  // a given piece does not count
  // The only filled letters are the given ones, so there is nothing to take back and the result is
  // null.
  EXPECT_EQ(AnswerQuestionSpellUtils::SetLastFilledToFalse(row), nullptr);
  EXPECT_TRUE(row[0]->isFill);

  row[2]->isFill = true;
  row[2]->fillLetter = "sub";
  EXPECT_TRUE(AnswerQuestionSpellUtils::IsAnyFilled(row));
  // Being all filled says nothing about being right: "sub" completes the row but fails the answer
  // check below.
  EXPECT_TRUE(AnswerQuestionSpellUtils::AreAllFilled(row));
  EXPECT_FALSE(AnswerQuestionSpellUtils::CheckAnswerRightOrNot(row));

  // Clearing empties both the flag and the letters of the player's piece, leaving the row ready
  // for another try.
  AnswerQuestionSpellUtils::CheckAndSetClearFilled(row);
  EXPECT_FALSE(row[2]->isFill);
  EXPECT_EQ(row[2]->fillLetter, "");
  EXPECT_TRUE(row[1]->isFill);   // the space stays
  EXPECT_EQ(row[0]->fillLetter, "by");  // the given piece stays

  row[2]->isFill = true;
  row[2]->fillLetter = "bus";
  EXPECT_TRUE(AnswerQuestionSpellUtils::CheckAnswerRightOrNot(row));
}

TEST(AnswerQuestionSpellUtils, SetLastFilledToFalseEmptiesTheLastFilledBlank) {
  // Pieces 2 and 4 are blank from the start, so undo skips them and goes back through 3, 1 and 0
  // before it returns null.
  auto row = RowOf("apple", {0, 1, 3});
  const auto emptied = AnswerQuestionSpellUtils::SetLastFilledToFalse(row);
  ASSERT_EQ(emptied, row[3]);  // the row's own blank, changed in place
  EXPECT_FALSE(row[3]->isFill);
  EXPECT_EQ(row[3]->fillLetter, "");
  EXPECT_EQ(AnswerQuestionSpellUtils::SetLastFilledToFalse(row), row[1]);
  EXPECT_EQ(AnswerQuestionSpellUtils::SetLastFilledToFalse(row), row[0]);
  EXPECT_EQ(AnswerQuestionSpellUtils::SetLastFilledToFalse(row), nullptr);
}

TEST(AnswerQuestionSpellUtils, AnswerCheckIsExactAndCaseSensitive) {
  auto row = RowOf("Sunday", {0, 1});
  EXPECT_TRUE(AnswerQuestionSpellUtils::CheckAnswerRightOrNot(row));  // "Sun" / "day"
  row[0]->fillLetter = "sun";
  EXPECT_FALSE(AnswerQuestionSpellUtils::CheckAnswerRightOrNot(row));
  // An empty row is both right and all filled, since no piece speaks against it. A caller that
  // needs a real answer has to check for an empty row itself.
  EXPECT_TRUE(AnswerQuestionSpellUtils::CheckAnswerRightOrNot({}));
  EXPECT_TRUE(AnswerQuestionSpellUtils::AreAllFilled({}));

  ScenesScripts::Public::WordLetterData blank;
  EXPECT_TRUE(blank.isRight());  // "" against ""
}

}  // namespace
