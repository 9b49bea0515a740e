#include "words/quiz_generator.h"

#include <random>
#include <unordered_set>

#include "words/list_utils.h"

namespace Tools {

using ScenesScripts::Public::WordData;
using ScenesScripts::Public::WordDataList;
using ScenesScripts::Public::WordDataPtr;

namespace {

int Draw(std::mt19937& generator, int minInclusive, int maxInclusive) {
  return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(generator);
}

// Shared by both directions: `option` is what an option shows of a card, `question`
// what the question shows of the correct card.
template <class OptionText, class QuestionText>
Quiz GenerateQuiz(const WordDataList& wordList, QuestionType type, OptionText option, QuestionText question) {
  // A fresh generator per question, seeded from the shared one so a fixed seed
  // still fixes every question.
  std::mt19937 generator(static_cast<std::mt19937::result_type>(ListUtils::random()));

  WordDataList pool;
  std::unordered_set<std::string> seen;
  for (const auto& card : wordList)
    if (card && seen.insert(card->word).second) pool.push_back(card);

  Quiz quiz;
  quiz.questionType = type;
  if (pool.empty()) {
    quiz.options.assign(4, "");
    quiz.correctWord = std::make_shared<WordData>();
    quiz.correctIndex = Draw(generator, 0, 3);
    return quiz;
  }

  const int correct = Draw(generator, 0, static_cast<int>(pool.size()) - 1);
  quiz.correctWord = pool[correct];
  pool.erase(pool.begin() + correct);
  // Words that read the same as the answer or an earlier option (two words with one
  // meaning) would show two identical options, so they are passed over.
  std::unordered_set<std::string> shown = {option(*quiz.correctWord)};
  while (!pool.empty() && quiz.options.size() < 3) {
    const int pick = Draw(generator, 0, static_cast<int>(pool.size()) - 1);
    std::string text = option(*pool[pick]);
    pool.erase(pool.begin() + pick);
    if (shown.insert(text).second) quiz.options.push_back(std::move(text));
  }
  quiz.options.resize(3);
  quiz.options.push_back(option(*quiz.correctWord));
  quiz.correctIndex = Draw(generator, 0, 3);
  std::swap(quiz.options[quiz.correctIndex], quiz.options[3]);
  quiz.questionText = question(*quiz.correctWord);
  return quiz;
}

}  // namespace

Quiz QuizGenerator::GenerateQuizWithProbability(const WordDataList& wordList, QuestionType questionType) {
  // EnglishSpellingType takes the second branch, and the quiz then reports ChineseToEnglishType.
  return questionType == QuestionType::EnglishToChineseType ? GenerateQuizEnglishToChinese(wordList)
                                                            : GenerateQuizChineseToEnglish(wordList);
}

Quiz QuizGenerator::GenerateQuizEnglishToChinese(const WordDataList& wordList) {
  return GenerateQuiz(
      wordList, QuestionType::EnglishToChineseType, [](const WordData& w) { return w.GetAllMeaning(); },
      [](const WordData& w) { return w.word; });
}

Quiz QuizGenerator::GenerateQuizChineseToEnglish(const WordDataList& wordList) {
  return GenerateQuiz(
      wordList, QuestionType::ChineseToEnglishType, [](const WordData& w) { return w.word; },
      [](const WordData& w) { return w.GetAllMeaning(); });
}

// Nulls and duplicates are not filtered, so a card listed twice is twice as likely and a null
// entry can be returned.
WordDataPtr QuizGenerator::GetRandomWordData(const WordDataList& wordList) {
  if (wordList.empty()) return nullptr;
  return wordList[ListUtils::Range(0, static_cast<int>(wordList.size()) - 1)];
}

}  // namespace Tools
