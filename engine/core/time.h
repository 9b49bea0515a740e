#pragma once
// Frame time. The main loop writes these once per frame; scripts read them.
// The clock is real in the app and virtual (fixed steps) in tests; scripts cannot tell.
// timeScale scales deltaTime and time; 0 freezes scaled waits and deltaTime motion.
namespace engine {

struct Time {
  static inline float deltaTime = 0;          // scaled seconds of the current frame
  static inline float unscaledDeltaTime = 0;  // real (or virtual) seconds of the frame
  static inline float timeScale = 1;          // set by scripts (0 pauses the game)
  static inline double time = 0;              // scaled seconds since start
  static inline double unscaledTime = 0;      // unscaled seconds since start
  static inline long frameCount = 0;          // frames run so far
  static inline float fixedDeltaTime = 0.02f; // fixed step (50 Hz), settable
  static inline float maximumDeltaTime = 0.1f;// longest frame the real clock reports

  // Back to the start values (used when a test or the driver resets the engine).
  static void Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = unscaledTime = 0;
    frameCount = 0;
    fixedDeltaTime = 0.02f;
  }
};

}  // namespace engine
