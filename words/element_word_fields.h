#pragma once
// The fields every game's word record takes from a level element: the word, its short
// meaning (the one games show), part of speech, pronunciation, both voices and picture.
#include "service/messages/level_records.h"

namespace ScenesScripts::Public {

template <class Word>
void CopyElementWordFields(const PublicServer::Element& element, Word& word) {
  word.word = element.elementEn;
  word.meaning = element.meaningZhEasy;
  word.part_of_speech = element.partOfSpeech;
  word.pronunciation = element.pronunciation;
  word.voiceZh = element.voiceZh;
  word.voiceEn = element.voiceEn;
  word.imageUrl = element.image;
}

}  // namespace ScenesScripts::Public
