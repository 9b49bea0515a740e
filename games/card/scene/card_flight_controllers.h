#pragma once
// Card flights of 0.5 s: a laid card from its seat to the centre pile, and a drawn card
// (its back) from the deck to the seat that draws it. Flights count scaled game time,
// so a paused game holds them in the air.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "words/word_data.h"

namespace engine {
class RectTransform;
}

namespace ScenesScripts::WordQuimbleScene::Controllers {

inline constexpr float kCardFlightTime = 0.5f;

class AllPlayerMoveToCenterController : public engine::Component {
 public:
  static inline AllPlayerMoveToCenterController* Instance = nullptr;

  engine::Ref<engine::RectTransform> centerCardRectTransform;  // where laid cards land
  // Where a seat's cards start their flights, in seat order (seat 0: the hand).
  std::vector<engine::Ref<engine::RectTransform>> seatCardRectTransforms;

  void MoveToCenterDeckNotHumanSelf(int playerIndex, const ScenesScripts::Public::WordDataPtr& wordData,
                                    std::function<void()> callback);
  void MoveToCenterDeckHumanSelf(int cardIndex, std::function<void()> callback);

  void Awake() override;
  void OnDestroy() override;

 private:
  void Fly(engine::GameObject* card, bool isStartChange, std::function<void()> callback);
};

class AllPlayerMoveToHandController : public engine::Component {
 public:
  static inline AllPlayerMoveToHandController* Instance = nullptr;

  engine::Ref<engine::RectTransform> centerCardDeckTransform;  // the deck picture
  std::vector<engine::Ref<engine::RectTransform>> rectTransformList;  // flight target per seat

  void MoveToHand(int playerIndex, std::function<void()> callback);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
