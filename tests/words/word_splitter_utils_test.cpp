/*
 * Checks how a word or sentence is cut into pieces, how the pieces become a row of blanks to fill,
 * and how wrong pieces are made to mix in with the right ones. The steps follow one another:
 * GetWordLetters yields a phrase flag and the pieces, CreateWordLetterDataList turns these into a
 * row, and GetNeedFillWordLetters reads back what the player still has to supply. Several results
 * depend on the shared random generator, so those tests seed it and check properties or the set of
 * sizes seen over many seeds.
 */
#include "words/word_splitter_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <regex>
#include <set>

#include "words/list_utils.h"

namespace {

using ScenesScripts::Public::WordLetterDataList;
using Tools::ListUtils;
using Tools::WordSplitterUtils;
using Pieces = std::vector<std::string>;

// One input with its expected result. The phrase flag means that the pieces may be longer than one
// letter, as with "ba", "na", "na".
struct SplitCase {
  std::string word;
  bool isSentence;
  bool isPhrase;
  Pieces pieces;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as SplitCase. The quotes make spaces in the word visible.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.word << '"' << (c.isSentence ? " sentence" : ""); }

// Has no state of its own; it exists to hand each SplitCase to the test body through GetParam.
class GetWordLettersTest : public testing::TestWithParam<SplitCase> {};

TEST_P(GetWordLettersTest, CutsWordIntoPieces) {
  const auto& c = GetParam();
  const auto [isPhrase, pieces] = WordSplitterUtils::GetWordLetters(c.word, c.isSentence);
  EXPECT_EQ(isPhrase, c.isPhrase);
  EXPECT_EQ(pieces, c.pieces);
}

// The rows cover both sides of the length limit: "apple" with five characters falls into letters,
// "banana" with six into syllables. With a space, each part is cut into syllables and the space
// stays as a piece of its own, so "ice cream" gives "i", "ce", " ", "cream". In sentence mode the
// parts between spaces stay whole.
INSTANTIATE_TEST_SUITE_P(
    Words, GetWordLettersTest,
    testing::Values(SplitCase{"apple", false, false, {"a", "p", "p", "l", "e"}},
                    SplitCase{"cat", false, false, {"c", "a", "t"}},
                    SplitCase{"banana", false, true, {"ba", "na", "na"}},
                    SplitCase{"basket", false, true, {"bas", "ket"}},
                    SplitCase{"window", false, true, {"win", "dow"}},
                    SplitCase{"strength", false, true, {"strength"}},
                    SplitCase{"rhythm", false, true, {"rhythm"}},
                    SplitCase{"orange", false, true, {"o", "ran", "ge"}},
                    SplitCase{"elephant", false, true, {"e", "lep", "hant"}},
                    SplitCase{"classroom", false, true, {"clas", "sroom"}},
                    SplitCase{"Sunday", false, true, {"Sun", "day"}},
                    SplitCase{"ice cream", false, true, {"i", "ce", " ", "cream"}},
                    SplitCase{"by bus", false, true, {"by", " ", "bus"}},
                    // Two spaces in a row give an empty part, which adds no syllable.
                    SplitCase{"go  home", false, true, {"go", " ", " ", "ho", "me"}},
                    SplitCase{"I like apples", true, true, {"I", " ", "like", " ", "apples"}},
                    // Sentence mode without a space still splits like a word.
                    SplitCase{"apple", true, false, {"a", "p", "p", "l", "e"}},
                    // Length counts characters, not bytes: "café" is four letters.
                    SplitCase{"café", false, false, {"c", "a", "f", "é"}}),
    [](const testing::TestParamInfo<SplitCase>& info) {
      std::string name;
      // Test names may hold just letters, digits and underscores, so other bytes are replaced. The
      // unsigned char matters because std::isalnum is undefined for negative values, which the
      // bytes of "é" could be as plain char. The index keeps names unique: "ice cream" becomes
      // "ice_cream_11".
      for (unsigned char c : info.param.word) name += std::isalnum(c) ? static_cast<char>(c) : '_';
      return name + (info.param.isSentence ? "_sentence" : "") + "_" + std::to_string(info.index);
    });

// The splitter walks the syllable pattern by hand; it must agree with the pattern
// itself on plain ASCII words.
TEST(WordSplitterUtils, SyllablesMatchThePattern) {
  // The pattern is matched without regard to case, which "AEIOU" and "OrAnGe" exercise.
  const std::regex pattern(std::string(WordSplitterUtils::syllablePattern), std::regex::icase);
  for (const std::string word : {"banana", "basket", "strengths", "queue", "aaa", "AEIOU", "bcdaeb", "Sunday",
                                 "xylophone", "beautiful", "uu", "straight", "programming", "eat", "OrAnGe"}) {
    Pieces expected;
    // The iterator yields matches from left to right without overlap, and characters outside a
    // match are dropped; the splitter has to give the same sequence.
    for (auto it = std::sregex_iterator(word.begin(), word.end(), pattern); it != std::sregex_iterator(); ++it)
      expected.push_back(it->str());
    EXPECT_EQ(WordSplitterUtils::GetWordLettersBySyllable(word), expected) << word;
  }
}

TEST(WordSplitterUtils, PhraseWithoutSpaceIsOnePiece) {
  EXPECT_EQ(WordSplitterUtils::GetWordLettersByPhrase("hello", false), Pieces{"hello"});
}

TEST(WordSplitterUtils, RowMakesSpaceBlanksFilled) {
  // The space blank is filled from the start, so a check that the whole row is filled doesn't wait
  // for the player to supply it. The other blanks start empty, and index is the position in the
  // row with spaces counted.
  const auto row = WordSplitterUtils::CreateWordLetterDataList(true, {"i", "ce", " ", "cream"}, false);
  ASSERT_EQ(row.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(row[i]->index, i);
    EXPECT_TRUE(row[i]->isPhrase);
    EXPECT_FALSE(row[i]->isStable);
  }
  EXPECT_EQ(row[1]->rightLetter, "ce");
  EXPECT_FALSE(row[1]->isFill);
  EXPECT_EQ(row[1]->fillLetter, "");
  EXPECT_TRUE(row[2]->isSpace);
  EXPECT_TRUE(row[2]->isFill);
  EXPECT_EQ(row[2]->fillLetter, " ");
  EXPECT_EQ(WordSplitterUtils::GetNeedFillWordLetters(row), (Pieces{"i", "ce", "cream"}));
}

// With three words no piece is given away, whatever the seed. Spaces are left out of the pieces to
// supply.
TEST(WordSplitterUtils, SentenceRowOfThreeKeepsAllOpen) {
  for (unsigned seed = 0; seed < 20; ++seed) {
    ListUtils::random.seed(seed);
    const auto [isPhrase, pieces] = WordSplitterUtils::GetWordLetters("I like apples", true);
    const auto row = WordSplitterUtils::CreateWordLetterDataList(isPhrase, pieces, true);
    EXPECT_EQ(WordSplitterUtils::GetNeedFillWordLetters(row), (Pieces{"I", "like", "apples"}));
  }
}

TEST(WordSplitterUtils, SentenceRowOfTenKeepsThreeToSixOpen) {
  // Ten pieces and two spaces. Sentence mode gives some pieces away, leaving between three and six
  // open; spaces take no part in that count.
  const Pieces pieces = {"a", "b", " ", "c", "d", "e", " ", "f", "g", "h", "i", "j"};
  std::set<std::size_t> openCounts;
  for (unsigned seed = 0; seed < 200; ++seed) {
    ListUtils::random.seed(seed);
    const auto row = WordSplitterUtils::CreateWordLetterDataList(true, pieces, true);
    std::size_t open = 0;
    for (const auto& blank : row) {
      if (blank->isSpace) {
        EXPECT_FALSE(blank->isStable);
        continue;
      }
      // A given piece must be both marked stable and already filled with its right text, since it
      // is shown but never asked for.
      if (blank->isStable) {
        EXPECT_TRUE(blank->isFill);
        EXPECT_EQ(blank->fillLetter, blank->rightLetter);
      } else {
        EXPECT_FALSE(blank->isFill);
        ++open;
      }
    }
    EXPECT_EQ(WordSplitterUtils::GetNeedFillWordLetters(row).size(), open);
    openCounts.insert(open);
  }
  // Equality works both ways: no count outside 3 to 6 may occur, and each count inside must turn
  // up within the 200 seeds.
  EXPECT_EQ(openCounts, (std::set<std::size_t>{3, 4, 5, 6}));
}

TEST(WordSplitterUtils, NoOpenBlankNeedsNothing) {
  auto row = WordSplitterUtils::CreateWordLetterDataList(false, {"a", " ", "b"}, false);
  // Marking a blank stable is enough to take it off the list of needed pieces, even though nothing
  // has been filled in here.
  row[0]->isStable = true;
  row[2]->isStable = true;
  EXPECT_TRUE(WordSplitterUtils::GetNeedFillWordLetters(row).empty());
}

TEST(WordSplitterUtils, ExtraLettersAddThreeOrFourWrongPieces) {
  const Pieces pieces = {"ba", "na", "na", "s"};
  std::set<std::size_t> sizes;
  for (unsigned seed = 0; seed < 100; ++seed) {
    ListUtils::random.seed(seed);
    auto tiles = WordSplitterUtils::GetWordWithExtraLetters(pieces, false);
    sizes.insert(tiles.size());
    // Removes one tile for each right piece, so "na" must be present twice. What remains are the
    // added pieces, and none of them may equal a right one.
    for (const auto& piece : pieces) {
      const auto it = std::find(tiles.begin(), tiles.end(), piece);
      // This has to stop the test on failure, because erasing the end iterator is undefined.
      ASSERT_NE(it, tiles.end()) << piece;
      tiles.erase(it);
    }
    for (const auto& wrong : tiles) EXPECT_EQ(std::count(pieces.begin(), pieces.end(), wrong), 0) << wrong;
  }
  // Four right pieces plus three or four wrong ones.
  EXPECT_EQ(sizes, (std::set<std::size_t>{7, 8}));
}

TEST(WordSplitterUtils, SentenceModeAddsNoDistractor) {
  const Pieces pieces = {"I", " ", "like", " ", "apples"};
  auto tiles = WordSplitterUtils::GetWordWithExtraLetters(pieces, true);
  auto sorted = pieces;
  // The order of the tiles is not part of the check, so both lists are sorted before they are
  // compared. The spaces stay among the tiles.
  std::sort(tiles.begin(), tiles.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(tiles, sorted);
  EXPECT_TRUE(WordSplitterUtils::GetWordWithExtraLetters({}, false).empty());
}

TEST(WordSplitterUtils, DistractorsChangeOneCharacterOfTheirSource) {
  ListUtils::random.seed(7);
  const auto distractors = WordSplitterUtils::GenerateSyllableDistractors({"ba"}, 50);
  ASSERT_EQ(distractors.size(), 50u);
  for (const auto& d : distractors) {
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NE(d, "ba");
    // Exactly one of the two characters may differ, and it must stay in its class: "da" and "be"
    // pass, "de" fails because both changed. Here "y" counts as a consonant.
    const bool consonantChanged = d[1] == 'a' && std::string_view("bcdfghjklmnpqrstvwxyz").find(d[0]) != std::string_view::npos;
    const bool vowelChanged = d[0] == 'b' && std::string_view("aeiou").find(d[1]) != std::string_view::npos;
    EXPECT_TRUE(consonantChanged || vowelChanged) << d;
  }
  // An upper-case vowel is replaced like a consonant.
  for (const auto& d : WordSplitterUtils::GenerateSyllableDistractors({"zA"}, 30))
    EXPECT_TRUE(d[1] == 'A' || std::string_view("bcdfghjklmnpqrstvwxyz").find(d[1]) != std::string_view::npos) << d;
}

// A source that is itself a preposition is swapped for another entry of the list instead of having
// a character changed.
TEST(WordSplitterUtils, PrepositionsGetPrepositionDistractors) {
  ListUtils::random.seed(3);
  const auto distractors = WordSplitterUtils::GenerateSyllableDistractors({"by"}, 20);
  ASSERT_EQ(distractors.size(), 20u);
  for (const auto& d : distractors)
    EXPECT_NE(std::find(WordSplitterUtils::prepositions.begin(), WordSplitterUtils::prepositions.end(), d),
              WordSplitterUtils::prepositions.end())
        << d;
}

// One-letter pieces are replaced by lower-case letters that occur nowhere in the word, so for
// "cat" none of c, a or t may come back.
TEST(WordSplitterUtils, SingleLettersGetOtherLetters) {
  ListUtils::random.seed(11);
  const Pieces pieces = {"c", "a", "t"};
  for (const auto& d : WordSplitterUtils::GenerateSyllableDistractors(pieces, 40)) {
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(d[0] >= 'a' && d[0] <= 'z');
    EXPECT_EQ(std::count(pieces.begin(), pieces.end(), d), 0) << d;
  }
}

TEST(WordSplitterUtils, DistractorsGiveUpWhenNoWrongPieceExists) {
  // Every one-letter candidate is already a correct piece: no distractor can be made,
  // and the call must still return.
  Pieces alphabet;
  // The arguments are a count and a character, so each entry is a string of one letter.
  for (char c = 'a'; c <= 'z'; ++c) alphabet.emplace_back(1, c);
  // The requested number is an upper limit: asking for 4 can give fewer, down to none. An empty
  // source list gives none as well.
  EXPECT_TRUE(WordSplitterUtils::GenerateSyllableDistractors(alphabet, 4).empty());
  EXPECT_TRUE(WordSplitterUtils::GenerateSyllableDistractors({}, 4).empty());
}

}  // namespace
