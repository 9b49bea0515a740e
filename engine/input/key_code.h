#pragma once
// Keys the app reads. Mapped from SDL key codes in input.cpp.
#include <string_view>

namespace engine {

enum class KeyCode {
  None,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  W, A, S, D,
  Return, Escape, Backspace, Delete, Space, Tab,
  Home, End,
  Count
};

// "Enter"/"Return", "Esc"/"Escape", "Backspace", "Up"/"UpArrow", "W" ... (case-insensitive).
KeyCode KeyCodeFromName(std::string_view name);
std::string_view ToString(KeyCode key);

}  // namespace engine
