#pragma once
// Fonts by name. A font is a list of faces tried in order for each character, so that
// text mixing Chinese and phonetic symbols (ə ˈ ʊ) is drawn from the first face that has
// each glyph. "Default" is WenQuanYi Micro Hei, then DejaVu Sans.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontFace {
  std::string path;
  int index = 0;          // face index inside a .ttc collection
  bool syntheticBold = false;  // embolden a regular face when no bold file exists
};

struct FontFamily {
  std::string name;
  std::vector<FontFace> regular;
  std::vector<FontFace> bold;
};

namespace Fonts {
inline constexpr std::string_view kDefault = "Default";
void Register(FontFamily family);
// Null for an unknown name.
const FontFamily* Find(std::string_view name);
const FontFamily& Default();
// Checks that every file of every registered family exists; the error names the missing
// file. The app turns it into a clean non-zero exit.
std::optional<std::string> CheckFiles();
}  // namespace Fonts

}  // namespace engine
