#pragma once
#include <string_view>

namespace Tools {

enum class QuestionType {
  EnglishToChineseType = 0,  // show the word, choose its meaning
  ChineseToEnglishType = 1,  // show the meaning, choose the word
  EnglishSpellingType = 2,   // spell the word from pieces
};

std::string_view ToString(QuestionType type);

}  // namespace Tools
