/*
 * Checks the multiple-choice questions built from a list of cards: four options, the index of the
 * right one, the question text and the card asked about. Most tests reseed the shared random
 * generator and then look at properties that must hold whatever is drawn, repeating over many
 * seeds where the spread of results matters. The card lists hold shared pointers, so comparing a
 * card with an expected one checks that it is the same record and not merely an equal one.
 */
#include "words/quiz_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/words/test_cards.h"
#include "words/card_type.h"
#include "words/list_utils.h"

namespace {

using ScenesScripts::Public::CardColorTypeUtils;
using ScenesScripts::Public::WordDataList;
using Tools::ListUtils;
using Tools::QuestionType;
using Tools::Quiz;
using Tools::QuizGenerator;
using words_test::Word;

// Five words, each on a card of every colour: 20 cards.
WordDataList TwentyCardsOfFiveWords() {
  const std::vector<std::pair<std::string, std::string>> words = {
      {"apple", "苹果"}, {"cat", "猫"}, {"dog", "狗"}, {"book", "书"}, {"fish", "鱼"}};
  WordDataList cards;
  // Colour is the outer loop, so the first five cards are the red ones, one for each word, and the
  // word repeats every five places. Index 7, for example, is the yellow "dog" card (7 / 5 = 1, 7 %
  // 5 = 2).
  for (auto color : CardColorTypeUtils::CardColorTypes)
    for (const auto& [word, meaning] : words) cards.push_back(Word(word, "n.", meaning, color));
  return cards;
}

TEST(QuizGenerator, OneWordGivesThreeEmptyOptions) {
  const WordDataList cards = {Word("apple", "n.", "苹果")};
  std::set<int> positions;
  // Forty seeds give the answer the chance to land in each of the four positions, which the set
  // comparison after the loop requires.
  for (unsigned seed = 0; seed < 40; ++seed) {
    ListUtils::random.seed(seed);
    const Quiz quiz = QuizGenerator::GenerateQuizEnglishToChinese(cards);
    // The size and range checks are ASSERTs because the lines below index into options; a failure
    // has to end the test before that happens.
    ASSERT_EQ(quiz.options.size(), 4u);
    ASSERT_GE(quiz.correctIndex, 0);
    ASSERT_LE(quiz.correctIndex, 3);
    EXPECT_EQ(quiz.options[quiz.correctIndex], "n.苹果");
    EXPECT_EQ(std::count(quiz.options.begin(), quiz.options.end(), ""), 3);
    EXPECT_EQ(quiz.questionText, "apple");
    EXPECT_EQ(quiz.correctWord, cards[0]);
    positions.insert(quiz.correctIndex);
  }
  EXPECT_EQ(positions, (std::set<int>{0, 1, 2, 3}));
}

TEST(QuizGenerator, TwentyCardsOfFiveWordsAskFourDistinctWords) {
  const auto cards = TwentyCardsOfFiveWords();
  for (unsigned seed = 0; seed < 30; ++seed) {
    ListUtils::random.seed(seed);
    for (const auto type : {QuestionType::EnglishToChineseType, QuestionType::ChineseToEnglishType}) {
      const Quiz quiz = QuizGenerator::GenerateQuizWithProbability(cards, type);
      EXPECT_EQ(quiz.questionType, type);
      ASSERT_EQ(quiz.options.size(), 4u);
      // A set drops duplicates, so a size of 4 means no two options are alike, although each word
      // occurs on four cards.
      EXPECT_EQ(std::set<std::string>(quiz.options.begin(), quiz.options.end()).size(), 4u);
      // The correct card is the first card of its word.
      const auto first = std::find_if(cards.begin(), cards.end(),
                                      [&](const auto& c) { return c->word == quiz.correctWord->word; });
      // Pointer comparison: with this list the card must be one of the five red ones at the front,
      // not a later card with the same word.
      EXPECT_EQ(quiz.correctWord, *first);
      if (type == QuestionType::EnglishToChineseType) {
        EXPECT_EQ(quiz.questionText, quiz.correctWord->word);
        EXPECT_EQ(quiz.options[quiz.correctIndex], quiz.correctWord->GetAllMeaning());
      } else {
        EXPECT_EQ(quiz.questionText, quiz.correctWord->GetAllMeaning());
        EXPECT_EQ(quiz.options[quiz.correctIndex], quiz.correctWord->word);
      }
    }
  }
}

// The spelling type has no multiple-choice form here, so the result reports the meaning-to-word
// type instead of the one passed in.
TEST(QuizGenerator, EveryOtherTypeAsksForTheWord) {
  const auto cards = TwentyCardsOfFiveWords();
  const Quiz quiz = QuizGenerator::GenerateQuizWithProbability(cards, QuestionType::EnglishSpellingType);
  EXPECT_EQ(quiz.questionType, QuestionType::ChineseToEnglishType);
  EXPECT_EQ(quiz.options[quiz.correctIndex], quiz.correctWord->word);
}

TEST(QuizGenerator, NoWordsGiveABlankQuestion) {
  const Quiz quiz = QuizGenerator::GenerateQuizChineseToEnglish({});
  EXPECT_EQ(quiz.options, std::vector<std::string>(4, ""));
  // With no cards the result still carries a blank record, so code that reads correctWord need not
  // test for null first. GetRandomWordData differs: it returns nullptr for an empty list.
  ASSERT_NE(quiz.correctWord, nullptr);
  EXPECT_EQ(quiz.correctWord->word, "");
  EXPECT_EQ(quiz.questionText, "");
  EXPECT_GE(quiz.correctIndex, 0);
  EXPECT_LE(quiz.correctIndex, 3);
}

TEST(QuizGenerator, SameSeedSameQuestion) {
  const auto cards = TwentyCardsOfFiveWords();
  ListUtils::random.seed(5);
  const Quiz a = QuizGenerator::GenerateQuizEnglishToChinese(cards);
  // Reseeding puts the generator back to the same state; without it the second call would carry on
  // from where the first one stopped.
  ListUtils::random.seed(5);
  const Quiz b = QuizGenerator::GenerateQuizEnglishToChinese(cards);
  EXPECT_EQ(a.options, b.options);
  EXPECT_EQ(a.correctIndex, b.correctIndex);
}

TEST(QuizGenerator, RandomWordComesFromTheList) {
  const auto cards = TwentyCardsOfFiveWords();
  std::set<std::shared_ptr<ScenesScripts::Public::WordData>> seen;
  for (int i = 0; i < 200; ++i) seen.insert(QuizGenerator::GetRandomWordData(cards));
  // The set is keyed by pointer, so it counts cards and not words: 20 distinct records are
  // expected, not 5.
  EXPECT_EQ(seen.size(), cards.size());
  EXPECT_EQ(QuizGenerator::GetRandomWordData({}), nullptr);
}

}  // namespace
