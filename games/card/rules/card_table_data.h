#pragma once
// The table state: seats, direction, the draw pile and its discards, the centre card
// and what the current seat has to do. A card is in exactly one place: the draw pile,
// a hand, the centre or the discards.
#include <string>
#include <utility>
#include <vector>

#include "games/card/rules/play_card_type.h"
#include "games/card/rules/player_hand_data.h"
#include "words/word_data.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

struct CardTableData {
  static constexpr int playerCount = 4;
  static constexpr int startCardCount = 7;

  bool isClockwise = true;
  std::vector<PlayerHandDataPtr> playerHandDataList;
  ScenesScripts::Public::WordDataList originWordDataList;  // questions are drawn from these
  ScenesScripts::Public::WordDataList wordDataPileList;    // the draw pile, read from cardPointer on
  int cardPointer = 0;
  // Cards that left play: centre cards covered by a newer one and the special cards
  // skipped when the first centre card was sought. Only these go back into the pile.
  ScenesScripts::Public::WordDataList discardPileList;
  ScenesScripts::Public::WordDataPtr currentWordData;   // the centre card
  ScenesScripts::Public::WordDataPtr drawCardWordData;  // a just-drawn card its drawer may play
  int currentPlayerIndex = 0;
  PlayCardType currentPlayCardType = PlayCardType::NormalCardType;
  std::vector<PlayerHandDataPtr> resultPlayerHandDataList;  // by rank, at the end
  int plusCardCount = 0;

  // Seats 0 to 3 from (name, avatar) pairs, the user's first; missing pairs keep the
  // seat defaults.
  void InitData(const std::vector<std::pair<std::string, std::string>>& namesAndAvatars);

  // The next card of the pile; when the pile is used up the discards are shuffled into
  // a new pile (cards held in hands or lying in the centre stay where they are). Null
  // when there is nothing left to draw.
  ScenesScripts::Public::WordDataPtr DrawCard();
  // Lays `card` in the centre; the card it covers goes to the discards.
  void SetCentreCard(ScenesScripts::Public::WordDataPtr card);
  // Draws until a word card turns up and makes it the centre card; the special cards
  // drawn on the way are discarded. False when the pile holds no word card.
  bool PlaceFirstCentreCard();

  PlayerHandData& GetCurrentPlayerHandData() { return *playerHandDataList[currentPlayerIndex]; }
  PlayerHandData& GetHumanPlayerHandData() { return *playerHandDataList[0]; }
  PlayerHandData& GetPlayerHandDataByPlayerIndex(int i) { return *playerHandDataList[i]; }
  void SetNextPlayer();
  int NextPlayerIndex() const;
  void ReverseClockWise() { isClockwise = !isClockwise; }
  int CardsLeftToDraw() const {
    return static_cast<int>(wordDataPileList.size()) - cardPointer + static_cast<int>(discardPileList.size());
  }
};

}  // namespace ScenesScripts::WordQuimbleScene::Rules
