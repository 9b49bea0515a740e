/*
 * Builds a top-bar button and makes a press on it play the click sound and open the scene's sound
 * dialog. The builder puts button and controller on one object and hands the controller its
 * button, which Start then wires. The dialog is looked up at press time, so a scene without one
 * just logs a warning.
 */
#include "shell/audio/top_panel_sound_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_setting_dialog_manager.h"
#include "shell/log/log_manager.h"

namespace ScenesScripts::Public {

void TopPanelSoundController::Start() {
  // A button set by the builder is kept; a controller added without one takes the button on its
  // own object.
  if (!soundButton) soundButton = GetComponent<engine::Button>();
  if (soundButton) soundButton->onClick.AddListener(&TopPanelSoundController::OnSoundButton);
}

void TopPanelSoundController::OnSoundButton() {
  AudioManager::PlayButtonClickSound();
  if (SoundSettingDialogManager::Instance) {
    SoundSettingDialogManager::Instance->ShowDialog();
  } else {
    Tools::LogManager::LogWarning("No sound dialog in this scene");
  }
}

TopPanelSoundController* CreateTopPanelSoundButton(engine::GameObject* parent, float size) {
  engine::BuildScope scope;
  engine::GameObject* button = engine::GameObject::CreateUI("soundButton", parent);
  button->rectTransform()->SetSizeDelta({size, size});
  auto* image = button->AddComponent<engine::Image>();
  image->SetSprite(engine::Resources::LoadSprite("Images/SoundSetting/sound_button"));
  image->SetPreserveAspect(true);
  auto* controller = button->AddComponent<TopPanelSoundController>();
  controller->soundButton = button->AddComponent<engine::Button>();
  return controller;
}

}  // namespace ScenesScripts::Public
