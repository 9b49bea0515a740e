/*
 * Moves pooled card views across the table and tells the caller when each one lands. Flights to
 * the centre start from a seat or from a view taken out of the user's hand, and both go through
 * Fly, which trims the centre pile on landing. Flights to a hand start at the deck, show the
 * card's back, and give the view back to the pool at the end. When a flight cannot start, the
 * callback runs at once, so a game step waiting for it still goes on.
 */
#include "games/card/scene/card_flight_controllers.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "games/card/scene/center_card_parent_controller.h"
#include "games/card/scene/human_player_hand_card_controller.h"
#include "games/card/scene/play_card_item_script.h"
#include "shell/motion/ui_animation_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"

namespace ScenesScripts::WordQuimbleScene::Controllers {

using ItemScripts::WordQuimble::PlayCardItemScript;

namespace {

// Returns null when there is no pool or the pool hands out nothing, so callers check the result
// before placing the card.
engine::GameObject* PooledCard() {
  auto* pool = Tools::ObjectPoolManager::Instance;
  return pool ? pool->GetPooledObject(Tools::ObjectPoolTag::PlayCardPrefab) : nullptr;
}

// A card view centred on `place`, at the size of a hand card.
void PutOn(engine::GameObject* card, engine::RectTransform* place) {
  card->SetParent(place->gameObject(), false);
  engine::RectTransform* rect = card->rectTransform();
  // With anchors and pivot all at the middle, position (0, 0) is the centre of the place whatever
  // its size. The values are set every time because a pooled view may still carry the layout of
  // its last use.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(PlayCardItemScript::CardSize);
  rect->SetAnchoredPosition({0, 0});
  // This scale is what a flight from a seat starts with; MoveToHand sets its own scale after this
  // call.
  rect->SetLocalScale({0.6f, 0.6f, 1});
}

}  // namespace

void AllPlayerMoveToCenterController::Awake() { Instance = this; }

void AllPlayerMoveToCenterController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AllPlayerMoveToCenterController::Fly(engine::GameObject* card, bool isStartChange, std::function<void()> callback) {
  engine::Ref<engine::GameObject> ref = card;
  StartCoroutine(Tools::UIAnimationUtils::MoveRectTransform(
      card->rectTransform(), centerCardRectTransform, kCardFlightTime, true, isStartChange, {},
      [ref, callback = std::move(callback)] {
        // The trim keeps the last two children of the pile, so the landed card is moved to the end
        // before the trim runs. The reference is tested first because the card may be gone by the
        // time the flight ends.
        if (ref) ref->SetAsLastSibling();
        if (CenterCardParentController::Instance) CenterCardParentController::Instance->DestroySpecificChildren();
        if (callback) callback();
      }));
}

// Lays a card for a seat whose hand has no views here, so a fresh view is taken from the pool and
// filled with the word.
void AllPlayerMoveToCenterController::MoveToCenterDeckNotHumanSelf(int playerIndex,
                                                                   const ScenesScripts::Public::WordDataPtr& wordData,
                                                                   std::function<void()> callback) {
  engine::GameObject* card = PooledCard();
  // The index must name an existing, assigned seat: with four seats, -1 and 4 both take the
  // fallback, and so does a missing centre.
  if (!card || playerIndex < 0 || playerIndex >= static_cast<int>(seatCardRectTransforms.size()) ||
      !seatCardRectTransforms[playerIndex] || !centerCardRectTransform) {
    if (card && CenterCardParentController::Instance) {
      // Without a start or a target the card is put on the pile directly. PlaceCardsToCenter takes
      // its own view from the pool, so the one fetched above is given back.
      CenterCardParentController::Instance->PlaceCardsToCenter(wordData);
      Tools::ObjectPoolManager::Instance->ReturnToPool(card, Tools::ObjectPoolTag::PlayCardPrefab);
    }
    if (callback) callback();
    return;
  }
  PutOn(card, seatCardRectTransforms[playerIndex].get());
  auto* view = card->GetComponent<PlayCardItemScript>();
  view->SetData(wordData);
  // A view reused from the hand could still hold a click handler, and a card on the pile must not
  // react as a hand card.
  view->clickCallback = {};
  Fly(card, true, std::move(callback));
}

// The index is a position in the hand as it stands now. TakeCardView removes the view, clears its
// click handler and renumbers the rest, so indexes read before this call are stale afterwards.
void AllPlayerMoveToCenterController::MoveToCenterDeckHumanSelf(int cardIndex, std::function<void()> callback) {
  auto* hand = HumanPlayerHandCardController::Instance;
  PlayCardItemScript* view = hand ? hand->TakeCardView(cardIndex) : nullptr;
  if (!view || !centerCardRectTransform) {
    if (callback) callback();
    return;
  }
  view->gameObject()->SetAsLastSibling();
  // Leaves the hand at once so it draws above the centre while it flies.
  Fly(view->gameObject(), true, std::move(callback));
}

void AllPlayerMoveToHandController::Awake() { Instance = this; }

void AllPlayerMoveToHandController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Shows a drawn card travelling to a seat. The flight is only a picture: the view goes back to the
// pool on landing and no card is added to a hand here.
void AllPlayerMoveToHandController::MoveToHand(int playerIndex, std::function<void()> callback) {
  engine::GameObject* card = PooledCard();
  if (!card || !centerCardDeckTransform || playerIndex < 0 ||
      playerIndex >= static_cast<int>(rectTransformList.size()) || !rectTransformList[playerIndex]) {
    // The view was already fetched, so it is returned before leaving; otherwise the pool would
    // lose it.
    if (card) Tools::ObjectPoolManager::Instance->ReturnToPool(card, Tools::ObjectPoolTag::PlayCardPrefab);
    if (callback) callback();
    return;
  }
  PutOn(card, centerCardDeckTransform.get());
  // Overrides the smaller scale that PutOn has just set, so this line must come after it.
  card->rectTransform()->SetLocalScale({1, 1, 1});
  card->GetComponent<PlayCardItemScript>()->ShowBack();
  engine::Ref<engine::GameObject> ref = card;
  StartCoroutine(Tools::UIAnimationUtils::MoveRectTransform(
      card->rectTransform(), rectTransformList[playerIndex], kCardFlightTime, false, false, {},
      [ref, callback = std::move(callback)] {
        // Both the view and the pool are checked again, since either may have gone while the card
        // was in the air.
        if (ref && Tools::ObjectPoolManager::Instance)
          Tools::ObjectPoolManager::Instance->ReturnToPool(ref.get(), Tools::ObjectPoolTag::PlayCardPrefab);
        if (callback) callback();
      }));
}

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
