#pragma once
// Size of the drawing area in pixels, kept by the main loop (or the headless driver).
namespace engine {

// Screen pixels along each edge that a notch, rounded corners or a home bar cover.
struct ScreenInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ScreenInsets&) const = default;
};

struct Screen {
  static inline int width = 1266;
  static inline int height = 585;
  // Kept by the platform layer (Platform::SafeAreaInsets); zero on the desktop.
  static inline ScreenInsets safeArea{};
};

}  // namespace engine
