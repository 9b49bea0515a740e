#pragma once
// Cuts a word into the pieces a player rebuilds it from (letters, syllables or the
// words of a phrase), turns pieces into a row of blanks and mixes in wrong pieces.
// Every operation takes the sentence-mode flag of the hand-off record.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "words/word_letter_data.h"

namespace Tools {

struct WordSplitterUtils {
  // Distractors for a piece that is one of these words come from this list.
  static const std::array<std::string_view, 26> prepositions;
  static constexpr std::string_view vowels = "aeiou";
  static constexpr std::string_view consonants = "bcdfghjklmnpqrstvwxyz";
  static constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz";
  // Matched case-insensitively; only a, e, i, o and u are vowels.
  static constexpr std::string_view syllablePattern =
      "[^aeiou]*[aeiou]+(?:[^aeiou]*$|[^aeiou](?=[^aeiou]))?";

  using Pieces = std::vector<std::string>;

  static Pieces GetWordLettersByLetter(std::string_view word);
  static Pieces GetWordLettersBySyllable(std::string_view word);
  static Pieces GetWordLettersByPhrase(std::string_view word, bool isSentence);
  // (isPhrase, pieces)
  static std::pair<bool, Pieces> GetWordLetters(std::string_view word, bool isSentence);

  static Pieces GenerateSyllableDistractors(const Pieces& syllables, int numDistractors);

  static ScenesScripts::Public::WordLetterDataList& SetRandomStabledIndexes(
      ScenesScripts::Public::WordLetterDataList& wordLetterDataList);
  static ScenesScripts::Public::WordLetterDataList CreateWordLetterDataList(
      bool isPhrase, const Pieces& wordLetters, bool isSentence);
  static Pieces GetNeedFillWordLetters(const ScenesScripts::Public::WordLetterDataList& wordLetterDataList);
  static Pieces GetWordWithExtraLetters(const Pieces& wordLetters, bool isSentence);
};

}  // namespace Tools
