#pragma once
// The turns of ordinary, drawn, skip, colour-change and draw-two cards.
#include "games/card/rules/base_card_play.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

// Play a card matching the centre card, or draw one.
class NormalCardTypePlay : public BaseCardPlay {
 public:
  using BaseCardPlay::BaseCardPlay;
  void AIAutoPlayCard() override;
  void HumanManualPlayCard() override;
  void HumanAutoPlayCard() override;
  void UserPlayCard(int handIndex) override;
  void UserDrawCard() override;
  // Draws one card; a playable one may be played by the same seat next.
  void AddOneCard();
};

// The card just drawn may be played, or (by the user) kept.
class DrawCardPlayCardTypePlay : public BaseCardPlay {
 public:
  using BaseCardPlay::BaseCardPlay;
  void StartPreparation() override;
  void AIAutoPlayCard() override;
  void HumanManualPlayCard() override;
  void HumanAutoPlayCard() override;
  void UserPlayCard(int handIndex) override;
  void UserCancel() override;
  void PlayCardCommon();
  int DrawnCardIndex();
};

// The current seat is skipped: its skip mark shows for a second.
class StopCardTypePlay : public BaseCardPlay {
 public:
  static constexpr float SkipMarkTime = 1;
  using BaseCardPlay::BaseCardPlay;
  void PlayCard() override;
};

// The seat that laid a colour-change card chooses its colour.
class ChangeColorTypePlay : public BaseCardPlay {
 public:
  static constexpr float DialogCloseDelay = 0.5f;
  using BaseCardPlay::BaseCardPlay;
  void StartPreparation() override;
  void AIAutoPlayCard() override;
  void HumanManualPlayCard() override {}
  void HumanAutoPlayCard() override;
  void UserChooseColour(ScenesScripts::Public::CardColorType colour) override;
  // The colour the cards hold most of; ties go to the first in red, yellow, blue, green.
  static ScenesScripts::Public::CardColorType GetMostCommonColor(const ScenesScripts::Public::WordDataList& allWordCards);
  void ApplyColour(ScenesScripts::Public::CardColorType colour);
};

// The seat owes a draw-two chain unless it adds a draw-two card of its own.
class PlusNumCardTypePlay : public BaseCardPlay {
 public:
  using BaseCardPlay::BaseCardPlay;
  void PlayCard() override;
  void AIAutoPlayCard() override;
  void HumanManualPlayCard() override;
  void HumanAutoPlayCard() override;
  void UserPlayCard(int handIndex) override;
  void UserDrawCard() override;
  static std::pair<ScenesScripts::Public::WordDataList, std::vector<int>> GetPlus2CardsAndIndices(
      const ScenesScripts::Public::WordDataList& wordDataList);
  void AddMultiNumCard();
};

}  // namespace ScenesScripts::WordQuimbleScene::Rules
