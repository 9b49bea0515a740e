#include "words/list_utils.h"

#include <chrono>

namespace Tools {

ListUtils::Generator ListUtils::random{static_cast<ListUtils::Generator::result_type>(
    std::chrono::system_clock::now().time_since_epoch().count())};

int ListUtils::Range(int minInclusive, int maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(random);
}

}  // namespace Tools
