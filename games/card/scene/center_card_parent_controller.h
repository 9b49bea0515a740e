#pragma once
// The centre pile. Its first child is the placeholder played cards fly to; only the
// previous and the newest card stay on show, older views go back to the pool.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "words/word_data.h"

namespace engine {
class RectTransform;
}

namespace ScenesScripts::WordQuimbleScene::Controllers {

class CenterCardParentController : public engine::Component {
 public:
  static inline CenterCardParentController* Instance = nullptr;
  static constexpr int ShownCards = 2;

  engine::Ref<engine::RectTransform> playCardItemTransform;  // the placeholder: size and place of a centre card

  void PlaceCardsToCenter(const ScenesScripts::Public::WordDataPtr& wordData);
  // The newest card shows the chosen colour.
  void SetTopCardItemScriptColor(ScenesScripts::Public::CardColorType cardColorType);
  // Keeps the placeholder and the last two cards.
  void DestroySpecificChildren();
  int CardCount() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
