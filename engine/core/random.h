#pragma once
// The one random source of the process. Seeded from the clock at start-up; tests and
// the --seed flag fix its seed so that every draw (card deals, question order, random
// players) repeats exactly.
#include <cstdint>
#include <random>

namespace engine {

struct Random {
  using Generator = std::mt19937;

  static Generator& Source();
  static void Seed(std::uint32_t seed) { Source().seed(seed); }
  // Uniform integer, both bounds inclusive (minInclusive when the range is empty).
  static int Range(int minInclusive, int maxInclusive);
  // Uniform in [0, 1).
  static float Value();
};

}  // namespace engine
