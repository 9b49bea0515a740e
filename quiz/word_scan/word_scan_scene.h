#pragma once
// The word browser scene "WordScanScene" and its row template.
namespace engine {
class GameObject;
}

namespace ScenesScripts::WordScanScene {

void RegisterWordScanScene();
// One list row ("WordScanItemPanel") with its item script wired.
engine::GameObject* CreateWordScanItemPanel();

}  // namespace ScenesScripts::WordScanScene
