#pragma once
// Spacing of cards in a hand.
#include <vector>

namespace Tools {

struct GapCalculatorUtils {
  // The gap between neighbours so the children span the parent exactly: 0 with fewer
  // than two children, negative when they are wider together than the parent (the
  // cards then overlap).
  static float CalculateGapWidth(float parentWidth, const std::vector<float>& childWidths);
};

}  // namespace Tools
