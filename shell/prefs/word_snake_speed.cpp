/*
 * Turns the stored number into a speed; a missing key is read as 2, so an unset preference gives
 * Medium.
 */
#include "shell/prefs/word_snake_speed.h"

#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"

namespace ToolsPrefs {

WordSnakeSpeed GetWordSnakeSpeed() {
  switch (PrefsUtils::GetPreference<int>(PrefsKey::WordSnakeSpeedKey, 2)) {
    case 1: return WordSnakeSpeed::Slow;
    case 3: return WordSnakeSpeed::Fast;
    default: return WordSnakeSpeed::Medium;
  }
}

}  // namespace ToolsPrefs
