#pragma once
// The arithmetic of the level strip, apart from the widgets so it can be checked alone.
#include <optional>

namespace ScenesScripts::MainChoiceLevelScene::Utils {

struct StripScrollUtils {
  // Horizontal normalised scroll position that brings a card centred at `targetX` (its
  // anchored x in the content) to the middle of a viewport `viewportWidth` wide, for
  // content `contentWidth` wide; limited to 0..1. None when content and viewport are
  // equally wide (the position is then left as it is).
  static std::optional<float> ScrollPosition(float contentWidth, float viewportWidth, float targetX);

  // The strip is built over several frames: after the cards 0, 10, 20, ... the
  // building waits for the next frame.
  static constexpr int kCardsPerFrame = 10;
  static bool EndsBuildFrame(int cardIndex) { return cardIndex % kCardsPerFrame == 0; }
};

}  // namespace ScenesScripts::MainChoiceLevelScene::Utils
