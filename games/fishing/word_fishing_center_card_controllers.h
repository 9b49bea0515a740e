#pragma once
// The centre row of the fishing table: laying the opening cards, the slot spacing made
// once when the scene starts, closing a gap by moving the cards behind it one slot to
// the left, and fading out the oldest card.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/fishing/word_fishing_data.h"

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace engine

namespace ScenesScripts::WordFishingScene::Controllers {

class WordFishingCenterCardController : public engine::Component {
 public:
  static inline WordFishingCenterCardController* Instance = nullptr;
  engine::Ref<engine::GameObject> centerCardParent;

  // A new card view in the first free slot.
  void AddCard(const Data::WordFishingData& wordFishingData);

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

class WordFishingCenterCardParentHorizontalController : public engine::Component {
 public:
  engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
  engine::Ref<engine::RectTransform> horizontalLayoutRectTransform;

  // Spreads the slots evenly with equal margins; again only if the row's width changes
  // (a window resized or a phone turned).
  void Start() override;
  void LateUpdate() override;

 private:
  void Spread();
  float spreadWidth_ = -1;
};

class WordFishingCenterCardLeftShiftController : public engine::Component {
 public:
  static inline WordFishingCenterCardLeftShiftController* Instance = nullptr;
  static constexpr float ShiftDuration = 0.5f;
  engine::Ref<engine::GameObject> centerCardParentParent;
  std::vector<engine::Ref<engine::RectTransform>> copyCenterCardList;

  // Closes the first gap of one slot (the occupied slots after the first free one, up
  // to the next free one, move left together); at once when there is none.
  void LeftShiftedCard(std::function<void()> completeCallback);

  void Awake() override;
  void OnDestroy() override;
};

class WordFishingFirstFadeOutController : public engine::Component {
 public:
  static inline WordFishingFirstFadeOutController* Instance = nullptr;
  static constexpr float FadeDuration = 1;
  engine::Ref<engine::GameObject> centerCardFirstParent;

  // The leftmost card fades out over 1 s and goes back to the pool; at once when the
  // leftmost slot is empty.
  void FadeOutCard(std::function<void()> completeCallback);

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordFishingScene::Controllers
