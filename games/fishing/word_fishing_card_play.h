#pragma once
// The turns of the fishing game on the shared table turn: a computer seat lays the card
// the computer choice picks, the user lays a raised card with a second tap (or a random
// card at time-up or in autoplay); the seat draws one card, then the laid card is
// resolved: a pair is fished and scored, or the oldest card fades out when the row
// would keep more than five, or nothing happens.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "games/fishing/word_fishing_data.h"
#include "shell/table/table_card_play.h"

namespace ScenesScripts::WordFishingScene::Manager {

class WordFishingBaseCardPlay : public ScenesScripts::Public::TableCardPlay {
 public:
  WordFishingBaseCardPlay() {
    waitTime = 5;
    progressBarTimeMax = 18;
  }
  // The current seat draws `numberOfCards`, one deck flight each; `onComplete` gets the
  // drawn cards 0.1 s after the last flight.
  void AddMultipleCards(int numberOfCards, std::function<void(std::vector<Data::WordFishingData>)> onComplete);

 protected:
  int CurrentSeatIndex() const override;
  const char* WaitAudioPrefKey() const override;
};

class WordFishingNormalPlayCard : public WordFishingBaseCardPlay {
 public:
  void AIAutoPlayCard() override;
  void HumanManualPlayCard() override;
  void HumanAutoPlayCard() override;
  void CheckMatchedFishingWord();

 private:
  // The user's play from step 2 on: the card leaves the hand for the centre row.
  void HumanPlayCard(int cardIndex);
  void AfterLaid();
  void NextTurn();
};

class WordFishingPlayCardManager : public engine::Component {
 public:
  static inline WordFishingPlayCardManager* Instance = nullptr;
  std::function<void()> nextCallback;
  std::function<void()> endCallback;
  WordFishingNormalPlayCard wordFishingNormalPlayCard;

  // The first turn belongs to seat 1; every turn is followed by StartPlay.
  void InitData();
  void StartPlay();

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordFishingScene::Manager
