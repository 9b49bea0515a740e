#pragma once
// A table without the engine: a virtual clock with an event queue, countdowns, instant
// views and a record of what was shown. Tests and the benchmark play whole games on it
// at full speed; `onUserTurn` and friends let a test act as the user.
#include <cstdint>
#include <functional>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "games/card/rules/card_turn_engine.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

class VirtualCardTable : public CardTableHost {
 public:
  static constexpr float FlightTime = 0.5f;

  explicit VirtualCardTable(CardGameSettings settings = {});

  // Builds the deck from `elements`, seats the players and starts the deal.
  bool Start(const std::vector<ScenesScripts::PublicServer::ElementPtr>& elements,
             const std::vector<std::pair<std::string, std::string>>& namesAndAvatars = {});
  // Runs the clock until the game is over or `limit` seconds of game time have passed.
  bool RunToEnd(double limit = 36000);
  // Runs due events for `seconds` of game time.
  void Advance(double seconds);
  // Runs until `done` holds (checked after every event) or `limit` seconds passed.
  bool RunUntil(const std::function<bool()>& done, double limit = 600);

  // True when every card of the deck is in exactly one place: the draw pile, a hand,
  // the centre or the discards.
  bool EveryCardInOnePlace() const;

  CardTurnEngine engine;
  double now = 0;
  std::size_t deckSize = 0;
  float audioLength = 0;  // how long each laid card's sound plays

  // What the table showed.
  std::vector<std::string> toasts;
  std::vector<int> seatDraws;   // seat of every card flown from the deck
  std::vector<int> skipped;     // seats whose skip mark was shown
  std::vector<int> laidBy;      // seat of every laid card
  std::vector<double> laidAt;   // when each laid card left its seat
  UserTurnOffer lastOffer;
  bool userTurnOffered = false;
  int colourChoiceSeat = -1;    // -1 while no colour choice shows
  bool questionShown = false;
  Tools::Quiz lastQuiz;
  std::vector<std::pair<int, int>> shownChoiceAnswers;
  std::vector<int> revealedWrongOptions;
  int revealedCorrectOption = -1;
  std::vector<int> spellRight, spellWrong;
  bool userSpellingRight = false;  // what JudgeUserSpelling answers
  std::map<int, bool> countdownRunning;
  bool gameOverShown = false;
  int plusCount = 0;

  // Called when the user is offered a turn, a colour choice or a question.
  std::function<void()> onUserTurn;
  std::function<void()> onColourChoice;
  std::function<void()> onQuestion;

  void Delay(float seconds, std::function<void()> action) override;
  void WaitForAudio(float limit, std::function<void()> action) override;
  void StartCountdown(int seat, float seconds, std::function<void()> onExpire, bool stopOthers) override;
  void StopCountdown(int seat) override;
  void StopAllCountdowns() override;
  void FlyToCentre(int seat, int handIndex, const ScenesScripts::Public::WordDataPtr& card,
                   std::function<void()> arrived) override;
  void FlyToSeat(int seat, const ScenesScripts::Public::WordDataPtr& card, std::function<void()> arrived) override;
  void OnCardDealt(int, const ScenesScripts::Public::WordDataPtr&) override {}
  void OnCentreCard(const ScenesScripts::Public::WordDataPtr&) override {}
  void OnHandsChanged() override {}
  void OnCurrentSeat(int) override {}
  void OnSkip(int seat, bool shown) override;
  void OnDirection(bool) override {}
  void OnPlusCount(int count) override { plusCount = count; }
  void OnCentreColour(ScenesScripts::Public::CardColorType) override {}
  void PlayCardSound(const ScenesScripts::Public::WordData&) override { audioUntil_ = now + audioLength; }
  void PlayWordAudio(const ScenesScripts::Public::WordData&) override {}
  void ShowToast(const std::string& text) override { toasts.push_back(text); }
  void OfferUserTurn(const UserTurnOffer& offer) override;
  void EndUserTurn() override { userTurnOffered = false; }
  void ShowColourChoice(int seat) override;
  void HideColourChoice() override { colourChoiceSeat = -1; }
  void ShowChoiceQuestion(const Tools::Quiz& quiz) override;
  void OnChoiceAnswers(const std::vector<std::pair<int, int>>& seatAndOption) override {
    shownChoiceAnswers = seatAndOption;
  }
  void RevealChoice(const std::vector<int>& wrongOptions, int correctOption) override;
  void ShowSpellQuestion(const ScenesScripts::Public::WordDataPtr& word) override;
  bool JudgeUserSpelling() override { return userSpellingRight; }
  void OnSpellAnswers(const std::vector<int>& rightSeats, const std::vector<int>& wrongSeats) override {
    spellRight = rightSeats;
    spellWrong = wrongSeats;
  }
  void HideQuestion() override { questionShown = false; }
  void OnGameOver() override { gameOverShown = true; }

 private:
  struct Event {
    double at;
    std::uint64_t order;
    std::function<void()> action;
  };
  struct Later {
    bool operator()(const Event& a, const Event& b) const {
      return a.at != b.at ? a.at > b.at : a.order > b.order;
    }
  };
  bool Step(double until);

  std::priority_queue<Event, std::vector<Event>, Later> events_;
  std::uint64_t order_ = 0;
  std::map<int, int> countdownId_;
  double audioUntil_ = 0;
};

}  // namespace ScenesScripts::WordQuimbleScene::Rules
