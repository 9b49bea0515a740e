#pragma once
// Layout normally settles once per frame before drawing; code that needs the sizes at
// once (a toast panel that follows its text) forces it for one subtree.
namespace engine {

class RectTransform;

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform* rect);
// Kept for callers that only want the next frame's pass (it runs every frame anyway).
void MarkLayoutForRebuild(RectTransform* rect);
}  // namespace LayoutRebuilder

}  // namespace engine
