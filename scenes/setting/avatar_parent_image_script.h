#pragma once
// One avatar in the avatar dialog's grid (pool tag "SettingAvatarPrefab"). A tap on its
// toggle reports the item; the owner decides which item shows as selected.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace ItemScripts::Setting {

class AvatarParentImageScript : public engine::Component {
 public:
  static constexpr const char* kPlaceholder = "Images/PublicPage/default_avatar";

  engine::Ref<engine::GameObject> avatarMaskBg;
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::GameObject> avatarSelectedImage;
  engine::Ref<engine::Toggle> avatarToggle;
  std::function<void(AvatarParentImageScript*)> selectedCallback;
  std::string avatarUrl;

  // The placeholder at once, then the picture through the cache.
  void SetAvatarUrl(const std::string& url);
  // Shows the mask and the mark exactly when set; the toggle follows without notifying.
  void SetSelected(bool isSelected);

  void Awake() override;
  void OnDestroy() override;

 private:
  int listenerId_ = 0;
};

}  // namespace ItemScripts::Setting
