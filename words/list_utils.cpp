/*
 * Ties the shared generator to the engine's random source and draws bounded integers from it, so
 * all draws advance one sequence.
 */
#include "words/list_utils.h"

#include "engine/core/random.h"

namespace Tools {

ListUtils::Generator& ListUtils::random = engine::Random::Source();

int ListUtils::Range(int minInclusive, int maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(random);
}

}  // namespace Tools
