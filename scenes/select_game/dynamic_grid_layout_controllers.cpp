/*
 * Two components refit one grid to its parent's size, one for columns and one for rows. Start
 * records the size and lays the grid out; Update compares the size each frame and repeats the
 * layout when it differs. They can share a grid because one writes the horizontal spacing and side
 * padding and the other the top and bottom padding. Both references should be set before Start,
 * since a later layout waits for a size change.
 */
#include "scenes/select_game/dynamic_grid_layout_controllers.h"

#include <cmath>
#include <limits>

#include "engine/core/rect_transform.h"
#include "engine/ui/layout_group.h"
#include "scenes/select_game/grid_spacing_utils.h"

namespace ScenesScripts::SelectGameScene::Controllers {
namespace {

using Utils::GridSpacingUtils;

// For sizes above 2, neighbouring float values already lie further apart than epsilon, so there
// this reports even the smallest change.
bool Changed(float now, float before) { return std::fabs(now - before) > std::numeric_limits<float>::epsilon(); }

}  // namespace

void DynamicGridLayoutController::Start() {
  if (!parentRectTransform) return;
  lastParentWidth = parentRectTransform->rect().width;
  AdjustLayout();
}

void DynamicGridLayoutController::Update() {
  if (!parentRectTransform) return;
  const float width = parentRectTransform->rect().width;
  if (!Changed(width, lastParentWidth)) return;
  lastParentWidth = width;
  AdjustLayout();
}

void DynamicGridLayoutController::AdjustLayout() {
  if (!parentRectTransform || !gridLayoutGroup) return;
  const float gap = GridSpacingUtils::HorizontalGap(parentRectTransform->rect().width, gridLayoutGroup->cellSize.x,
                                                    gridLayoutGroup->constraintCount);
  gridLayoutGroup->spacing.x = gap;
  // The padding is cut to whole units while the spacing keeps its fraction: a gap of 55.2 gives
  // spacing 55.2 and side padding 55.
  const float side = static_cast<float>(static_cast<int>(gap));
  gridLayoutGroup->padding.left = side;
  gridLayoutGroup->padding.right = side;
}

void DynamicVerticalGridLayoutController::Start() {
  if (!parentRectTransform) return;
  lastParentHeight = parentRectTransform->rect().height;
  AdjustLayout();
}

void DynamicVerticalGridLayoutController::Update() {
  if (!parentRectTransform) return;
  const float height = parentRectTransform->rect().height;
  if (!Changed(height, lastParentHeight)) return;
  lastParentHeight = height;
  AdjustLayout();
}

// The grid's own vertical spacing is read by nobody here and left as it is. It has to be 15, the
// row gap CentredRows assumes, or the rows will not sit where the padding intends.
void DynamicVerticalGridLayoutController::AdjustLayout() {
  if (!parentRectTransform || !gridLayoutGroup) return;
  const auto padding = GridSpacingUtils::CentredRows(parentRectTransform->rect().height, gridLayoutGroup->cellSize.y,
                                                     rowCount, upOffset);
  gridLayoutGroup->padding.top = static_cast<float>(padding.top);
  gridLayoutGroup->padding.bottom = static_cast<float>(padding.bottom);
}

}  // namespace ScenesScripts::SelectGameScene::Controllers
