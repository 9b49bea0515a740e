/*
 * Works on a row of spelling blanks: it lays out the tiles, renders the row, reports how far it is
 * filled, takes pieces back and checks the answer. Undo and clearing touch open blanks only, so
 * spaces and given pieces keep their text.
 */
#include "words/answer_question_spell_utils.h"

#include <algorithm>

namespace Tools {

using ScenesScripts::Public::WordLetterData;
using ScenesScripts::Public::WordLetterDataPtr;

namespace {

// A blank the player fills: neither a space nor a given piece.
bool IsOpen(const WordLetterData& blank) { return !blank.isSpace && !blank.isStable; }

void Empty(WordLetterData& blank) {
  blank.isFill = false;
  blank.fillLetter.clear();
}

}  // namespace

std::vector<std::vector<std::string>> AnswerQuestionSpellUtils::SplitLettersIntoPiles(
    const std::vector<std::string>& letters) {
  std::vector<std::vector<std::string>> piles(2);
  if (letters.size() < 6) {
    piles[0] = letters;
    return piles;
  }
  // Even positions go to the first pile and odd ones to the second, so 7 letters give 4 and 3.
  for (std::size_t i = 0; i < letters.size(); ++i) piles[i % 2].push_back(letters[i]);
  return piles;
}

std::string AnswerQuestionSpellUtils::GenerateOutput(const Row& list) {
  std::string text;
  std::string lastToken;
  for (const auto& blank : list) {
    if (blank->isSpace) {
      text += "  ";
      lastToken = " ";
    } else if (blank->isFill) {
      text += blank->fillLetter;
      lastToken = blank->fillLetter;
    } else {
      // A gap is added only between two empty blanks, so that they can be counted: "c" followed by
      // two empty letters gives "c_ _".
      if (!text.empty() && lastToken == "_") text += " ";
      text += blank->isPhrase ? "__" : "_";
      lastToken = "_";
    }
  }
  return text;
}

bool AnswerQuestionSpellUtils::IsAnyFilled(const Row& list) {
  return std::any_of(list.begin(), list.end(), [](const auto& b) { return IsOpen(*b) && b->isFill; });
}

// Spaces and given pieces are included, so they must be marked filled for this to become true. An
// empty row counts as filled.
bool AnswerQuestionSpellUtils::AreAllFilled(const Row& list) {
  return std::all_of(list.begin(), list.end(), [](const auto& b) { return b->isFill; });
}

WordLetterDataPtr AnswerQuestionSpellUtils::SetLastFilledToFalse(Row& list) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (IsOpen(**it) && (*it)->isFill) {
      // The blank is emptied before it is returned, so its fillLetter no longer tells the caller
      // which piece was removed.
      Empty(**it);
      return *it;
    }
  }
  return nullptr;
}

bool AnswerQuestionSpellUtils::CheckAnswerRightOrNot(const Row& list) {
  return std::all_of(list.begin(), list.end(), [](const auto& b) { return b->isRight(); });
}

void AnswerQuestionSpellUtils::CheckAndSetClearFilled(Row& list) {
  for (auto& blank : list)
    if (IsOpen(*blank)) Empty(*blank);
}

}  // namespace Tools
