#pragma once
// Four-option meaning questions of the card game.
#include <string>
#include <vector>

#include "words/question_type.h"
#include "words/word_data.h"

namespace Tools {

struct Quiz {
  std::string questionText;
  std::vector<std::string> options;  // always four; "" pads a level with too few different words
  int correctIndex = 0;              // into options
  ScenesScripts::Public::WordDataPtr correctWord;
  QuestionType questionType = QuestionType::EnglishToChineseType;
};

struct QuizGenerator {
  // EnglishToChineseType asks for the meaning; any other type asks for the word.
  static Quiz GenerateQuizWithProbability(const ScenesScripts::Public::WordDataList& wordList,
                                          QuestionType questionType);
  static Quiz GenerateQuizEnglishToChinese(const ScenesScripts::Public::WordDataList& wordList);
  static Quiz GenerateQuizChineseToEnglish(const ScenesScripts::Public::WordDataList& wordList);
  // Uniform pick; nullptr for an empty list.
  static ScenesScripts::Public::WordDataPtr GetRandomWordData(const ScenesScripts::Public::WordDataList& wordList);
};

}  // namespace Tools
