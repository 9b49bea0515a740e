#pragma once
// Every stored setting with its first-run default, in load order.
#include <string>
#include <utility>
#include <vector>

#include "shell/prefs/prefs_value.h"

namespace ToolsPrefs {

using PreferencesInitData = std::vector<std::pair<std::string, PrefValue>>;

struct PrefsInit {
  // A new list on every call.
  static PreferencesInitData GetPreferencesInitData();
};

}  // namespace ToolsPrefs
