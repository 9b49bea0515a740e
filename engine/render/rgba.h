#pragma once
// An 8-bit colour as the renderer consumes it.
#include <cstdint>

namespace engine {

struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba&) const = default;
};

}  // namespace engine
