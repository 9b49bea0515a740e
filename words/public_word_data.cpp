/*
 * Copies word records and joins their fields into display text.
 */
#include "words/public_word_data.h"

#include <algorithm>

namespace ScenesScripts::Public {

PublicWordDataPtr PublicWordData::Clone() const { return std::make_shared<PublicWordData>(*this); }

PublicWordDataPtr PublicWordData::copy() const { return std::make_shared<PublicWordData>(*this); }

// No separator is added: "n." and "apple" give "n.apple".
std::string PublicWordData::GetAllMeaning() const { return part_of_speech + meaning; }

std::string PublicWordData::GetAllWordAndPronunciation() const {
  return word + " " + pronunciation;
}

bool PublicWordData::IsHaveRootsAffixes() const {
  // An empty string counts as blank too, because all_of holds for an empty range.
  const bool blank = std::all_of(rootsAffixes.begin(), rootsAffixes.end(), [](unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  });
  return !blank && rootsAffixes != "无";
}

// Empty sentences still leave their numbers and line breaks in the result.
std::string PublicWordData::GetSentenceText() const {
  return "1、" + sentence1 + "\n  " + sentence1Zh + "\n2、" + sentence2 + "\n  " + sentence2Zh;
}

}  // namespace ScenesScripts::Public
