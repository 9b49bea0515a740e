/*
 * Maps each question type to its enumerator's name; a value outside the enum gives an empty
 * string.
 */
#include "words/question_type.h"

namespace Tools {

std::string_view ToString(QuestionType type) {
  switch (type) {
    case QuestionType::EnglishToChineseType: return "EnglishToChineseType";
    case QuestionType::ChineseToEnglishType: return "ChineseToEnglishType";
    case QuestionType::EnglishSpellingType: return "EnglishSpellingType";
  }
  return "";
}

}  // namespace Tools
