#pragma once
// The arithmetic of the start-up bar: phase one runs towards a random pause point
// while the data loads, phase two runs from there to the end once it has arrived.
// Both phases would take `waitTime` seconds for the whole bar at their own speed.
#include <string>

namespace ScenesScripts::SplashScene::Utils {

struct SplashProgress {
  // Bar value after `elapsed` seconds of phase one.
  static float PhaseOneValue(float elapsed, float waitTime, float pauseProgress);
  // Bar value after `elapsed` seconds of phase two.
  static float PhaseTwoValue(float elapsed, float waitTime, float pauseProgress);
  // "37%": the value in percent, halves rounded to even.
  static std::string PercentText(float value);

  // Values from which the bar's two marks show.
  static constexpr float kFirstMarkValue = 0.08f;
  static constexpr float kSecondMarkValue = 0.12f;
  // Range of the random pause point.
  static constexpr float kPauseMin = 0.2f;
  static constexpr float kPauseMax = 0.6f;
};

}  // namespace ScenesScripts::SplashScene::Utils
