/*
 * Writes a seat's data into its wired widgets and skips those that aren't wired.
 */
#include "shell/table/table_seat_panel_script.h"

#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "service/media/image_utils.h"

namespace ScenesScripts::Public {

void TableSeatPanelScript::SetHeadName(const std::string& name, const std::string& avatar) {
  if (playerNameText) playerNameText->SetText(name);
  if (headImage) {
    // Replaces a former player's picture at once; with an empty address the default stays.
    headImage->SetSprite(engine::Resources::LoadSprite(DefaultAvatarPath));
    if (!avatar.empty()) Tools::ImageUtils::SetImageUrl(this, headImage.get(), avatar);
  }
  // Also clears the highlight, so call SetCurrentPlayer after this, not before.
  SetNormalPlayer();
}

void TableSeatPanelScript::SetSeatNum(int playerIndex) {
  // Seats count from 0 in code and from 1 on screen.
  if (seatNumText) seatNumText->SetText(std::to_string(playerIndex + 1));
}

void TableSeatPanelScript::SetCount(int count) {
  if (countText) countText->SetText(std::to_string(count));
}

void TableSeatPanelScript::SetCurrentPlayer() {
  if (avatarBgImage) avatarBgImage->SetSprite(avatarCurrentSprite);
}

void TableSeatPanelScript::SetNormalPlayer() {
  if (avatarBgImage) avatarBgImage->SetSprite(avatarNormalSprite);
}

}  // namespace ScenesScripts::Public
