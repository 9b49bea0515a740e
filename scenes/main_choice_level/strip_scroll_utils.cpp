/*
 * Turns a card's position into a normalised scroll value, without touching any widget.
 */
#include "scenes/main_choice_level/strip_scroll_utils.h"

#include <algorithm>

namespace ScenesScripts::MainChoiceLevelScene::Utils {

std::optional<float> StripScrollUtils::ScrollPosition(float contentWidth, float viewportWidth, float targetX) {
  const float scrollable = contentWidth - viewportWidth;
  if (scrollable == 0) return std::nullopt;
  // Half the viewport is taken off to centre the card: content 3000, viewport 1000 and target 1500
  // give 1000 / 2000 = 0.5.
  return std::clamp((targetX - viewportWidth / 2) / scrollable, 0.f, 1.f);
}

}  // namespace ScenesScripts::MainChoiceLevelScene::Utils
