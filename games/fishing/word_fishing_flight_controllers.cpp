/*
 * Moves card views, the deck picture and coin marks between places on the table, and reports the
 * end of a flight through a callback. A played card goes through Fly to a free centre slot; a
 * fished pair then leaves its slots for the two pair areas, and the coin marks of the newest card
 * in each area go on to the seat. Where a card, seat or target is missing at the start, the
 * callback runs at once so that the game goes on. Sorting orders keep moving things on top: 10 and
 * up at rest, 25 for a played card, 80 for a fished card, 90 for a coin mark.
 */
#include "games/fishing/word_fishing_flight_controllers.h"

#include <memory>

#include "engine/core/canvas.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "games/fishing/word_fishing_center_slots.h"
#include "games/fishing/word_fishing_play_card_item_script.h"
#include "games/fishing/word_fishing_player_hand_controller.h"
#include "games/fishing/word_fishing_seat_controllers.h"
#include "shell/motion/after_all.h"
#include "shell/motion/ui_animation_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"

namespace ScenesScripts::WordFishingScene::Controllers {

using ItemScripts::WordFishing::WordFishingPlayCardItemScript;
using Tools::AfterAll;
using Tools::UIAnimationUtils;
namespace Slots = CenterSlots;

namespace {

// Gives null when there is no pool, the pool has no object to give, or the object has no card
// script. Fly accepts that null and just runs its callback.
WordFishingPlayCardItemScript* PooledCard() {
  Tools::ObjectPoolManager* pool = Tools::ObjectPoolManager::Instance;
  engine::GameObject* obj = pool ? pool->GetPooledObject(Tools::ObjectPoolTag::WordFishingPlayCardPrefab) : nullptr;
  return obj ? obj->GetComponent<WordFishingPlayCardItemScript>() : nullptr;
}

// A coin mark in flight is drawn above every card; at home it is drawn with its card.
void SetMarkAboveCards(engine::GameObject* mark, bool above) {
  auto* canvas = mark->GetComponent<engine::Canvas>();
  // The canvas is added on the mark's first flight and kept for later ones. A mark without a
  // canvas has no sorting to undo.
  if (!canvas) {
    if (!above) return;
    canvas = mark->AddComponent<engine::Canvas>();
  }
  canvas->overrideSorting = above;
  canvas->sortingOrder = 90;
}

}  // namespace

// ---- deck to hand ----

void WordFishingAllPlayerMoveToHandController::Awake() {
  Instance = this;
  // A list that is already filled is kept. Otherwise the targets are built here, in seat order.
  if (!rectTransformList.empty()) return;
  for (int k = 0; k < static_cast<int>(wordFishingPlayerHeadNameScriptList.size()); ++k) {
    const auto& seat = wordFishingPlayerHeadNameScriptList[k];
    // Seat 0 is the user, whose cards lie in a hand of their own; the other seats use the card
    // parent of their name plate.
    if (k == 0) {
      rectTransformList.push_back(humanPlayerHandCardRectTransform);
    } else {
      // A missing seat still adds an empty entry, so a position in the list stays equal to the
      // player index.
      rectTransformList.emplace_back(seat ? seat->playerHandCardParentRectTransform.get() : nullptr);
    }
  }
}

void WordFishingAllPlayerMoveToHandController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WordFishingAllPlayerMoveToHandController::MoveToHand(int playerIndex, std::function<void()> callback) {
  engine::RectTransform* target =
      playerIndex >= 0 && playerIndex < static_cast<int>(rectTransformList.size()) ? rectTransformList[playerIndex].get()
                                                                                  : nullptr;
  // An index outside the list counts as a missing target. The callback still runs, so whoever
  // waits for the flight can go on.
  if (!centerCardDeckTransform || !target) {
    if (callback) callback();
    return;
  }
  StartCoroutine(UIAnimationUtils::MoveRectTransform(centerCardDeckTransform, target, kFlightDuration, false, false,
                                                     centerCardDeckTransformCopy, std::move(callback)));
}

// ---- played cards to the centre ----

void WordFishingMoveToCenterCardController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::RectTransform* WordFishingMoveToCenterCardController::GetTargetRectTransform() const {
  // Looked up anew for each flight, since the first free slot changes as cards come and go. A null
  // result makes Fly skip the flight.
  return Slots::Placeholder(Slots::FirstFreeSlot(centerCardParent.get()));
}

void WordFishingMoveToCenterCardController::Fly(WordFishingPlayCardItemScript* card, bool isStartChange,
                                                std::function<void()> callback) {
  engine::RectTransform* target = GetTargetRectTransform();
  if (!card || !target) {
    if (callback) callback();
    return;
  }
  // A card on its way must not be played again. The button's listener tests this callback on a
  // click, so emptying it is enough.
  card->clickCallback = {};
  card->SetCanvasOrder(25);
  // The landing action runs half a second later, when the card may be gone; the Ref lets it test
  // for that.
  engine::Ref<WordFishingPlayCardItemScript> flying(card);
  StartCoroutine(UIAnimationUtils::MoveRectTransform(
      card->gameObject()->rectTransform(), target, kFlightDuration, true, isStartChange, {},
      [flying, callback = std::move(callback)] {
        if (flying) {
          flying->SetCanvasOrder(10);
          // Ends the exemption from layout that MoveToCenterDeckHumanSelf set for the flight. A
          // pooled card with a seat has already had it cleared by ResetLayout.
          flying->SetIgnoreLayout(false);
        }
        if (callback) callback();
      }));
}

void WordFishingMoveToCenterCardController::MoveToCenterCardAIAuto(int playerIndex,
                                                                   const Data::WordFishingData& wordFishingData,
                                                                   std::function<void()> callback) {
  WordFishingPlayCardItemScript* card = PooledCard();
  const bool hasSeat = playerIndex >= 0 && playerIndex < static_cast<int>(playerHeadNameScriptList.size()) &&
                       playerHeadNameScriptList[playerIndex];
  if (card && hasSeat) {
    engine::RectTransform* from = playerHeadNameScriptList[playerIndex]->playerHandCardParentRectTransform.get();
    if (from) card->gameObject()->SetParent(from->gameObject(), false);
    // A pooled view still has the place, scale and pop-up state of its last use. Resetting it
    // after the change of parent puts it in the middle of the seat's hand, where the flight
    // starts.
    card->ResetLayout();
  }
  // Comes after the reset, so the text is fitted while the card has its own size again.
  if (card) card->SetData(wordFishingData);
  Fly(card, true, std::move(callback));
}

void WordFishingMoveToCenterCardController::MoveToCenterDeckHumanSelf(int cardIndex, std::function<void()> callback) {
  WordFishingPlayerHandController* hand = WordFishingPlayerHandController::Instance;
  WordFishingPlayCardItemScript* card = hand ? hand->CardAt(cardIndex) : nullptr;
  if (card) {
    // Has to happen while the card is still a child of the hand, because SetNonePopUp does nothing
    // for a card outside one.
    card->SetNonePopUp();
    // It stays a child of the hand in flight, outside the hand's layout.
    card->SetIgnoreLayout(true);
    hand->SetCardIndex();
    hand->SetCanvasOrder();
  }
  // Fly comes after the hand has set its orders, so the flying card ends up with 25 and not with
  // an order from the hand.
  Fly(card, false, std::move(callback));
}

// ---- fished pair ----

void WordFishingMatchMoveController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WordFishingMatchMoveController::MoveToMatchedCardParent(int index1, int index2,
                                                             const Data::WordFishingData& wordFishingData1,
                                                             const Data::WordFishingData&,
                                                             std::function<void()> completeCallback) {
  // The two cards of a pair have opposite sides, so the first one's side settles both. If index1 =
  // 1 is a meaning and index2 = 4 a word, slot 4 flies left and slot 1 flies right.
  const bool firstIsWord = wordFishingData1.isWordOrMeaning;
  const int wordIndex = firstIsWord ? index1 : index2;
  const int meaningIndex = firstIsWord ? index2 : index1;
  // Both flights share this counter. A flight that cannot start also reports to it, so the count
  // of two is still reached.
  std::function<void()> arrived = AfterAll(2, std::move(completeCallback));
  MoveToMatchedCardParent(wordIndex, matchedCardLeft.get(), arrived);
  MoveToMatchedCardParent(meaningIndex, matchedCardRight.get(), arrived);
}

void WordFishingMatchMoveController::MoveToMatchedCardParent(int index, engine::RectTransform* target,
                                                             std::function<void()> completeCallback) {
  WordFishingPlayCardItemScript* card = Slots::CardIn(Slots::Slot(centerCardParentParent.get(), index));
  if (!card || !target) {
    if (completeCallback) completeCallback();
    return;
  }
  // The selected look comes on at once, and the pair is shown that way in the row during the wait
  // before the flight.
  card->SetFrontSelected();
  engine::Ref<WordFishingPlayCardItemScript> flying(card);
  // The parent of the target is the pair area, which is tidied after the landing.
  engine::Ref<engine::GameObject> place(target->gameObject()->parent());
  auto landed = [flying, place, callback = std::move(completeCallback)] {
    if (flying) flying->SetCanvasOrder(10);
    // The landed card is the newest one in its area now, so older cards can go back to the pool.
    // This also gives the cards that stay their resting orders.
    DestroySpecificChildren(place.get());
    if (callback) callback();
  };
  // Drawn above everything once it leaves the row.
  auto lift = [](engine::Ref<WordFishingPlayCardItemScript> c, engine::Ref<engine::RectTransform> to,
                 std::function<void()> done) -> engine::Routine {
    co_await engine::WaitForSeconds(ShowPairDelay);
    // The card may have been destroyed during the wait, so the Ref is tested before it is used.
    if (!c) co_return;
    c->SetCanvasOrder(80);
    co_await UIAnimationUtils::MoveRectTransform(c->gameObject()->rectTransform(), to, kFlightDuration, true, true, {},
                                                 std::move(done));
  };
  // The routine outlives this call, so lift captures nothing and takes what it needs as parameters
  // by value, which are kept in the coroutine's own frame. Captures would live in the lambda
  // object and end with this function.
  StartCoroutine(lift(flying, engine::Ref<engine::RectTransform>(target), std::move(landed)));
}

void WordFishingMatchMoveController::DestroySpecificChildren(engine::GameObject* parent) {
  if (!parent) return;
  // A copy of the list, because returning a card to the pool may change the parent's children
  // during the loop.
  std::vector<engine::GameObject*> children = parent->children();
  if (children.size() > 2 && Tools::ObjectPoolManager::Instance) {
    // Child 0 is the place and the last child is the newest card. With place, A, B, C the loop
    // returns A and B and keeps C.
    for (std::size_t k = 1; k + 1 < children.size(); ++k)
      Tools::ObjectPoolManager::Instance->ReturnToPool(children[k], Tools::ObjectPoolTag::WordFishingPlayCardPrefab);
  }
  int k = 0;
  // The children are read again after the returns. Only those with a card script take a number, so
  // the first card gets 10, the next 11.
  for (engine::GameObject* child : parent->children())
    if (auto* card = child->GetComponent<WordFishingPlayCardItemScript>()) card->SetCanvasOrder(k++ + 10);
}

// ---- coins of the newest pair ----

void WordFishingMatchCardScoreMoveController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WordFishingMatchCardScoreMoveController::MoveScoreImageToPlayerHand(int playerIndex,
                                                                         std::function<void()> completeCallback) {
  // The newest card is the last child of its pair area, so this relies on the order of the
  // children. An empty area, or a last child without a card script, gives null.
  auto newest = [](const engine::Ref<engine::GameObject>& parent) -> WordFishingPlayCardItemScript* {
    if (!parent || parent->children().empty()) return nullptr;
    return parent->children().back()->GetComponent<WordFishingPlayCardItemScript>();
  };
  leftWordFishingPlayCardItemScript = newest(matchedCardLeftParent);
  rightWordFishingPlayCardItemScript = newest(matchedCardRightParent);
  auto* seats = WordFishingAllPlayerHeadNameController::Instance;
  engine::RectTransform* target = seats ? seats->GetScoreRectTransformByPlayerIndex(playerIndex) : nullptr;
  std::vector<engine::GameObject*> marks;
  // Marks are collected whether shown or not, so the number of flights does not depend on the
  // score.
  for (const auto& card : {leftWordFishingPlayCardItemScript, rightWordFishingPlayCardItemScript})
    if (card)
      for (engine::GameObject* mark : card->GetCardScoreImageList()) marks.push_back(mark);
  // Without marks no flight would ever report its end, so the callback has to run here.
  if (marks.empty() || !target) {
    if (completeCallback) completeCallback();
    return;
  }
  std::function<void()> allEnded = AfterAll(static_cast<int>(marks.size()), std::move(completeCallback));
  // Shared by the landing actions, which run after this function has returned. The first one to
  // land sets it, so the panels are cleared once.
  auto hidden = std::make_shared<bool>(false);
  // Local copies, because a later call puts the next pair into the members while these flights may
  // still be under way.
  engine::Ref<WordFishingPlayCardItemScript> left = leftWordFishingPlayCardItemScript;
  engine::Ref<WordFishingPlayCardItemScript> right = rightWordFishingPlayCardItemScript;
  for (engine::GameObject* mark : marks) {
    SetMarkAboveCards(mark, true);
    engine::Ref<engine::GameObject> flying(mark);
    StartCoroutine(UIAnimationUtils::MoveRectTransform(mark->rectTransform(), target, kFlightDuration, false, true, {},
                                                       [hidden, left, right, allEnded, flying] {
                                                         // Back at home the mark must sort with its card
                                                         // again, or it would show through cards lying above.
                                                         if (flying) SetMarkAboveCards(flying.get(), false);
                                                         if (!*hidden) {
                                                           *hidden = true;
                                                           // Score 0 hides the five marks of the card, so the
                                                           // coins vanish from the pair once they have reached
                                                           // the seat.
                                                           if (left) left->ShowScorePanel(0);
                                                           if (right) right->ShowScorePanel(0);
                                                         }
                                                         allEnded();
                                                       }));
  }
}

}  // namespace ScenesScripts::WordFishingScene::Controllers
