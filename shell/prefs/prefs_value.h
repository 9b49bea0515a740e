#pragma once
// A stored setting's value: bool (kept as 1/0), int, float or text.
#include <string>
#include <variant>

namespace ToolsPrefs {

using PrefValue = std::variant<bool, int, float, std::string>;

}  // namespace ToolsPrefs
