/*
 * Shares the space the children leave over equally among the gaps between them.
 */
#include "shell/motion/gap_calculator_utils.h"

#include <numeric>

namespace Tools {

float GapCalculatorUtils::CalculateGapWidth(float parentWidth, const std::vector<float>& childWidths) {
  // Cast before subtracting, so an empty list gives -1 instead of wrapping. Parent 100 with three
  // children of 20 gives 40 / 2 = 20.
  const int gaps = static_cast<int>(childWidths.size()) - 1;
  if (gaps <= 0) return 0;
  const float total = std::accumulate(childWidths.begin(), childWidths.end(), 0.0f);
  return (parentWidth - total) / static_cast<float>(gaps);
}

}  // namespace Tools
