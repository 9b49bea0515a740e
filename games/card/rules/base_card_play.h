#pragma once
// One kind of turn. Each play object is made once per game and reused for every turn
// of its kind; the common turn gives a computer seat a thinking delay and the user a
// countdown, and the subclasses say what the seat does.
#include <functional>
#include <utility>
#include <vector>

#include "games/card/rules/card_game_settings.h"
#include "games/card/rules/card_table_data.h"
#include "games/card/rules/card_table_host.h"
#include "shell/table/turn_gate.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

// What every play shares: the table, its host, the settings and the user's turn.
struct CardPlayContext {
  CardTableData& data;
  CardTableHost& host;
  const CardGameSettings& settings;
  std::function<void()> nextCallback;  // starts the next turn
  std::function<void()> endCallback;   // ends the game

  // The user's pending action: a tap, the countdown running out and automatic play
  // all race for it, and only the first one taken acts.
  int OpenUserTurn() { return userTurn.Open(); }
  bool TakeUserTurn(int id) { return userTurn.TryClaim(id); }
  bool IsUserTurnOpen() const { return userTurn.isOpen(); }
  ScenesScripts::Public::TurnGate userTurn{};
};

class BaseCardPlay {
 public:
  static constexpr float AudioWaitLimit = 5;
  static constexpr const char* IllegalCardToast = "您出的牌不符合规则！";

  float waitTimeMin = 2;
  float waitTimeMax = 3;
  float progressBarTimeMax = 8;

  explicit BaseCardPlay(CardPlayContext& context) : context_(context) {}
  virtual ~BaseCardPlay() = default;

  virtual void PlayCard();
  virtual void AIAutoPlayCard() {}
  virtual void HumanManualPlayCard() {}
  virtual void HumanAutoPlayCard() {}
  virtual void StartPreparation() {}

  // The user's inputs; each acts only while the user's turn is open.
  virtual void UserPlayCard(int handIndex) {}
  virtual void UserDrawCard() {}
  virtual void UserCancel() {}
  virtual void UserChooseColour(ScenesScripts::Public::CardColorType colour) {}
  virtual void UserAnswerChoice(int option) {}
  virtual void UserAnswerSpelling(bool isRight) {}

  static std::pair<ScenesScripts::Public::WordDataList, std::vector<int>> GetValidCardsAndIndices(
      const ScenesScripts::Public::WordDataList& wordDataList, const ScenesScripts::Public::WordData& currentWordCard);
  float GetWaitTimeRandom() const;

  // The current seat draws `numberOfCards` one after another (fewer when nothing is
  // left to draw); `onComplete` gets the cards drawn.
  void AddMultipleCards(int numberOfCards, std::function<void(ScenesScripts::Public::WordDataList)> onComplete);
  // The same for any seat.
  void AddMultipleCardsByPlayerIndex(int playerIndex, int numberOfCards,
                                     std::function<void(ScenesScripts::Public::WordDataList)> onComplete);
  // Lays the card at `handIndex` of the current seat's hand and carries out its effect.
  void LayCard(int handIndex);
  // What follows a laid card: the end of the game or the card's effect, then the next turn.
  void CheckPlayCardWordData(const ScenesScripts::Public::WordData& wordData);
  bool CheckIsGameOver();
  // The user's controls back to rest.
  void SetHumanCancelAll();
  // The audio wait before a computer seat plays.
  void WaitForBoolToBeFalseOrTimeout(std::function<void()> onFalseCallback);
  // Passes the turn to the next seat with an ordinary turn.
  void PassToNextSeat();

 protected:
  CardPlayContext& context_;
  CardTableData& data() { return context_.data; }
  CardTableHost& host() { return context_.host; }
  int userTurn_ = 0;  // id of the user's turn this play opened
};

float UniformFloat(float minInclusive, float maxInclusive);

}  // namespace ScenesScripts::WordQuimbleScene::Rules
