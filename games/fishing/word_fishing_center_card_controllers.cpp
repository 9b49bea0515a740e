/*
 * Lays, spaces, shifts and fades the card views of the centre row, without touching the card list
 * behind them. A slot counts as free once its card view has left it, so a view must be gone before
 * LeftShiftedCard is asked to close the gap. Shifting and fading run as coroutines and report
 * through a completion callback, which is also called when there is nothing to move or fade,
 * because the turn waits for it.
 */
#include "games/fishing/word_fishing_center_card_controllers.h"

#include <cmath>
#include <memory>

#include "engine/core/canvas.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/ui/layout_group.h"
#include "games/fishing/word_fishing_center_slots.h"
#include "games/fishing/word_fishing_play_card_item_script.h"
#include "shell/log/log_manager.h"
#include "shell/motion/after_all.h"
#include "shell/motion/ui_animation_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"

namespace ScenesScripts::WordFishingScene::Controllers {

using ItemScripts::WordFishing::WordFishingPlayCardItemScript;
namespace Slots = CenterSlots;

void WordFishingCenterCardController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WordFishingCenterCardController::AddCard(const Data::WordFishingData& wordFishingData) {
  engine::GameObject* slot = Slots::FirstFreeSlot(centerCardParent.get());
  Tools::ObjectPoolManager* pool = Tools::ObjectPoolManager::Instance;
  // With a full row or no pool the card gets no view, and the caller is not told.
  if (!slot || !pool) return;
  engine::GameObject* obj = pool->GetPooledObject(Tools::ObjectPoolTag::WordFishingPlayCardPrefab);
  auto* card = obj ? obj->GetComponent<WordFishingPlayCardItemScript>() : nullptr;
  if (!card) return;
  // A pooled view may keep the layout of its last use, so it is reset before the slot's layout is
  // applied, not after.
  card->ResetLayout();
  Slots::PlaceInSlot(slot, obj);
  card->SetData(wordFishingData);
  card->SetCanvasOrder(10);
}

void WordFishingCenterCardParentHorizontalController::Start() {
  if (horizontalLayoutRectTransform)
    Tools::LogManager::Log("HorizontalLayout Width: " + std::to_string(horizontalLayoutRectTransform->rect().width));
  if (!horizontalLayoutGroup || !horizontalLayoutRectTransform) {
    Tools::LogManager::LogError("HorizontalLayoutGroup or RectTransform is not assigned.");
    return;
  }
  Spread();
}

void WordFishingCenterCardParentHorizontalController::LateUpdate() {
  // The width stays at -1 until Spread has run once, so nothing happens here before Start or after
  // a Start that failed.
  if (spreadWidth_ < 0 || !horizontalLayoutRectTransform) return;
  if (horizontalLayoutRectTransform->rect().width != spreadWidth_) Spread();
}

void WordFishingCenterCardParentHorizontalController::Spread() {
  if (!horizontalLayoutGroup || !horizontalLayoutRectTransform) return;
  // Stored ahead of the early returns below, so that a row with no slots or no spare room is not
  // tried again each frame, only when its width changes.
  spreadWidth_ = horizontalLayoutRectTransform->rect().width;
  std::vector<engine::GameObject*> slots;
  for (engine::GameObject* child : horizontalLayoutRectTransform->gameObject()->children())
    if (child->activeSelf()) slots.push_back(child);
  const int n = static_cast<int>(slots.size());
  if (n == 0) return;
  const float width = horizontalLayoutRectTransform->rect().width;
  // Takes the first slot's width for all of them, so the slots need to be equally wide.
  const float free = width - n * slots.front()->rectTransform()->rect().width;
  if (free <= 0) return;
  // There is one more gap than slots, counting both margins. For a width of 1000 and five slots of
  // 150, free is 250 and the gap 250 / 6 = 41.67; the margins round to 42.
  const float gap = free / (n + 1);
  const int margin = static_cast<int>(std::nearbyint(gap));  // halves to even
  horizontalLayoutGroup->padding.left = static_cast<float>(margin);
  horizontalLayoutGroup->padding.right = static_cast<float>(margin);
  horizontalLayoutGroup->spacing = gap;
}

void WordFishingCenterCardLeftShiftController::Awake() {
  Instance = this;
  // A list that was filled beforehand is kept. Otherwise entry k is the placeholder of slot k, an
  // order the shift relies on.
  if (copyCenterCardList.empty() && centerCardParentParent)
    for (engine::GameObject* slot : centerCardParentParent->children())
      copyCenterCardList.emplace_back(Slots::Placeholder(slot));
}

void WordFishingCenterCardLeftShiftController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WordFishingCenterCardLeftShiftController::LeftShiftedCard(std::function<void()> completeCallback) {
  engine::GameObject* row = centerCardParentParent.get();
  std::vector<int> collected;
  bool gapFound = false;
  // Collects the cards between the first free slot and the next. With slots 1 and 5 free it takes
  // 2, 3 and 4, which move to 1, 2 and 3.
  for (int k = 0; k < Slots::SlotCount(row); ++k) {
    engine::GameObject* slot = Slots::Slot(row, k);
    if (Slots::IsFree(slot)) {
      if (gapFound) break;
      gapFound = true;
    } else if (gapFound) {
      collected.push_back(k);
    }
  }
  if (collected.empty()) {
    if (completeCallback) completeCallback();
    return;
  }
  // The completion runs after as many arrivals as there are collected cards, so each one must
  // report exactly once.
  const std::function<void()> arrived =
      Tools::AfterAll(static_cast<int>(collected.size()), std::move(completeCallback));
  for (int k : collected) {
    WordFishingPlayCardItemScript* card = Slots::CardIn(Slots::Slot(row, k));
    // A collected slot lies behind a gap, so k is at least 1 and k - 1 cannot be negative.
    engine::RectTransform* target = k - 1 < static_cast<int>(copyCenterCardList.size()) ? copyCenterCardList[k - 1].get() : nullptr;
    if (!card || !target) {
      // A card that cannot move still counts as arrived; otherwise the completion would never come
      // and the turn would hang.
      arrived();
      continue;
    }
    StartCoroutine(Tools::UIAnimationUtils::MoveRectTransform(card->gameObject()->rectTransform(), target,
                                                              ShiftDuration, true, true, {}, arrived));
  }
}

namespace {

// Holds the card by Ref, so if the view is destroyed during the fade the loop ends instead of
// using a dead object.
engine::Routine Fade(engine::Ref<WordFishingPlayCardItemScript> card, std::function<void()> completeCallback) {
  engine::CanvasGroup* group = card && card->canvasGroup ? card->canvasGroup.get() : nullptr;
  const float from = group ? group->alpha() : 1;
  float elapsed = 0;
  while (card && elapsed < WordFishingFirstFadeOutController::FadeDuration) {
    elapsed += engine::Time::deltaTime;
    // Scales down from the starting alpha: from 1, after 0.25 s of the 1 s, it is 0.75. The cap
    // keeps a long last frame from going below 0.
    if (group) group->SetAlpha(from * (1 - std::min(1.f, elapsed / WordFishingFirstFadeOutController::FadeDuration)));
    co_await engine::NextFrame();
  }
  if (card) {
    if (group) group->SetAlpha(0);
    if (Tools::ObjectPoolManager::Instance)
      Tools::ObjectPoolManager::Instance->ReturnToPool(card->gameObject(), Tools::ObjectPoolTag::WordFishingPlayCardPrefab);
  }
  // Outside the card check, so the turn goes on even if the view has vanished.
  if (completeCallback) completeCallback();
}

}  // namespace

void WordFishingFirstFadeOutController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WordFishingFirstFadeOutController::FadeOutCard(std::function<void()> completeCallback) {
  WordFishingPlayCardItemScript* card = Slots::CardIn(centerCardFirstParent.get());
  if (!card) {
    if (completeCallback) completeCallback();
    return;
  }
  StartCoroutine(Fade(card, std::move(completeCallback)));
}

}  // namespace ScenesScripts::WordFishingScene::Controllers
