#pragma once
// `wordtrail --monkey N`: random play on the running app (see engine/testing/monkey.h),
// signing in on the way with a valid phone number and the service's demo code.
#include <string>

namespace wordtrail {

struct MonkeyModeOptions {
  int events = 1000;
  unsigned seed = 1;
  float fixedDt = 1.f / 60;
  std::string firstScene;  // opened again when a button quits the app
};

// Plays the events, prints progress and a closing summary line; 0 when nothing failed.
int RunMonkeyMode(const MonkeyModeOptions& options);

}  // namespace wordtrail
