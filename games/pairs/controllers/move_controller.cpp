/*
 * Takes a cleared card to the pair area in timed steps: the right look, a pause, the glide, then
 * the frame of its target. MoveWord and MoveMeaning differ only in the marker they aim at;
 * ChangeBg does the work for both. Once a card lands, the drawing order and the pair count are
 * refreshed before the caller's callback runs, so the callback sees a finished pair area.
 */
#include "games/pairs/controllers/move_controller.h"

#include <string>

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "games/pairs/data/collision_deck.h"
#include "games/pairs/item_scripts/word_card_script.h"
#include "shell/motion/delay_utils.h"
#include "shell/motion/move_utils.h"
#include "shell/motion/scene_object_utils.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

using ItemScripts::WordClision::WordCardScript;
using Tools::DelayUtils;

void MoveController::Awake() {
  Instance = this;
  // Runs once at the start, so it hides what lies there then and not the cards that arrive later.
  if (moveCardParent) Tools::SceneObjectUtils::SetRenderersEnabled(moveCardParent.get(), false);
  ShowPairCount();
}

void MoveController::ShowPairCount() {
  if (!pairCountText || !moveCardParent) return;
  int landed = 0;
  // Only children with a WordCardScript count, so other objects under the parent don't disturb the
  // number.
  for (engine::GameObject* child : moveCardParent->children())
    if (child->GetComponent<WordCardScript>()) ++landed;
  constexpr int kPairs = Data::CollisionDeck::numberToExtract * Data::CollisionDeck::copyNum;
  // Whole-number division: 3 landed cards still show 1 pair, and the count rises to 2 with the
  // fourth.
  pairCountText->SetText(std::to_string(landed / 2) + "/" + std::to_string(kPairs));
}

void MoveController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MoveController::MoveWord(engine::Transform* originTransform, std::function<void()> completeCallback) {
  ChangeBg(originTransform, wordMoveCard.get(), std::move(completeCallback));
}

void MoveController::MoveMeaning(engine::Transform* originTransform, std::function<void()> completeCallback) {
  ChangeBg(originTransform, meaningMoveCard.get(), std::move(completeCallback));
}

void MoveController::ChangeBg(engine::Transform* originTransform, engine::GameObject* target,
                              std::function<void()> completeCallback) {
  // The callback still runs when there is nothing to move, so a caller waiting for two landings
  // isn't left hanging.
  if (!originTransform || !target) {
    if (completeCallback) completeCallback();
    return;
  }
  engine::Ref<engine::GameObject> card = originTransform->gameObject();
  engine::Ref<engine::GameObject> place = target;
  // The card lands about 0.1 + 0.6 + 0.8 = 1.5 seconds after the call. Card and place are checked
  // again after each wait because either may be gone by then; in that case the chain ends without
  // calling `done`. The lambdas are mutable so that `done` can be moved on to the next step.
  DelayUtils::WaitForSeconds(this, RightBgDelay, [this, card, place, done = std::move(completeCallback)]() mutable {
    if (!card || !place) return;
    if (auto* view = card->GetComponent<WordCardScript>()) view->SetRightBg();
    DelayUtils::WaitForSeconds(this, GlideDelay, [this, card, place, done = std::move(done)]() mutable {
      if (!card || !place) return;
      // Raised before the glide starts, so the card passes over the board and over the pairs
      // already lying there.
      SetTempCanvas(card.get(), MovingSortingOrder);
      Tools::MoveUtils::StartSmoothMove(this, card->transform(), place->transform(), GlideDuration,
                                        [this, card, place, done = std::move(done)] {
                                          // The card takes the place's frame, so it keeps its
                                          // shape however the screen is shaped.
                                          auto* rect = card ? card->rectTransform() : nullptr;
                                          auto* to = place ? place->rectTransform() : nullptr;
                                          if (rect && to) {
                                            // Size delta and anchored position are relative to
                                            // anchors and pivot, so the whole frame is copied, not
                                            // just the position.
                                            rect->SetAnchors(to->anchorMin(), to->anchorMax());
                                            rect->SetPivot(to->pivot());
                                            rect->SetSizeDelta(to->sizeDelta());
                                            rect->SetAnchoredPosition(to->anchoredPosition());
                                            rect->SetLocalScale(to->localScale());
                                          }
                                          // Brings the card down from the moving order of 200 to
                                          // its place among the landed ones.
                                          SortChildCanvas();
                                          ShowPairCount();
                                          if (done) done();
                                        });
    });
  });
}

void MoveController::SetTempCanvas(engine::GameObject* card, int sortingOrder) {
  if (!card) return;
  auto* canvas = card->GetComponent<engine::Canvas>();
  // A card that already has a canvas keeps it; a second one is never added.
  if (!canvas) canvas = card->AddComponent<engine::Canvas>();
  // Without this the card would draw in its parent canvas's order and sortingOrder would have no
  // effect.
  canvas->overrideSorting = true;
  canvas->sortingOrder = sortingOrder;
}

void MoveController::SortChildCanvas() {
  if (!moveCardParent) return;
  // Four landed cards get 10, 11, 12 and 13, so the last child lies on top. Children without a
  // canvas use up no number.
  int order = FirstPairSortingOrder;
  for (engine::GameObject* child : moveCardParent->children())
    if (auto* canvas = child->GetComponent<engine::Canvas>()) canvas->sortingOrder = order++;
}

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
