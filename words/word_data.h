#pragma once
// One card of the card game. Cards are shared by reference between the deck, the
// hands and the centre pile (a card drawn twice is the same object), so they live in
// shared pointers; copy() and Clone() make new cards.
#include <memory>
#include <string>
#include <vector>

#include "words/card_type.h"

namespace ScenesScripts::Public {

struct WordData;
using WordDataPtr = std::shared_ptr<WordData>;
using WordDataList = std::vector<WordDataPtr>;

struct WordData {
  int segment = 0;  // sentence-audio number; the card game never fills it
  std::string word;  // "" on function cards
  std::string meaning;
  std::string part_of_speech;
  std::string pronunciation;
  std::string example_sentence;
  // A colour-change card takes the chosen colour here when it is played.
  CardColorType cardColorType = CardColorType::NoneType;
  CardType cardtype = CardType::NORMAL_WORD;
  std::string voiceZh;
  std::string voiceEn;
  std::string imageUrl;

  // Both make a new card with every field copied; the list utilities multiply cards
  // with Clone().
  WordDataPtr copy() const;
  WordDataPtr Clone() const;

  std::string GetAllMeaning() const;  // part of speech directly followed by meaning

  // May this card be laid on the centre card `preWordCard`?
  bool IsPlayable(const WordData& preWordCard) const;
};

}  // namespace ScenesScripts::Public
