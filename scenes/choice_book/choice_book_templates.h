#pragma once
// Templates of the catalogue buttons, one per pool tag: a white rounded card with its
// name, and an orange frame with a tick shown while it is selected.
namespace engine {
class GameObject;
}

namespace ScenesScripts::ChoiceBookScene {

engine::GameObject* CreateEducatedLevelButton();
engine::GameObject* CreateBookVersionButton();
engine::GameObject* CreateBookButton();
// Hands the three templates to the process's object pool.
void RegisterChoiceBookPools();

}  // namespace ScenesScripts::ChoiceBookScene
