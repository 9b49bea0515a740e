#pragma once
// The general word record of the snake, sentence-ball, meaning-quiz and browser
// screens. Field names double as the keys of the local word-list resource.
#include <memory>
#include <string>
#include <vector>

#include "service/json/json_codec.h"

namespace ScenesScripts::Public {

struct PublicWordData;
using PublicWordDataPtr = std::shared_ptr<PublicWordData>;
using PublicWordDataVector = std::vector<PublicWordDataPtr>;

struct PublicWordData {
  int segment = 0;  // sentence-audio number; only the local word list fills it
  std::string word;  // a phrase keeps its words separated by spaces
  std::string meaning;
  std::string part_of_speech;
  std::string pronunciation;
  std::string example_sentence;
  std::string voiceZh;
  std::string voiceEn;
  std::string imageUrl;
  std::string sentence1;
  std::string voiceSentence1;
  std::string sentence1Zh;
  std::string voiceSentence1Zh;
  std::string sentence2;
  std::string voiceSentence2;
  std::string sentence2Zh;
  std::string voiceSentence2Zh;
  std::string rootsAffixes;  // "无" means there is none

  PublicWordDataPtr Clone() const;
  PublicWordDataPtr copy() const;

  std::string GetAllMeaning() const;
  std::string GetAllWordAndPronunciation() const;
  bool IsHaveSentence() const { return true; }
  bool IsHaveRootsAffixes() const;
  std::string GetSentenceText() const;
  const std::string& GetRootsAffixesText() const { return rootsAffixes; }

  static constexpr auto Fields() {
    using ScenesScripts::PublicServer::Field;
    using W = PublicWordData;
    return std::make_tuple(
        Field("segment", &W::segment), Field("word", &W::word), Field("meaning", &W::meaning),
        Field("part_of_speech", &W::part_of_speech), Field("pronunciation", &W::pronunciation),
        Field("example_sentence", &W::example_sentence), Field("voiceZh", &W::voiceZh),
        Field("voiceEn", &W::voiceEn), Field("imageUrl", &W::imageUrl), Field("sentence1", &W::sentence1),
        Field("voiceSentence1", &W::voiceSentence1), Field("sentence1Zh", &W::sentence1Zh),
        Field("voiceSentence1Zh", &W::voiceSentence1Zh), Field("sentence2", &W::sentence2),
        Field("voiceSentence2", &W::voiceSentence2), Field("sentence2Zh", &W::sentence2Zh),
        Field("voiceSentence2Zh", &W::voiceSentence2Zh), Field("rootsAffixes", &W::rootsAffixes));
  }
};

// The wrapper object of the local word-list resource: {"word_list": [ ... ]}.
struct PublicWordDataList {
  PublicWordDataVector word_list;

  static constexpr auto Fields() {
    return std::make_tuple(ScenesScripts::PublicServer::Field("word_list", &PublicWordDataList::word_list));
  }
};

}  // namespace ScenesScripts::Public
