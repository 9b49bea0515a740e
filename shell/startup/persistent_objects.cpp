#include "shell/startup/persistent_objects.h"

#include "engine/core/game_object.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/public_background_music_manager.h"
#include "shell/overlay/loading_manager.h"
#include "shell/overlay/overlay_builders.h"
#include "shell/overlay/toast_manager.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/prefs/all_game_data_manager.h"

namespace ScenesScripts::Public {

void EnsurePersistentObjects() {
  // Instances register in Awake, which a scene build defers: a second call within the
  // same build makes copies that remove themselves.
  if (!ToolsPrefs::AllGameDataManager::Instance)
    engine::GameObject::Create("AllGameDataManager")->AddComponent<ToolsPrefs::AllGameDataManager>();
  if (!ToastManager::Instance) CreateToastOverlay();
  if (!LoadingManager::Instance) CreateLoadingOverlay();
  if (!AudioManager::Instance) AudioManager::Create();
  if (!PublicBackgroundMusicManager::Instance) PublicBackgroundMusicManager::Create();
  if (!Tools::ObjectPoolManager::Instance) Tools::ObjectPoolManager::Create({});
}

}  // namespace ScenesScripts::Public
