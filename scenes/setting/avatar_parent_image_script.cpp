/*
 * Presents one avatar and reports taps without deciding the selection itself. The toggle's
 * listener passes the item to selectedCallback, and the owner answers by calling SetSelected on
 * the items.
 */
#include "scenes/setting/avatar_parent_image_script.h"

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "service/media/image_utils.h"

namespace ItemScripts::Setting {

void AvatarParentImageScript::Awake() {
  SetSelected(false);
  if (avatarToggle)
    listenerId_ = avatarToggle->onValueChanged.AddListener([this](bool) {
      // The new toggle value is ignored on purpose: tapping the selected item turns its toggle
      // off, yet it still reports, and the owner's SetSelected(true) turns it back on.
      if (auto callback = selectedCallback) callback(this);
    });
}

void AvatarParentImageScript::OnDestroy() {
  if (avatarToggle && listenerId_) avatarToggle->onValueChanged.RemoveListener(listenerId_);
  listenerId_ = 0;
}

void AvatarParentImageScript::SetAvatarUrl(const std::string& url) {
  avatarUrl = url;
  if (!avatarImage) return;
  avatarImage->SetSprite(engine::Resources::LoadSprite(kPlaceholder));
  Tools::ImageUtils::SetImageUrl(this, avatarImage.get(), url);
}

void AvatarParentImageScript::SetSelected(bool isSelected) {
  if (avatarMaskBg) avatarMaskBg->SetActive(isSelected);
  if (avatarSelectedImage) avatarSelectedImage->SetActive(isSelected);
  if (avatarToggle) avatarToggle->SetIsOnWithoutNotify(isSelected);
}

}  // namespace ItemScripts::Setting
