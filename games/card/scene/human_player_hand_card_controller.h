#pragma once
// The user's hand along the bottom edge: cards spread with a small gap while they fit
// and overlap evenly once they do not, on a gentle arc. One tap on a card selects it
// (raised twice), a tap on the selected card plays it; playable cards are raised once.
// The draw, play and cancel buttons belong to the hand.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/card/scene/play_card_item_script.h"
#include "words/word_data.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace ScenesScripts::WordQuimbleScene::Controllers {

class HumanPlayerHandCardController : public engine::Component {
 public:
  static inline HumanPlayerHandCardController* Instance = nullptr;
  static constexpr float MaxSpacing = 2;
  static constexpr float ArcDrop = 26;  // how much lower the outermost cards sit

  float totalWidth = 0;
  engine::Ref<engine::RectTransform> playerHandAreaRectTransform;
  engine::Ref<engine::Button> drawCardButton;
  engine::Ref<engine::Button> playCardButton;
  engine::Ref<engine::Button> cancelButton;
  std::function<void(int, const ScenesScripts::Public::WordDataPtr&)> playCardAction;
  bool isCanClick = true;
  // The card views in hand order (a view's cardIndex is its position).
  std::vector<engine::Ref<ItemScripts::WordQuimble::PlayCardItemScript>> cardViews;

  void AddCard(const ScenesScripts::Public::WordDataPtr& wordData);
  // Makes the views follow `hand`: new cards get a view, views of cards gone back to
  // the pool, the rest reordered; then the spacing and indices are redone.
  void SortChildrenDataList(const ScenesScripts::Public::WordDataList& hand);
  // Takes the view at `position` out of the hand's order (a card flying to the centre).
  ItemScripts::WordQuimble::PlayCardItemScript* TakeCardView(int position);
  void UpdateSpacing();
  void SetCardIndex();
  void SetAllNonePopup();
  void SetAllChildCardIndexPopup(const std::vector<int>& positions);
  void SetChildCardIndexDoublePopup(int position);
  void ShowDrawCardButton(std::function<void()> action);
  void HideDrawCardButton();
  void ShowPlayCardCancelButton(std::function<void()> playAction, std::function<void()> cancelAction);
  void HidePlayCardCancelButton();

  void Awake() override;
  // A hand area that changed width (a resized window) re-spreads the cards.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnCardClicked(ItemScripts::WordQuimble::PlayCardItemScript* view, ItemScripts::WordQuimble::PopUpType type);
  ItemScripts::WordQuimble::PlayCardItemScript* MakeView(const ScenesScripts::Public::WordDataPtr& wordData);
};

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
