/*
 * Converts key names to KeyCode and back through one table that both directions scan from the top.
 * Some keys have two rows, so either spelling is read, while ToString gives the first: "esc"
 * becomes Escape, which prints as "Escape". A name without a row becomes None.
 */
#include "engine/input/key_code.h"

#include <cctype>
#include <string>

namespace engine {
namespace {
struct KeyName {
  KeyCode key;
  const char* name;
};
// The first name of a key is its canonical one.
constexpr KeyName kNames[] = {
    {KeyCode::UpArrow, "UpArrow"},    {KeyCode::UpArrow, "Up"},
    {KeyCode::DownArrow, "DownArrow"},{KeyCode::DownArrow, "Down"},
    {KeyCode::LeftArrow, "LeftArrow"},{KeyCode::LeftArrow, "Left"},
    {KeyCode::RightArrow, "RightArrow"}, {KeyCode::RightArrow, "Right"},
    {KeyCode::W, "W"}, {KeyCode::A, "A"}, {KeyCode::S, "S"}, {KeyCode::D, "D"},
    {KeyCode::Return, "Return"},      {KeyCode::Return, "Enter"},
    {KeyCode::Escape, "Escape"},      {KeyCode::Escape, "Esc"},
    {KeyCode::Backspace, "Backspace"},{KeyCode::Delete, "Delete"},
    {KeyCode::Space, "Space"},        {KeyCode::Tab, "Tab"},
    {KeyCode::Home, "Home"},          {KeyCode::End, "End"},
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower needs a value in unsigned char range, and a plain char above 0x7f may be negative.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
  for (const auto& k : kNames)
    if (EqualsNoCase(k.name, name)) return k.key;
  return KeyCode::None;
}

std::string_view ToString(KeyCode key) {
  for (const auto& k : kNames)
    if (k.key == key) return k.name;
  // None and Count have no row, so both end here.
  return "None";
}

}  // namespace engine
