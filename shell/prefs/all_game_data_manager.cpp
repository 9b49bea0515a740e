/*
 * Keeps the first instance across scene loads and has it load the settings, while a later copy
 * destroys its object before loading anything.
 */
#include "shell/prefs/all_game_data_manager.h"

#include "shell/prefs/prefs_utils.h"

namespace ToolsPrefs {

void AllGameDataManager::Awake() {
  if (Instance && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
  PrefsUtils::LoadAllPreferences();
}

void AllGameDataManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace ToolsPrefs
