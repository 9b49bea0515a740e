#pragma once
// The pool templates of the card table: a card view ("PlayCardPrefab") and a spelling
// tile ("WordQuimbleLetterPanel").
namespace ScenesScripts::WordQuimbleScene {

void RegisterWordQuimblePools();

}  // namespace ScenesScripts::WordQuimbleScene
