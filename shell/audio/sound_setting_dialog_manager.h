#pragma once
// The sound dialog of a game scene: switches for sound effects, background music and
// the Chinese half of word audio, written to the stored settings at once. One per
// scene; it registers as Instance when its scene starts and starts hidden.
//
//   CreateSoundSettingDialog();                      // in the scene builder
//   SoundSettingDialogManager::Instance->ShowDialog();
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace ScenesScripts::Public {

class MyToggleController;

class SoundSettingDialogManager : public engine::Component {
 public:
  static inline SoundSettingDialogManager* Instance = nullptr;

  engine::Ref<engine::GameObject> dialogDialog;
  engine::Ref<MyToggleController> effectSoundToggleController;
  engine::Ref<MyToggleController> bgMusicToggleController;
  engine::Ref<MyToggleController> chineseSoundToggleController;
  engine::Ref<engine::Button> confirmButton;

  // Only shows the dialog: the switches keep what the scene start or the user set.
  void ShowDialog();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HideDialog();
  static void OnEffectSoundToggle(bool isOn);
  static void OnBgMusicToggle(bool isOn);
  static void OnChineseSoundToggle(bool isOn);
};

// The dialog on its own canvas above the scene (below the loading overlay and toasts).
SoundSettingDialogManager* CreateSoundSettingDialog();
inline constexpr int kSoundDialogCanvasOrder = 800;

}  // namespace ScenesScripts::Public
