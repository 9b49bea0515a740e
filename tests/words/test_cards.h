/*
 * Builds card records on the heap for the tests, with the fields a test doesn't name left at their
 * defaults. Each call makes a new record, so two cards with equal contents are still different
 * pointers; tests that need a shared card copy the pointer.
 */
#pragma once
// Small builders for the card and blank records used across the word tests.
#include <memory>
#include <string>

#include "words/word_data.h"
#include "words/word_letter_data.h"

namespace words_test {

inline ScenesScripts::Public::WordDataPtr Card(ScenesScripts::Public::CardColorType color,
                                               ScenesScripts::Public::CardType type =
                                                   ScenesScripts::Public::CardType::NORMAL_WORD,
                                               std::string word = "") {
  auto card = std::make_shared<ScenesScripts::Public::WordData>();
  card->cardColorType = color;
  card->cardtype = type;
  card->word = std::move(word);
  return card;
}

// Goes through Card for the colour, type and word, then adds the two texts that make up the
// meaning. The strings are taken by value so that they can be moved into the record.
inline ScenesScripts::Public::WordDataPtr Word(std::string word, std::string partOfSpeech, std::string meaning,
                                               ScenesScripts::Public::CardColorType color =
                                                   ScenesScripts::Public::CardColorType::RedType) {
  auto card = Card(color, ScenesScripts::Public::CardType::NORMAL_WORD, std::move(word));
  card->part_of_speech = std::move(partOfSpeech);
  card->meaning = std::move(meaning);
  return card;
}

}  // namespace words_test
