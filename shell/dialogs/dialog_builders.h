#pragma once
// Builders of the scene dialogs, each on a canvas of its own above the scene. A scene
// builder calls the ones it needs; the managers register as Instance when the scene's
// tree wakes and are destroyed with the scene.
namespace ScenesScripts::Public {

class ShowDialogManager;
class ShowWinDialogManager;
class ShowFailDialogManager;

ShowDialogManager* CreateShowDialog();
ShowWinDialogManager* CreateShowWinDialog();
ShowFailDialogManager* CreateShowFailDialog();

}  // namespace ScenesScripts::Public
