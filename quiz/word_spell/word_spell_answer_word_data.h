#pragma once
// One word of the spelling quiz, made from a level element. Records are shared by
// pointer between the word list and the queue; Clone() makes the copy a wrong answer
// puts back.
#include <memory>
#include <string>

#include "words/word_data.h"

namespace ScenesScripts::WordSpellScene::Data {

struct WordSpellAnswerWordData;
using WordSpellAnswerWordDataPtr = std::shared_ptr<WordSpellAnswerWordData>;

struct WordSpellAnswerWordData {
  std::string word;  // the text to build
  std::string meaning;
  std::string part_of_speech;
  std::string pronunciation;
  std::string example_sentence;
  std::string voiceZh;
  std::string voiceEn;
  std::string imageUrl;

  WordSpellAnswerWordDataPtr Clone() const;
  std::string GetAllMeaning() const;  // part of speech directly followed by meaning
  // The card game's record with the same eight fields.
  ScenesScripts::Public::WordDataPtr copy() const;
};

}  // namespace ScenesScripts::WordSpellScene::Data
