/*
 * Keeps one generator, created and clock-seeded on first use; each real draw advances it, so the
 * order of calls decides the values.
 */
#include "engine/core/random.h"

#include <chrono>

namespace engine {

Random::Generator& Random::Source() {
  static Generator generator{
      static_cast<Generator::result_type>(std::chrono::system_clock::now().time_since_epoch().count())};
  return generator;
}

int Random::Range(int minInclusive, int maxInclusive) {
  // Returns without drawing, so an empty or single-value range leaves the sequence where it was.
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(Source());
}

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Source()); }

}  // namespace engine
