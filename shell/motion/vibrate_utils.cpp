/*
 * Forwards a vibration request to the platform and turns whatever it throws, even something not
 * derived from std::exception, into a log entry.
 */
#include "shell/motion/vibrate_utils.h"

#include <exception>
#include <string>

#include "engine/platform/platform.h"
#include "shell/log/log_manager.h"

namespace Tools {

void VibrateUtils::Vibrate(long milliseconds) {
  try {
    engine::Platform::Vibrate(milliseconds);
  } catch (const std::exception& e) {
    LogManager::LogError(std::string("Vibrate failed: ") + e.what());
  } catch (...) {
    LogManager::LogError("Vibrate failed: unknown error");
  }
}

}  // namespace Tools
