#pragma once
// The arithmetic behind the game menu's grid: columns spread with equal gaps at both
// edges and between, rows centred a little above the middle.
namespace ScenesScripts::SelectGameScene::Utils {

struct GridSpacingUtils {
  // The gap between columns and at both sides: (W - c x n) / (n + 1).
  static float HorizontalGap(float parentWidth, float cellWidth, int columnCount);

  struct VerticalPadding {
    int top = 0;
    int bottom = 0;
  };
  // Rows of height h with a fixed gap of 15 between them, centred in H and then moved up
  // by upOffset: pad = (H - h x rows - (rows - 1) x 15) / 2 truncated.
  static VerticalPadding CentredRows(float parentHeight, float cellHeight, int rowCount, int upOffset);

  static constexpr float kRowGap = 15;
};

}  // namespace ScenesScripts::SelectGameScene::Utils
