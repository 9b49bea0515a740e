#pragma once
// The pooled card view of the fishing table ("WordFishingPlayCardPrefab").
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace ScenesScripts::WordFishingScene {

inline constexpr engine::Vec2 kCardSize{200, 280};

engine::GameObject* CreateWordFishingPlayCard();
// Registers the card view with the process's pool.
void RegisterWordFishingPools();

}  // namespace ScenesScripts::WordFishingScene
