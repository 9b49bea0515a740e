/*
 * Once at start, moves the view's horizontal position to 0, and does nothing when none is
 * assigned.
 */
#include "scenes/setting/scroll_view_controller.h"

#include "engine/ui/scroll_rect.h"

namespace ScenesScripts::SettingScene::Controllers {

void ScrollViewController::Start() {
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
}

}  // namespace ScenesScripts::SettingScene::Controllers
