/*
 * Pure arithmetic for spacing a grid's columns and centring its rows.
 */
#include "scenes/select_game/grid_spacing_utils.h"

namespace ScenesScripts::SelectGameScene::Utils {

float GridSpacingUtils::HorizontalGap(float parentWidth, float cellWidth, int columnCount) {
  // n columns have n + 1 gaps, counting both edges: width 2400 with four 540 cells leaves 240 / 5
  // = 48.
  return (parentWidth - cellWidth * static_cast<float>(columnCount)) / static_cast<float>(columnCount + 1);
}

GridSpacingUtils::VerticalPadding GridSpacingUtils::CentredRows(float parentHeight, float cellHeight, int rowCount,
                                                                int upOffset) {
  const float rows = static_cast<float>(rowCount);
  // Height 960 with two 420 rows: (960 - 840 - 15) / 2 = 52.5, cut to 52. With upOffset 25 the
  // result is top 27 and bottom 77.
  const int pad = static_cast<int>((parentHeight - cellHeight * rows - (rows - 1) * kRowGap) / 2);
  return {pad - upOffset, pad + upOffset};
}

}  // namespace ScenesScripts::SelectGameScene::Utils
