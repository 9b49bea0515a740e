#pragma once
// The centre row's slots: every slot's first child is a placeholder that marks where a
// card sits, and a card in the slot is its second child. A slot with at most one child
// is free.
#include "engine/core/game_object.h"

namespace engine {
class RectTransform;
}

namespace ItemScripts::WordFishing {
class WordFishingPlayCardItemScript;
}

namespace ScenesScripts::WordFishingScene::Controllers::CenterSlots {

int SlotCount(engine::GameObject* row);
engine::GameObject* Slot(engine::GameObject* row, int index);
bool IsFree(engine::GameObject* slot);
engine::RectTransform* Placeholder(engine::GameObject* slot);
ItemScripts::WordFishing::WordFishingPlayCardItemScript* CardIn(engine::GameObject* slot);
// The first free slot from the left, or null when the row is full.
engine::GameObject* FirstFreeSlot(engine::GameObject* row);
// Puts a pooled card view into the card's place of `slot`, taking the placeholder's layout.
void PlaceInSlot(engine::GameObject* slot, engine::GameObject* card);

}  // namespace ScenesScripts::WordFishingScene::Controllers::CenterSlots
