/*
 * Turns event and page values into their reported texts by position: the numeric value of an
 * enumerator is the index into the matching table. The tables must therefore keep the order of the
 * enums in the header. The returned views point at string literals and stay valid for the whole
 * run.
 */
#include "shell/analytics/analytics_event.h"

#include <array>

namespace ToolAnalytics {
namespace {

// A new event needs its name at the same position as its enumerator, and the size raised with it.
// For example, LoginSceneSuccess has value 2 and reads the third entry.
constexpr std::array<std::string_view, 40> kEventNames = {
    "SplashSceneEnter",
    "LoginSceneEnter",
    "LoginSceneSuccess",
    "ChoiceBookSceneEnter",
    "ChoiceBookButtonClick",
    "MainChoiceLevelSceneEnter",
    "MainChoiceLevelSceneSettingClick",
    "MainChoiceLevelSceneHeadClick",
    "MainChoiceLevelSceneEnterLevelClick",
    "MainChoiceLevelSceneSelectBookClick",
    "SelectGameSceneEnter",
    "SelectGameSceneGameClick",
    "SettingSceneEnter",
    "SettingSceneClickChangeHead",
    "SettingSceneClickChangeNickName",
    "SettingSceneClickBgMusic",
    "SettingSceneClickForegroundMusic",
    "SettingSceneClickChineseMusic",
    "SettingSceneClickAboutUs",
    "SettingSceneClickContactUs",
    "SettingSceneClickAdvice",
    "SettingSceneClickPrivacyPolicy",
    "SettingSceneClickQuitAccount",
    "SettingSceneClickLogOffAccount",
    "SettingSceneClickVersionUpdate",
    "SettingSceneClickLeftBasicButton",
    "SettingSceneClickLeftGameButton",
    "LogOffSceneEnter",
    "LogOffSceneLogOffSuccess",
    "WordQuimbleSceneEnter",
    "WordClisionGameSceneEnter",
    "WordFishingSceneEnter",
    "ChoiceAnswerEnglish2ChineseSceneEnter",
    "ChoiceAnswerChinese2EnglishSceneEnter",
    "WordSpellSceneEnter",
    "WordScanSceneEnter",
    "WordSnakeSceneEnter",
    "SentenceBallSceneEnter",
    "WebViewSceneEnter",
    "GetGemsEvent",
};
// With too few names the last slot would be an empty view and the build stops here; too many
// already fail to initialise the array. The order in between is not checked and has to be kept by
// hand.
static_assert(kEventNames.back() == "GetGemsEvent", "one name per value");

// The order differs from that of the events: ChoiceBookScene is at index 9, after
// WordFishingScene, though its enter event is at index 3.
constexpr std::array<std::string_view, 17> kPageNames = {
    "SplashScene",
    "LoginScene",
    "SelectGameScene",
    "MainChoiceLevelScene",
    "SettingScene",
    "LogOffScene",
    "WordQuimbleScene",
    "WordClisionGameScene",
    "WordFishingScene",
    "ChoiceBookScene",
    "ChoiceAnswerEnglish2ChineseScene",
    "ChoiceAnswerChinese2EnglishScene",
    "WordSpellScene",
    "WordScanScene",
    "WordSnakeScene",
    "SentenceBallScene",
    "WebViewScene",
};
static_assert(kPageNames.back() == "WebViewScene", "one name per value");

}  // namespace

std::string_view ToString(AnalyticsEvent event) {
  // A negative value turns into a very large index, so the single upper-bound test below covers
  // both ends.
  auto index = static_cast<size_t>(event);
  return index < kEventNames.size() ? kEventNames[index] : std::string_view();
}

std::string_view ToString(PageNameEnum page) {
  auto index = static_cast<size_t>(page);
  // Value 16 gives "WebViewScene"; 17 gives an empty view, which callers can test for.
  return index < kPageNames.size() ? kPageNames[index] : std::string_view();
}

}  // namespace ToolAnalytics
