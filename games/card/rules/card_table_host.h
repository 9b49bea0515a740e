#pragma once
// What the turn engine needs from the table it runs on: game-time delays, the seats'
// countdowns, card flights and the views that show the state. The scene implements it
// on the engine; the virtual table implements it on a virtual clock for tests and the
// benchmark. Every call is made from the engine's one thread; callbacks may be dropped
// (a scene left) but never run twice.
#include <functional>
#include <string>
#include <vector>

#include "words/card_type.h"
#include "words/quiz_generator.h"
#include "words/word_data.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

// How the user's hand is offered for a turn.
struct UserTurnOffer {
  std::vector<int> raised;  // hand positions marked as playable
  int selected = -1;        // a position raised twice (the drawn card), or -1
  bool canDraw = false;     // the draw button
  bool canPlayOrCancel = false;  // the play and cancel buttons of a drawn card
  bool locked = false;      // no other card may be selected
};

class CardTableHost {
 public:
  virtual ~CardTableHost() = default;

  // Time: `action` after `seconds` of game time (a paused game holds it).
  virtual void Delay(float seconds, std::function<void()> action) = 0;
  // `action` once no word is being spoken, or after `limit` seconds at most.
  virtual void WaitForAudio(float limit, std::function<void()> action) = 0;
  // Seat countdowns; `onExpire` may be empty. Starting one with stopOthers stops the rest.
  virtual void StartCountdown(int seat, float seconds, std::function<void()> onExpire, bool stopOthers) = 0;
  virtual void StopCountdown(int seat) = 0;
  virtual void StopAllCountdowns() = 0;

  // Flights of 0.5 s: a card laid from `seat` (from `handIndex` of the user's hand,
  // which the rules have already removed from the hand data) to the centre, and a
  // drawn card from the deck to `seat`.
  virtual void FlyToCentre(int seat, int handIndex, const ScenesScripts::Public::WordDataPtr& card,
                           std::function<void()> arrived) = 0;
  virtual void FlyToSeat(int seat, const ScenesScripts::Public::WordDataPtr& card, std::function<void()> arrived) = 0;

  // Views of the state.
  virtual void OnCardDealt(int seat, const ScenesScripts::Public::WordDataPtr& card) = 0;
  virtual void OnCentreCard(const ScenesScripts::Public::WordDataPtr& card) = 0;  // the first centre card
  virtual void OnHandsChanged() = 0;  // hand sizes and the user's hand in its data order
  virtual void OnCurrentSeat(int seat) = 0;
  virtual void OnSkip(int seat, bool shown) = 0;
  virtual void OnDirection(bool clockwise) = 0;
  virtual void OnPlusCount(int count) = 0;  // 0 hides the badge
  virtual void OnCentreColour(ScenesScripts::Public::CardColorType colour) = 0;
  virtual void PlayCardSound(const ScenesScripts::Public::WordData& card) = 0;
  virtual void PlayWordAudio(const ScenesScripts::Public::WordData& word) = 0;
  virtual void ShowToast(const std::string& text) = 0;

  // The user's controls: offered for a turn, then put back to rest.
  virtual void OfferUserTurn(const UserTurnOffer& offer) = 0;
  virtual void EndUserTurn() = 0;

  // The colour choice: the user's dialog for seat 0, a waiting note for the others.
  virtual void ShowColourChoice(int seat) = 0;
  virtual void HideColourChoice() = 0;

  // Questions answered by all four seats.
  virtual void ShowChoiceQuestion(const Tools::Quiz& quiz) = 0;
  // The seats' choices so far, in answer order (shown once the user has answered).
  virtual void OnChoiceAnswers(const std::vector<std::pair<int, int>>& seatAndOption) = 0;
  virtual void RevealChoice(const std::vector<int>& wrongOptions, int correctOption) = 0;
  virtual void ShowSpellQuestion(const ScenesScripts::Public::WordDataPtr& word) = 0;
  // Judges the user's spelling row as it stands (the countdown ran out).
  virtual bool JudgeUserSpelling() = 0;
  virtual void OnSpellAnswers(const std::vector<int>& rightSeats, const std::vector<int>& wrongSeats) = 0;
  virtual void HideQuestion() = 0;

  // The last card is down; ranks are set.
  virtual void OnGameOver() = 0;
};

}  // namespace ScenesScripts::WordQuimbleScene::Rules
