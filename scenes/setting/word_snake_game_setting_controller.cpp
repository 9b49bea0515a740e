/*
 * Makes three separate toggles act as one choice of snake speed. Showing a speed, at start or
 * after a tap, means switching all three off and then one on, and a tap stores its number first.
 */
#include "scenes/setting/word_snake_game_setting_controller.h"

#include "shell/panels/my_toggle_controller.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/prefs/word_snake_speed.h"

namespace ScenesScripts::SettingScene::Controllers {

using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

void WordSnakeGameSettingController::Start() {
  SetInit();
  const std::pair<Public::MyToggleController*, int> choices[] = {
      {lowSpeedMyToggleController.get(), 1}, {mediumSpeedMyToggleController.get(), 2}, {fastSpeedMyToggleController.get(), 3}};
  // The new state is ignored, so tapping the chosen speed, which would switch it off, selects it
  // again. The init-capture copies speed because a structured binding cannot be captured by plain
  // name before C++20.
  for (auto [toggle, speed] : choices)
    if (toggle)
      toggle->onToggleCallback = [this, speed = speed](bool) { SetNewSpeedNum(speed); };
}

void WordSnakeGameSettingController::SetInit() {
  HideAllSpeed();
  SetSpeedSelected(static_cast<int>(ToolsPrefs::GetWordSnakeSpeed()));
}

// Clearing comes before selecting, because SetSpeedSelected turns one toggle on and leaves the
// others as they are. Going from 1 to 3 without it would show both slow and fast.
void WordSnakeGameSettingController::SetNewSpeedNum(int speed) {
  PrefsUtils::SetPreference(PrefsKey::WordSnakeSpeedKey, speed);
  HideAllSpeed();
  SetSpeedSelected(speed);
}

void WordSnakeGameSettingController::HideAllSpeed() {
  for (auto* toggle : {lowSpeedMyToggleController.get(), mediumSpeedMyToggleController.get(),
                       fastSpeedMyToggleController.get()})
    if (toggle) toggle->SetToggle(false);
}

// Medium is the fallback, so an unexpected number such as 0 or 7 still leaves one toggle on.
void WordSnakeGameSettingController::SetSpeedSelected(int speed) {
  Public::MyToggleController* chosen = speed == 1   ? lowSpeedMyToggleController.get()
                                       : speed == 3 ? fastSpeedMyToggleController.get()
                                                    : mediumSpeedMyToggleController.get();
  if (chosen) chosen->SetToggle(true);
}

}  // namespace ScenesScripts::SettingScene::Controllers
