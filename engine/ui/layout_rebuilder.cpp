/*
 * Runs the layout pass for one subtree at once, or just calls MarkDirty, ignoring the rect.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/dirty.h"
#include "engine/ui/layout_utility.h"

namespace engine::LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform* rect) { LayoutSystem::RebuildUnder(rect); }
void MarkLayoutForRebuild(RectTransform*) { MarkDirty(); }

}  // namespace engine::LayoutRebuilder
