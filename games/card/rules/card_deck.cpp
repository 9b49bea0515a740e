/*
 * Builds a shuffled deck from a level's word elements. The elements become plain word cards, a
 * limited set of these is kept as the word records, and coloured copies of the records are
 * multiplied and joined by special cards before one final shuffle. Colours are written only to
 * copies, so the records keep the colour they had.
 */
#include "games/card/rules/card_deck.h"

#include "words/element_word_fields.h"
#include "words/list_utils.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

using ScenesScripts::Public::CardColorTypeUtils;
using ScenesScripts::Public::CardType;
using ScenesScripts::Public::WordData;
using ScenesScripts::Public::WordDataList;
using Tools::ListUtils;

WordDataList CardDeck::LoadWordDataFromStaticData(const std::vector<ScenesScripts::PublicServer::ElementPtr>& elements) {
  WordDataList words;
  words.reserve(elements.size());
  for (const auto& elementPtr : elements) {
    // Null elements are skipped, so the result can be shorter than the input.
    if (!elementPtr) continue;
    const auto& element = *elementPtr;
    auto card = std::make_shared<WordData>();
    ScenesScripts::Public::CopyElementWordFields(element, *card);
    card->cardtype = CardType::NORMAL_WORD;
    words.push_back(std::move(card));
  }
  return words;
}

WordDataList CardDeck::CopyColorCardData(const WordDataList& list) {
  WordDataList result;
  result.reserve(list.size() * CardColorTypeUtils::CardColorTypes.size());
  for (const auto& record : list) {
    for (const auto colour : CardColorTypeUtils::CardColorTypes) {
      auto card = record->copy();
      card->cardColorType = colour;
      result.push_back(std::move(card));
    }
  }
  return result;
}

void CardDeck::AddFunctionCard(WordDataList& list, int num, CardType cardType) {
  for (int pass = 0; pass < num; ++pass) {
    for (const auto colour : CardColorTypeUtils::CardColorTypes) {
      // Each card is its own object: a colour-change card has its colour overwritten in place once
      // played, and a shared object would recolour the others too.
      auto card = std::make_shared<WordData>();
      card->cardtype = cardType;
      card->cardColorType = colour;
      list.push_back(std::move(card));
    }
  }
}

CardDeck CardDeck::LoadAllData(const std::vector<ScenesScripts::PublicServer::ElementPtr>& elements,
                               bool isShowQuestionCard) {
  CardDeck result;
  result.wordRecords = ListUtils::ExtractData(LoadWordDataFromStaticData(elements), WordRecordCount);
  // Returning here leaves the deck empty as well; going on would give a level without words a deck
  // of special cards alone.
  if (result.wordRecords.empty()) return result;
  // With 20 records this makes 20 x 4 x 4 = 320 word cards; the steps below add 4 x 8 x 4 = 128
  // special cards and, if enabled, 18 x 4 = 72 question cards.
  result.deck = ListUtils::Expand(CopyColorCardData(result.wordRecords), CopiesPerColour);
  for (const auto kind : {CardType::REVERSE, CardType::PLUS2, CardType::STOP, CardType::COLOR_CHANGE})
    AddFunctionCard(result.deck, FunctionCardsPerColour, kind);
  if (isShowQuestionCard) AddFunctionCard(result.deck, QuestionCardsPerColour, CardType::QUESTION);
  ListUtils::Shuffle(result.deck);
  return result;
}

}  // namespace ScenesScripts::WordQuimbleScene::Rules
