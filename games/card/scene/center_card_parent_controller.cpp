/*
 * Keeps the pile of played cards in the middle of the table. Child 0 of the object is the
 * placeholder and the children after it are card views from oldest to newest, so the order of
 * children is the state the methods rely on. Cards arrive by flight or through PlaceCardsToCenter,
 * and after either the pile is trimmed.
 */
#include "games/card/scene/center_card_parent_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "games/card/scene/play_card_item_script.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"

namespace ScenesScripts::WordQuimbleScene::Controllers {

using ItemScripts::WordQuimble::PlayCardItemScript;

void CenterCardParentController::Awake() { Instance = this; }

void CenterCardParentController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Puts a card on the pile without a flight. The whole layout is copied from the placeholder,
// because a pooled view may come with the anchors, size and scale of another use.
void CenterCardParentController::PlaceCardsToCenter(const ScenesScripts::Public::WordDataPtr& wordData) {
  auto* pool = Tools::ObjectPoolManager::Instance;
  engine::GameObject* obj = pool ? pool->GetPooledObject(Tools::ObjectPoolTag::PlayCardPrefab) : nullptr;
  if (!obj || !playCardItemTransform) return;
  obj->SetParent(gameObject(), false);
  engine::RectTransform* rect = obj->rectTransform();
  const engine::RectTransform* place = playCardItemTransform.get();
  rect->SetAnchors(place->anchorMin(), place->anchorMax());
  rect->SetPivot(place->pivot());
  rect->SetSizeDelta(place->sizeDelta());
  rect->SetAnchoredPosition(place->anchoredPosition());
  rect->SetLocalScale(place->localScale());
  auto* view = obj->GetComponent<PlayCardItemScript>();
  view->SetData(wordData);
  view->clickCallback = {};
  // Runs after the new card has joined the children, so that it counts among the cards that stay.
  DestroySpecificChildren();
}

void CenterCardParentController::SetTopCardItemScriptColor(ScenesScripts::Public::CardColorType cardColorType) {
  const auto& children = gameObject()->children();
  // Fewer than two children means that the placeholder is alone and there is no card to colour.
  if (children.size() < 2) return;
  if (auto* view = children.back()->GetComponent<PlayCardItemScript>()) view->ShowChangeColorImage(cardColorType);
}

void CenterCardParentController::DestroySpecificChildren() {
  // A snapshot: returning views to the pool changes the child list.
  const std::vector<engine::GameObject*> children(gameObject()->children().begin(), gameObject()->children().end());
  // Held as a signed int so that the loop limit can go below zero: one child gives 1 - 2 = -1 and
  // the loop is skipped, where an unsigned size would wrap round to a huge number.
  const int count = static_cast<int>(children.size());
  // Starts at 1 to spare the placeholder. With four cards there are five children, so k takes 1
  // and 2, and children 3 and 4 stay.
  for (int k = 1; k < count - ShownCards; ++k)
    if (Tools::ObjectPoolManager::Instance)
      Tools::ObjectPoolManager::Instance->ReturnToPool(children[k], Tools::ObjectPoolTag::PlayCardPrefab);
}

// Leaves out the placeholder. Since older views are trimmed, this counts the views still on the
// pile, not all cards played.
int CenterCardParentController::CardCount() const {
  return static_cast<int>(gameObject()->children().size()) - 1;
}

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
