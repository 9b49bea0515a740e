#pragma once
// The kind of a question card's question, from the user's question-type settings.
#include <string_view>
#include <vector>

#include "words/question_type.h"

namespace Tools {

struct QuestionUtils {
  // One of the kinds enabled in "QuestionTypeSelectionKey"; EnglishToChineseType when
  // none is.
  static QuestionType GetRandomSelectedQuestionType();

  // The kinds enabled by a stored selection ("true,false,True": word to meaning,
  // meaning to word, spelling; either case), in that order. A missing or unreadable
  // item counts as off.
  static std::vector<QuestionType> EnabledQuestionTypes(std::string_view selection);
};

}  // namespace Tools
