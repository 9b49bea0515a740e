#include "shell/startup/splash_progress.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace ScenesScripts::SplashScene::Utils {
namespace {

float Fraction(float elapsed, float span) {
  if (span <= 0) return 1;
  return std::clamp(elapsed / span, 0.f, 1.f);
}

}  // namespace

float SplashProgress::PhaseOneValue(float elapsed, float waitTime, float pauseProgress) {
  return Fraction(elapsed, waitTime * pauseProgress);
}

float SplashProgress::PhaseTwoValue(float elapsed, float waitTime, float pauseProgress) {
  return pauseProgress + (1 - pauseProgress) * Fraction(elapsed, waitTime * (1 - pauseProgress));
}

std::string SplashProgress::PercentText(float value) {
  // nearbyint follows the current rounding mode, which is to-nearest-even unless
  // someone changed it; make sure of it here.
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const long percent = std::lrint(static_cast<double>(value) * 100.0);
  std::fesetround(previous);
  return std::to_string(percent) + "%";
}

}  // namespace ScenesScripts::SplashScene::Utils
