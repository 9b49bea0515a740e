#pragma once
// The user's hand: card views in a horizontal layout at the bottom. A tap raises a card
// (and lowers the others); a tap on the raised card plays it through playCardAction,
// which the turn sets only while the user may play.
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

namespace ItemScripts::WordFishing {
class WordFishingPlayCardItemScript;
}

namespace ScenesScripts::WordFishingScene::Controllers {

class WordFishingPlayerHandController : public engine::Component {
 public:
  static inline WordFishingPlayerHandController* Instance = nullptr;
  static constexpr float MaxSpacing = 2;

  float totalWidth = 0;
  engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
  engine::Ref<engine::RectTransform> playerHandAreaRectTransform;
  std::function<void(int cardIndex, const Data::WordFishingData&)> playCardAction;
  // Shown while the user may play (a hint for the two taps).
  engine::Ref<engine::GameObject> turnTipObject;

  void AddCard(const Data::WordFishingData& wordFishingData);
  void UpdateSpacing();
  void SetCanvasOrder();
  void SetCardIndex();
  void SetAllNonePopup();
  // The cards laid out in the hand, left to right (a card flying out is not one).
  std::vector<ItemScripts::WordFishing::WordFishingPlayCardItemScript*> Cards() const;
  ItemScripts::WordFishing::WordFishingPlayCardItemScript* CardAt(int cardIndex) const;

  void Awake() override { Instance = this; }
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void UpdateTotalWidth();
  void OnCardClicked(bool isPopUp, int cardIndex, const Data::WordFishingData& data,
                     ItemScripts::WordFishing::WordFishingPlayCardItemScript* card);
};

}  // namespace ScenesScripts::WordFishingScene::Controllers
