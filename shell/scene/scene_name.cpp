/*
 * Converts scene values to and from their identifier text by position in one table, so a new scene
 * needs its name at the same index as its enum value.
 */
#include "shell/scene/scene_name.h"

#include <array>

namespace ToolsProject {
namespace {

constexpr std::array<std::string_view, 16> kSceneNames = {
    "SplashScene",     "LoginScene",           "SelectGameScene",  "MainChoiceLevelScene",
    "SettingScene",    "LogOffScene",          "WordQuimbleScene", "WordClisionGameScene",
    "WordFishingScene", "ChoiceBookScene",     "ChoiceAnswerScene", "WordSpellScene",
    "WordScanScene",   "WordSnakeScene",       "SentenceBallScene", "WebViewScene",
};
static_assert(kSceneNames.back() == "WebViewScene", "one name per value");

}  // namespace

std::string_view ToString(SceneName scene) {
  // A negative value wraps to a huge index, so the single bound check covers it and yields empty
  // text.
  auto index = static_cast<size_t>(scene);
  return index < kSceneNames.size() ? kSceneNames[index] : std::string_view();
}

std::optional<SceneName> ParseSceneName(std::string_view name) {
  for (size_t i = 0; i < kSceneNames.size(); ++i) {
    if (kSceneNames[i] == name) return static_cast<SceneName>(i);
  }
  return std::nullopt;
}

}  // namespace ToolsProject
