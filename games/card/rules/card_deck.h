#pragma once
// The deck built from a level's words: 20 word records, each in four colours and four
// copies, then eight special cards of every kind and colour, and 18 question cards
// per colour when question cards are on.
#include <vector>

#include "service/messages/level_records.h"
#include "words/word_data.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

struct CardDeck {
  static constexpr int WordRecordCount = 20;
  static constexpr int CopiesPerColour = 4;
  static constexpr int FunctionCardsPerColour = 8;
  static constexpr int QuestionCardsPerColour = 18;

  ScenesScripts::Public::WordDataList deck;         // shuffled
  ScenesScripts::Public::WordDataList wordRecords;  // the 20 records the deck was made from

  // Empty when the level has no words.
  static CardDeck LoadAllData(const std::vector<ScenesScripts::PublicServer::ElementPtr>& elements,
                              bool isShowQuestionCard);

  static ScenesScripts::Public::WordDataList LoadWordDataFromStaticData(
      const std::vector<ScenesScripts::PublicServer::ElementPtr>& elements);
  // One copy of each record per colour, record by record, colours in table order.
  static ScenesScripts::Public::WordDataList CopyColorCardData(const ScenesScripts::Public::WordDataList& list);
  // num passes, each adding one card of the kind per colour.
  static void AddFunctionCard(ScenesScripts::Public::WordDataList& list, int num,
                              ScenesScripts::Public::CardType cardType);
};

}  // namespace ScenesScripts::WordQuimbleScene::Rules
