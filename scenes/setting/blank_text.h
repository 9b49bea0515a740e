#pragma once
// Whether typed text has nothing to send: empty, or only spaces (the ideographic space
// of Chinese keyboards included).
#include <string_view>

namespace ScenesScripts::SettingScene::Utils {

inline bool IsBlank(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, kIdeographicSpace.size(), kIdeographicSpace) == 0) {
      i += kIdeographicSpace.size();
      continue;
    }
    const char c = text[i];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '\v') return false;
    ++i;
  }
  return true;
}

}  // namespace ScenesScripts::SettingScene::Utils
