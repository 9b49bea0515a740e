#pragma once
// The avatar grid of the avatar dialog, filled from the pool "SettingAvatarPrefab".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ScenesScripts::SettingScene::Controllers {

class AvatarParentImageListController : public engine::Component {
 public:
  static inline AvatarParentImageListController* Instance = nullptr;

  engine::Ref<engine::GameObject> avatarParent;  // the grid container
  std::function<void(const std::string&)> selectedCallback;  // the chosen address

  // Hands the current items back to the pool and shows one unselected item per address.
  void SetAvatars(const std::vector<std::string>& avatarUrls);
  // Every item reports its address and becomes the only selected one.
  void SetCallback();

  // The pool template of one grid item.
  static engine::GameObject* CreateSettingAvatarPrefab();
  static void RegisterAvatarPool();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::SettingScene::Controllers
