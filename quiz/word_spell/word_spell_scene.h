#pragma once
// The spelling quiz scene "WordSpellScene" ("拼写风暴").
namespace ScenesScripts::WordSpellScene {

void RegisterWordSpellScene();

}  // namespace ScenesScripts::WordSpellScene
