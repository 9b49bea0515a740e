#pragma once
// Clips the drawing (and hit-testing) of its descendants to its rect: a scroll view's
// viewport.
#include "engine/core/canvas.h"
#include "engine/core/component.h"

namespace engine {

class RectMask2D : public Component, public IClipper {
 public:
  bool ClipsChildren() const override { return enabled(); }
};

}  // namespace engine
