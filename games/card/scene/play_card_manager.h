#pragma once
// The card table on the engine: runs the turn engine and carries out what it asks for
// with the scene's widgets (delays and flights in scaled game time, the seats'
// countdowns, the hand, the centre, the dialogs), and passes the user's taps back.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "games/card/rules/card_turn_engine.h"

namespace ScenesScripts::WordQuimbleScene::Manager {

class PlayCardManager : public engine::Component, public Rules::CardTableHost {
 public:
  static inline PlayCardManager* Instance = nullptr;

  // Starts a fresh engine with `settings`; the previous one (if any) is dropped.
  Rules::CardTurnEngine& NewGame(Rules::CardGameSettings settings);
  Rules::CardTurnEngine* turnEngine() const { return turnEngine_.get(); }

  void Awake() override;
  void OnDestroy() override;

  void Delay(float seconds, std::function<void()> action) override;
  void WaitForAudio(float limit, std::function<void()> action) override;
  void StartCountdown(int seat, float seconds, std::function<void()> onExpire, bool stopOthers) override;
  void StopCountdown(int seat) override;
  void StopAllCountdowns() override;
  void FlyToCentre(int seat, int handIndex, const ScenesScripts::Public::WordDataPtr& card,
                   std::function<void()> arrived) override;
  void FlyToSeat(int seat, const ScenesScripts::Public::WordDataPtr& card, std::function<void()> arrived) override;
  void OnCardDealt(int seat, const ScenesScripts::Public::WordDataPtr& card) override;
  void OnCentreCard(const ScenesScripts::Public::WordDataPtr& card) override;
  void OnHandsChanged() override;
  void OnCurrentSeat(int seat) override;
  void OnSkip(int seat, bool shown) override;
  void OnDirection(bool clockwise) override;
  void OnPlusCount(int count) override;
  void OnCentreColour(ScenesScripts::Public::CardColorType colour) override;
  void PlayCardSound(const ScenesScripts::Public::WordData& card) override;
  void PlayWordAudio(const ScenesScripts::Public::WordData& word) override;
  void ShowToast(const std::string& text) override;
  void OfferUserTurn(const Rules::UserTurnOffer& offer) override;
  void EndUserTurn() override;
  void ShowColourChoice(int seat) override;
  void HideColourChoice() override;
  void ShowChoiceQuestion(const Tools::Quiz& quiz) override;
  void OnChoiceAnswers(const std::vector<std::pair<int, int>>& seatAndOption) override;
  void RevealChoice(const std::vector<int>& wrongOptions, int correctOption) override;
  void ShowSpellQuestion(const ScenesScripts::Public::WordDataPtr& word) override;
  bool JudgeUserSpelling() override;
  void OnSpellAnswers(const std::vector<int>& rightSeats, const std::vector<int>& wrongSeats) override;
  void HideQuestion() override;
  void OnGameOver() override;

 private:
  engine::Routine AudioWait(float limit, std::function<void()> action);
  std::string AvatarOf(int seat) const;
  std::unique_ptr<Rules::CardTurnEngine> turnEngine_;
};

}  // namespace ScenesScripts::WordQuimbleScene::Manager
