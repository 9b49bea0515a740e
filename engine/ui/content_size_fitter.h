#pragma once
// Sizes its own rect to the minimum or preferred size of its content (a layout group or
// the texts and images on the object), per axis.
#include "engine/ui/layout_utility.h"

namespace engine {

class ContentSizeFitter : public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis) override;
  bool isSelfController() const override { return true; }
};

}  // namespace engine
