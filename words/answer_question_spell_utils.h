#pragma once
// Operations on a row of spelling blanks, shared by the card game's spelling question,
// the spelling quiz and the sentence ball game. Rows are changed in place.
#include <string>
#include <vector>

#include "words/word_letter_data.h"

namespace Tools {

struct AnswerQuestionSpellUtils {
  using Row = ScenesScripts::Public::WordLetterDataList;

  // Two rows of tiles: all in the first under 6 letters, else alternating.
  static std::vector<std::vector<std::string>> SplitLettersIntoPiles(const std::vector<std::string>& letters);
  // The row as shown: filled pieces touch, empty blanks are "_" ("__" for phrase
  // pieces) separated by one space, a space blank is two spaces.
  static std::string GenerateOutput(const Row& list);
  static bool IsAnyFilled(const Row& list);
  static bool AreAllFilled(const Row& list);
  // Empties the last filled open blank and returns it; nullptr when there is none.
  static ScenesScripts::Public::WordLetterDataPtr SetLastFilledToFalse(Row& list);
  static bool CheckAnswerRightOrNot(const Row& list);
  static void CheckAndSetClearFilled(Row& list);
};

}  // namespace Tools
