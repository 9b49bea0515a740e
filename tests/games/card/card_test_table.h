#pragma once
// Builders for the card rules tests: level words, single cards and a virtual table
// whose hands, pile and centre a test lays out itself.
#include <memory>
#include <string>
#include <vector>

#include "games/card/rules/virtual_card_table.h"
#include "service/messages/level_records.h"
#include "words/list_utils.h"

namespace card_test {

using ScenesScripts::Public::CardColorType;
using ScenesScripts::Public::CardType;
using ScenesScripts::Public::WordData;
using ScenesScripts::Public::WordDataList;
using ScenesScripts::Public::WordDataPtr;
using namespace ScenesScripts::WordQuimbleScene::Rules;

inline constexpr CardColorType R = CardColorType::RedType, Y = CardColorType::YellowType,
                               B = CardColorType::BlueType, G = CardColorType::GreenType;

inline std::vector<ScenesScripts::PublicServer::ElementPtr> Words(int count) {
  std::vector<ScenesScripts::PublicServer::ElementPtr> elements;
  for (int i = 0; i < count; ++i) {
    auto element = std::make_shared<ScenesScripts::PublicServer::Element>();
    element->elementEn = "word" + std::to_string(i);
    element->meaningZhEasy = "词" + std::to_string(i);
    element->partOfSpeech = "n.";
    elements.push_back(element);
  }
  return elements;
}

inline WordDataPtr Card(CardColorType colour, CardType type = CardType::NORMAL_WORD, std::string word = "") {
  auto card = std::make_shared<WordData>();
  card->cardColorType = colour;
  card->cardtype = type;
  card->word = std::move(word);
  if (type == CardType::NORMAL_WORD) card->meaning = "义" + card->word;
  return card;
}
inline WordDataPtr Word(CardColorType colour, std::string word) { return Card(colour, CardType::NORMAL_WORD, word); }

// A table with seats and word records but no deal: the test lays out the cards.
struct LaidTable {
  explicit LaidTable(CardGameSettings settings = {}) : table(std::move(settings)) {
    Tools::ListUtils::random.seed(7);
    CardDeck deck = CardDeck::LoadAllData(Words(8), false);
    table.engine.LoadInitData(deck, {{"我", "a0"}, {"甲", "a1"}, {"乙", "a2"}, {"丙", "a3"}});
    table.engine.data.wordDataPileList.clear();
    for (int i = 0; i < 40; ++i) table.engine.data.wordDataPileList.push_back(Word(G, "pile" + std::to_string(i)));
  }
  CardTableData& data() { return table.engine.data; }
  void Hand(int seat, WordDataList cards) { data().GetPlayerHandDataByPlayerIndex(seat).wordDataList = std::move(cards); }
  std::size_t HandSize(int seat) { return data().GetPlayerHandDataByPlayerIndex(seat).wordDataList.size(); }
  // Starts the turn of `seat` with `type` on the centre card `centre`.
  void Turn(int seat, WordDataPtr centre, PlayCardType type = PlayCardType::NormalCardType) {
    data().currentWordData = std::move(centre);
    data().currentPlayerIndex = seat;
    data().currentPlayCardType = type;
    table.engine.StartPlay();
  }
  VirtualCardTable table;
};

}  // namespace card_test
