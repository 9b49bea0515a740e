/*
 * Tells from a slot's children alone whether it holds a card, so moving a view out of its slot is
 * what frees it. The lookups return null for a missing row or slot, which lets callers chain them.
 */
#include "games/fishing/word_fishing_center_slots.h"

#include "engine/core/rect_transform.h"
#include "games/fishing/word_fishing_play_card_item_script.h"

namespace ScenesScripts::WordFishingScene::Controllers::CenterSlots {

int SlotCount(engine::GameObject* row) { return row ? static_cast<int>(row->children().size()) : 0; }

engine::GameObject* Slot(engine::GameObject* row, int index) {
  if (!row || index < 0 || index >= SlotCount(row)) return nullptr;
  return row->children()[index];
}

// A null slot is not free, so a bad index is never picked as a place for a card.
bool IsFree(engine::GameObject* slot) { return slot && slot->children().size() <= 1; }

engine::RectTransform* Placeholder(engine::GameObject* slot) {
  if (!slot || slot->children().empty()) return nullptr;
  return slot->children().front()->rectTransform();
}

ItemScripts::WordFishing::WordFishingPlayCardItemScript* CardIn(engine::GameObject* slot) {
  if (!slot || slot->children().size() < 2) return nullptr;
  return slot->children()[1]->GetComponent<ItemScripts::WordFishing::WordFishingPlayCardItemScript>();
}

engine::GameObject* FirstFreeSlot(engine::GameObject* row) {
  for (int k = 0; k < SlotCount(row); ++k)
    if (IsFree(Slot(row, k))) return Slot(row, k);
  return nullptr;
}

void PlaceInSlot(engine::GameObject* slot, engine::GameObject* card) {
  engine::RectTransform* place = Placeholder(slot);
  engine::RectTransform* rect = card ? card->rectTransform() : nullptr;
  // Without a placeholder there is no layout to copy, and the card stays where it was.
  if (!place || !rect) return;
  card->SetParent(slot, false);
  // Anchors and pivot come before the offsets, because changing them afterwards would alter the
  // offsets again.
  rect->SetAnchors(place->anchorMin(), place->anchorMax());
  rect->SetPivot(place->pivot());
  rect->SetOffsetMin(place->offsetMin());
  rect->SetOffsetMax(place->offsetMax());
  rect->SetLocalScale(place->localScale());
  rect->SetLocalRotation(place->localRotation());
}

}  // namespace ScenesScripts::WordFishingScene::Controllers::CenterSlots
