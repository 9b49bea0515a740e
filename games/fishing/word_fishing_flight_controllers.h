#pragma once
// Flights on the fishing table, all 0.5 s of game time unless noted: the deck to a
// seat's hand, a played card to the first free centre slot, a fished pair to the pair
// area (after 1 s), and the coin marks of the newest pair to the seat's coins.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/fishing/word_fishing_data.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace ItemScripts::WordFishing {
class WordFishingPlayCardItemScript;
}

namespace ScenesScripts::WordFishingScene::Controllers {

class WordFishingPlayerHeadNameScript;

inline constexpr float kFlightDuration = 0.5f;

class WordFishingAllPlayerMoveToHandController : public engine::Component {
 public:
  static inline WordFishingAllPlayerMoveToHandController* Instance = nullptr;
  engine::Ref<engine::RectTransform> centerCardDeckTransform;
  engine::Ref<engine::RectTransform> centerCardDeckTransformCopy;
  std::vector<engine::Ref<WordFishingPlayerHeadNameScript>> wordFishingPlayerHeadNameScriptList;
  engine::Ref<engine::RectTransform> humanPlayerHandCardRectTransform;
  std::vector<engine::Ref<engine::RectTransform>> rectTransformList;

  // The deck picture flies to the seat and lands back on its home place.
  void MoveToHand(int playerIndex, std::function<void()> callback);

  void Awake() override;
  void OnDestroy() override;
};

class WordFishingMoveToCenterCardController : public engine::Component {
 public:
  static inline WordFishingMoveToCenterCardController* Instance = nullptr;
  engine::Ref<engine::GameObject> centerCardParent;
  std::vector<engine::Ref<WordFishingPlayerHeadNameScript>> playerHeadNameScriptList;
  engine::Ref<engine::RectTransform> humanPlayerHandCardRectTransform;

  // A new card view from the computer seat's hand to the first free slot.
  void MoveToCenterCardAIAuto(int playerIndex, const Data::WordFishingData& wordFishingData,
                              std::function<void()> callback);
  // The user's card view at `cardIndex` of the hand to the first free slot.
  void MoveToCenterDeckHumanSelf(int cardIndex, std::function<void()> callback);
  // The placeholder of the first free slot.
  engine::RectTransform* GetTargetRectTransform() const;

  void Awake() override { Instance = this; }
  void OnDestroy() override;

 private:
  void Fly(ItemScripts::WordFishing::WordFishingPlayCardItemScript* card, bool isStartChange,
           std::function<void()> callback);
};

class WordFishingMatchMoveController : public engine::Component {
 public:
  static inline WordFishingMatchMoveController* Instance = nullptr;
  static constexpr float ShowPairDelay = 1;
  engine::Ref<engine::GameObject> centerCardParentParent;
  engine::Ref<engine::RectTransform> matchedCardLeft;
  engine::Ref<engine::RectTransform> matchedCardRight;

  // The word card to the left place, the meaning card to the right one; the action runs
  // when both have arrived.
  void MoveToMatchedCardParent(int index1, int index2, const Data::WordFishingData& wordFishingData1,
                               const Data::WordFishingData& wordFishingData2, std::function<void()> completeCallback);
  void MoveToMatchedCardParent(int index, engine::RectTransform* target, std::function<void()> completeCallback);
  // Keeps the place and the newest card of a pair area; the others go back to the pool.
  static void DestroySpecificChildren(engine::GameObject* parent);

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

class WordFishingMatchCardScoreMoveController : public engine::Component {
 public:
  static inline WordFishingMatchCardScoreMoveController* Instance = nullptr;
  engine::Ref<engine::GameObject> matchedCardLeftParent;
  engine::Ref<engine::GameObject> matchedCardRightParent;
  engine::Ref<ItemScripts::WordFishing::WordFishingPlayCardItemScript> leftWordFishingPlayCardItemScript;
  engine::Ref<ItemScripts::WordFishing::WordFishingPlayCardItemScript> rightWordFishingPlayCardItemScript;

  // The coin marks of the newest pair fly to the seat's coins; the action runs when all
  // ten flights have ended.
  void MoveScoreImageToPlayerHand(int playerIndex, std::function<void()> completeCallback);

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordFishingScene::Controllers
