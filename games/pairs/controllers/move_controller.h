#pragma once
// The pair area: a cleared word card glides to the word place, its meaning card to the
// meaning place, and both stay there (the latest pair on top). The two places are
// invisible markers; the frame drawn around them belongs to the scene.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
class Transform;
}

namespace ScenesScripts::WordClisionGameScene::Controllers {

class MoveController : public engine::Component {
 public:
  static inline MoveController* Instance = nullptr;
  static constexpr float RightBgDelay = 0.1f;
  static constexpr float GlideDelay = 0.6f;
  static constexpr float GlideDuration = 0.8f;
  static constexpr int MovingSortingOrder = 200;
  static constexpr int FirstPairSortingOrder = 10;

  engine::Ref<engine::GameObject> moveCardParent;
  engine::Ref<engine::GameObject> wordMoveCard;
  engine::Ref<engine::GameObject> meaningMoveCard;
  engine::Ref<engine::Text> pairCountText;  // "cleared/all" pairs, may be absent

  void MoveWord(engine::Transform* originTransform, std::function<void()> completeCallback);
  void MoveMeaning(engine::Transform* originTransform, std::function<void()> completeCallback);
  // Right look after a moment, then the glide above everything to `target`.
  void ChangeBg(engine::Transform* originTransform, engine::GameObject* target, std::function<void()> completeCallback);
  static void SetTempCanvas(engine::GameObject* card, int sortingOrder);
  // The cards in the pair area draw in child order, above the board.
  void SortChildCanvas();

  // Counts the pairs that have landed.
  void ShowPairCount();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
