/*
 * Lays out the user's hand and turns clicks on it into game actions. The list cardViews holds the
 * views from left to right, and each view's cardIndex must equal its position there, so methods
 * that change the list renumber it. Views come from the pool through MakeView and leave either
 * back to the pool in SortChildrenDataList or to the caller of TakeCardView. UpdateSpacing spreads
 * them along a shallow arc. The draw, play and cancel buttons are given their actions each time
 * they are shown.
 */
#include "games/card/scene/human_player_hand_card_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "shell/motion/gap_calculator_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"

namespace ScenesScripts::WordQuimbleScene::Controllers {

using ItemScripts::WordQuimble::PlayCardItemScript;
using ItemScripts::WordQuimble::PopUpType;
using ScenesScripts::Public::WordDataList;
using ScenesScripts::Public::WordDataPtr;

void HumanPlayerHandCardController::Awake() {
  Instance = this;
  HideDrawCardButton();
  HidePlayCardCancelButton();
}

void HumanPlayerHandCardController::LateUpdate() {
  // Follows changes in the width of the hand area. UpdateSpacing stores the width it used, so this
  // fires once per change and not every frame.
  if (playerHandAreaRectTransform && playerHandAreaRectTransform->rect().width != totalWidth) UpdateSpacing();
}

void HumanPlayerHandCardController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Builds a face-up hand card from a pooled view, or returns null when none is available. It does
// not add the view to cardViews; the caller does.
PlayCardItemScript* HumanPlayerHandCardController::MakeView(const WordDataPtr& wordData) {
  auto* pool = Tools::ObjectPoolManager::Instance;
  engine::GameObject* obj = pool ? pool->GetPooledObject(Tools::ObjectPoolTag::PlayCardPrefab) : nullptr;
  if (!obj) return nullptr;
  obj->SetParent(gameObject(), false);
  auto* view = obj->GetComponent<PlayCardItemScript>();
  engine::RectTransform* rect = obj->rectTransform();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(PlayCardItemScript::CardSize);
  rect->SetLocalScale({1, 1, 1});
  view->SetData(wordData);
  view->SetNonePopUp();
  // The handler holds a reference that it tests on each click, and it is cleared when the view
  // leaves the hand, so a reused view does not act for this hand.
  view->clickCallback = [this, ref = engine::Ref<PlayCardItemScript>(view)](PopUpType type) {
    if (ref) OnCardClicked(ref.get(), type);
  };
  return view;
}

void HumanPlayerHandCardController::AddCard(const WordDataPtr& wordData) {
  if (PlayCardItemScript* view = MakeView(wordData)) cardViews.emplace_back(view);
  UpdateSpacing();
  SetCardIndex();
  // Adding a card lowers any raised one, so a selection does not survive a draw.
  SetAllNonePopup();
}

// Makes the views match the given hand in content and order, reusing what is there. With views A,
// B, C and the hand C, A, D, it keeps C and A, makes D and returns B to the pool.
void HumanPlayerHandCardController::SortChildrenDataList(const WordDataList& hand) {
  std::vector<engine::Ref<PlayCardItemScript>> unpaired;
  for (auto& view : cardViews)
    if (view) unpaired.push_back(view);
  std::vector<engine::Ref<PlayCardItemScript>> sorted;
  for (const auto& card : hand) {
    const auto it = std::find_if(unpaired.begin(), unpaired.end(), [&](const auto& v) { return v->wordData == card; });
    if (it != unpaired.end()) {
      sorted.push_back(*it);
      // Each view is used up once matched, so two equal cards in the hand get two views.
      unpaired.erase(it);
    } else if (PlayCardItemScript* view = MakeView(card)) {
      sorted.emplace_back(view);
    }
  }
  for (auto& view : unpaired) {
    view->clickCallback = {};
    if (Tools::ObjectPoolManager::Instance)
      Tools::ObjectPoolManager::Instance->ReturnToPool(view->gameObject(), Tools::ObjectPoolTag::PlayCardPrefab);
  }
  cardViews = std::move(sorted);
  // Moving each view to the end in turn leaves the sibling order equal to the hand order.
  for (std::size_t k = 0; k < cardViews.size(); ++k) cardViews[k]->gameObject()->SetAsLastSibling();
  UpdateSpacing();
  SetCardIndex();
}

// Hands the view over to the caller and does not return it to the pool. The remaining cards are
// renumbered but not moved, so the gap stays until the spacing is next updated. A position outside
// the hand gives null.
PlayCardItemScript* HumanPlayerHandCardController::TakeCardView(int position) {
  if (position < 0 || position >= static_cast<int>(cardViews.size())) return nullptr;
  PlayCardItemScript* view = cardViews[position].get();
  cardViews.erase(cardViews.begin() + position);
  if (view) view->clickCallback = {};
  SetCardIndex();
  return view;
}

void HumanPlayerHandCardController::UpdateSpacing() {
  // Stored before the empty-hand exit below; otherwise LateUpdate would call this every frame
  // while the hand is empty.
  if (playerHandAreaRectTransform) totalWidth = playerHandAreaRectTransform->rect().width;
  const int n = static_cast<int>(cardViews.size());
  if (n == 0) return;
  const float w = PlayCardItemScript::CardSize.x;
  // The gap is capped at MaxSpacing, so a few cards stay together in the middle instead of
  // spreading over the whole width.
  const float gap = std::min(Tools::GapCalculatorUtils::CalculateGapWidth(totalWidth, std::vector<float>(n, w)), MaxSpacing);
  const float step = w + gap;
  // The distance between the centres of the first and last card. With three cards and a step of
  // 100 it is 200, which puts them at x = -100, 0 and 100.
  const float span = step * static_cast<float>(n - 1);
  for (int k = 0; k < n; ++k) {
    PlayCardItemScript* view = cardViews[k].get();
    if (!view) continue;
    const float x = -span / 2 + step * static_cast<float>(k);
    // How far the card is from the middle, as a share of half the width: x = 100 in a width of 400
    // gives 0.5, so the card drops by a quarter of ArcDrop. A single card has span 0 and stays at
    // the top of the arc, without a division by the width.
    const float reach = span > 0 ? x / (totalWidth / 2) : 0;
    view->baseY = -ArcDrop * reach * reach;
    engine::RectTransform* rect = view->gameObject()->rectTransform();
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    // Raise level is kept; only the resting height follows the arc.
    switch (view->popUpType) {
      case PopUpType::None: view->SetNonePopUp(); break;
      case PopUpType::PopUp: view->SetPopUp(); break;
      case PopUpType::DoublePopUp: view->SetDoublePopUp(); break;
    }
  }
}

// Clicks report cardIndex and TakeCardView expects a position, so this must run after each change
// to cardViews.
void HumanPlayerHandCardController::SetCardIndex() {
  for (std::size_t k = 0; k < cardViews.size(); ++k)
    if (cardViews[k]) cardViews[k]->cardIndex = static_cast<int>(k);
}

void HumanPlayerHandCardController::SetAllNonePopup() {
  for (auto& view : cardViews)
    if (view) view->SetNonePopUp();
}

void HumanPlayerHandCardController::SetAllChildCardIndexPopup(const std::vector<int>& positions) {
  SetAllNonePopup();
  for (const int position : positions)
    if (position >= 0 && position < static_cast<int>(cardViews.size()) && cardViews[position])
      cardViews[position]->SetPopUp();
}

// At most one card is fully raised, as all are lowered first. A position outside the hand just
// lowers them all.
void HumanPlayerHandCardController::SetChildCardIndexDoublePopup(int position) {
  SetAllNonePopup();
  if (position >= 0 && position < static_cast<int>(cardViews.size()) && cardViews[position])
    cardViews[position]->SetDoublePopUp();
}

void HumanPlayerHandCardController::OnCardClicked(PlayCardItemScript* view, PopUpType type) {
  // A card already fully raised is played; a click at any other level raises it and lowers the
  // rest, so playing takes a second click.
  if (type == PopUpType::DoublePopUp) {
    if (playCardAction) playCardAction(view->cardIndex, view->wordData);
    return;
  }
  if (!isCanClick) return;
  SetChildCardIndexDoublePopup(view->cardIndex);
}

void HumanPlayerHandCardController::ShowDrawCardButton(std::function<void()> action) {
  if (!drawCardButton) return;
  // Listeners add up, so the old ones are removed first; otherwise one click would also run the
  // actions of earlier turns.
  drawCardButton->onClick.RemoveAllListeners();
  drawCardButton->onClick.AddListener(std::move(action));
  drawCardButton->gameObject()->SetActive(true);
}

void HumanPlayerHandCardController::HideDrawCardButton() {
  if (drawCardButton) drawCardButton->gameObject()->SetActive(false);
}

// Either button may be unassigned; the other is still set up and shown.
void HumanPlayerHandCardController::ShowPlayCardCancelButton(std::function<void()> playAction,
                                                            std::function<void()> cancelAction) {
  if (playCardButton) {
    playCardButton->onClick.RemoveAllListeners();
    playCardButton->onClick.AddListener(std::move(playAction));
    playCardButton->gameObject()->SetActive(true);
  }
  if (cancelButton) {
    cancelButton->onClick.RemoveAllListeners();
    cancelButton->onClick.AddListener(std::move(cancelAction));
    cancelButton->gameObject()->SetActive(true);
  }
}

void HumanPlayerHandCardController::HidePlayCardCancelButton() {
  if (playCardButton) playCardButton->gameObject()->SetActive(false);
  if (cancelButton) cancelButton->gameObject()->SetActive(false);
}

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
