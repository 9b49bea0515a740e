/*
 * Copies and converts a quiz word.
 */
#include "quiz/word_spell/word_spell_answer_word_data.h"

namespace ScenesScripts::WordSpellScene::Data {

WordSpellAnswerWordDataPtr WordSpellAnswerWordData::Clone() const {
  // The copy is a separate record with its own strings, so the two can be told apart by pointer.
  return std::make_shared<WordSpellAnswerWordData>(*this);
}

// No separator is added: "n." and "apple" give "n.apple".
std::string WordSpellAnswerWordData::GetAllMeaning() const { return part_of_speech + meaning; }

ScenesScripts::Public::WordDataPtr WordSpellAnswerWordData::copy() const {
  auto card = std::make_shared<ScenesScripts::Public::WordData>();
  card->word = word;
  card->meaning = meaning;
  card->part_of_speech = part_of_speech;
  card->pronunciation = pronunciation;
  card->example_sentence = example_sentence;
  card->voiceZh = voiceZh;
  card->voiceEn = voiceEn;
  card->imageUrl = imageUrl;
  return card;
}

}  // namespace ScenesScripts::WordSpellScene::Data
