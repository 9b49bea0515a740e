#pragma once
// Size of the drawing area in pixels, kept by the main loop (or the headless driver).
namespace engine {

struct Screen {
  static inline int width = 1266;
  static inline int height = 585;
};

}  // namespace engine
