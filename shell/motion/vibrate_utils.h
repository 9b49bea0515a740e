#pragma once
// Phone vibration; on a device without it the failure is only logged.
namespace Tools {

struct VibrateUtils {
  static void Vibrate(long milliseconds);
};

}  // namespace Tools
