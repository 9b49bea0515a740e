#pragma once
// The objects of the level strip: the card template of the "LevelPanel" pool and the
// persistent strip with its controller.
namespace engine {
class GameObject;
}

namespace ScenesScripts::MainChoiceLevelScene {

namespace Controllers {
class ChoiceLevelController;
}

// The strip draws above the map's own canvas and below the shell's overlays.
inline constexpr int kStripCanvasOrder = 10;

engine::GameObject* CreateLevelPanel();
// Hands the card template to the process's object pool.
void RegisterLevelPanelPool();
// The strip and its controller on a root that survives scene loads; the existing one
// when the run already has it.
Controllers::ChoiceLevelController* CreateChoiceLevelController();

}  // namespace ScenesScripts::MainChoiceLevelScene
