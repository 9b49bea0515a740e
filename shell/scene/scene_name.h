#pragma once
// Every screen is an engine scene loaded by the identifier text of its value.
#include <optional>
#include <string_view>

namespace ToolsProject {

enum class SceneName {
  SplashScene,
  LoginScene,
  SelectGameScene,
  MainChoiceLevelScene,
  SettingScene,
  LogOffScene,
  WordQuimbleScene,
  WordClisionGameScene,
  WordFishingScene,
  ChoiceBookScene,
  ChoiceAnswerScene,
  WordSpellScene,
  WordScanScene,
  WordSnakeScene,
  SentenceBallScene,
  WebViewScene,
};

std::string_view ToString(SceneName scene);
std::optional<SceneName> ParseSceneName(std::string_view name);

}  // namespace ToolsProject
