#pragma once
// The state of a fishing table without the engine: the endless draw pile, the four
// seats, the centre row (left to right, index 0 the oldest card) and whose turn it is.
// The scene's WordFishingDataManager is this state plus the calls into the views; the
// rule tests and the benchmark drive it directly.
#include <utility>
#include <vector>

#include "games/fishing/word_fishing_data.h"
#include "games/fishing/word_fishing_player_hand_data.h"
#include "service/messages/level_records.h"
#include "shell/table/table_seat_utils.h"

namespace ScenesScripts::WordFishingScene::Data {

struct WordFishingTableData {
  int maxScore = 50;
  std::vector<WordFishingData> wordDataPileList;
  int playerCount = 4;
  int cardCount = 5;
  int centerCardStartCount = 3;
  int centerCardMaxCount = 5;
  std::vector<WordFishingPlayerHandData> wordFishingPlayerHandDataList;
  std::vector<WordFishingPlayerHandData> sortedWordFishingPlayerHandDataList;
  std::vector<WordFishingData> centerDeckCardList;
  int cardPointer = 0;
  int currentPlayerIndex = 0;

  // The pile of a level's cards (one per word): `numberToExtract` entries
  // (ListUtils.ExtractData), their word sides then their meaning sides, that deck
  // `copyNum` times, shuffled.
  static std::vector<WordFishingData> BuildPile(const std::vector<WordFishingData>& cards, int numberToExtract,
                                                int copyNum);
  static WordFishingData CardOf(const ScenesScripts::PublicServer::Element& element);

  // A copy of the next pile card with a new value of 1 to 5 coins; the pile is
  // reshuffled whenever its end is reached, so it never runs out. An empty pile (a level
  // without words) cannot be drawn from; the game never starts on one.
  WordFishingData DrawCard();
  bool CanDraw() const { return !wordDataPileList.empty(); }

  // Seat k from pair k; seat 0 is the user.
  void InitSeats(const std::vector<ScenesScripts::Public::SeatNameAvatar>& namesAndAvatars);
  WordFishingPlayerHandData& GetCurrentPlayerHandData() { return wordFishingPlayerHandDataList[currentPlayerIndex]; }
  std::vector<WordFishingData>& GetCurrentPlayerWordFishingDataList() {
    return GetCurrentPlayerHandData().wordFishingDataList;
  }
  void CurrentPlayerAddScore(int addScore) { GetCurrentPlayerHandData().score += addScore; }
  std::vector<int> Scores() const;
  void SetNextPlayer() { currentPlayerIndex = (currentPlayerIndex + 1) % playerCount; }
  bool IsGameOver() const;
  // Gems and success of every seat of the ranked list (and of the seat list).
  void SetPlayerHandGemsSuccess();
  std::pair<int, bool> GetHumanPlayerHandGemsSuccess() const;
};

}  // namespace ScenesScripts::WordFishingScene::Data
