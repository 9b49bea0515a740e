#pragma once
// Runs a game on a table host: the deal, the first centre card, the turn cycle with one
// play object per kind of turn, the end with ranks and gems. The user's taps come in
// through the User… calls and reach the play of the current turn.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/card/rules/card_deck.h"
#include "games/card/rules/card_plays.h"
#include "games/card/rules/question_plays.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

class CardTurnEngine {
 public:
  static constexpr float InitialWaitTime = 1;
  static constexpr float DealInterval = 0.2f;       // after each card dealt to the user
  static constexpr float OrganizeInterval = 0.05f;  // per card when the user's hand is re-laid
  static constexpr float DialogTurnDelay = 0.5f;    // before a colour or question turn
  static constexpr float GameOverDelay = 2;

  CardTurnEngine(CardTableHost& host, CardGameSettings settings);
  CardTurnEngine(const CardTurnEngine&) = delete;
  CardTurnEngine& operator=(const CardTurnEngine&) = delete;

  // The deck, the word records and the seats ((name, avatar) pairs, the user's first).
  // False when the deck is empty (a level without words): nothing can be dealt.
  bool LoadInitData(CardDeck deck, const std::vector<std::pair<std::string, std::string>>& namesAndAvatars);
  // Deals, lays the first centre card and starts the first turn. False when no word
  // card can be found for the centre.
  void StartGame(std::function<void(bool started)> onStarted = {});

  void DealCards(std::function<void()> completeCallback);
  bool PlaceCardsToCenter();
  void InitData();
  void StartPlay();

  // The user's inputs; taps outside the user's turn are ignored.
  void UserPlayCard(int handIndex);
  void UserDrawCard();
  void UserCancel();
  void UserChooseColour(ScenesScripts::Public::CardColorType colour);
  void UserAnswerChoice(int option);
  void UserAnswerSpelling(bool isRight);

  // Gems and success by rank, for every seat; then the user's.
  void SetPlayerHandGemsSuccess();
  std::pair<int, bool> GetHumanPlayerHandGemsSuccess() const;

  bool IsUserTurnOpen() const { return context_.IsUserTurnOpen(); }
  bool isGameOver = false;
  int turnCount = 0;  // turns started so far

  CardTableData data;
  CardGameSettings settings;

  NormalCardTypePlay normalCardTypePlay{context_};
  DrawCardPlayCardTypePlay drawCardPlayCardTypePlay{context_};
  StopCardTypePlay stopCardTypePlay{context_};
  ChangeColorTypePlay changeColorTypePlay{context_};
  PlusNumCardTypePlay plusNumCardTypePlay{context_};
  QuestionPlus2TypePlay questionPlus2TypePlay{context_};
  QuestionPlus2SpellTypePlay questionPlus2SpellTypePlay{context_};

 private:
  void Run(BaseCardPlay& play);
  void StartQuestion();

  CardTableHost& host_;
  CardPlayContext context_;
  BaseCardPlay* activePlay_ = nullptr;
};

}  // namespace ScenesScripts::WordQuimbleScene::Rules
