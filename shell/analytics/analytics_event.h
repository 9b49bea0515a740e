/*
 * Two enumerations whose values double as indexes into the name tables of the implementation, with
 * one ToString overload for each. No enumerator has an explicit number, so its position alone
 * decides which text is reported.
 */
#pragma once
// Event and page names reported to the usage-statistics SDK (their identifier texts).
#include <string_view>

namespace ToolAnalytics {

// Inserting or moving an enumerator shifts the numbers of those after it, so the name table must
// be changed at the same place in the same step.
enum class AnalyticsEvent {
  SplashSceneEnter,
  LoginSceneEnter,
  LoginSceneSuccess,
  ChoiceBookSceneEnter,
  ChoiceBookButtonClick,
  MainChoiceLevelSceneEnter,
  MainChoiceLevelSceneSettingClick,
  MainChoiceLevelSceneHeadClick,
  MainChoiceLevelSceneEnterLevelClick,
  MainChoiceLevelSceneSelectBookClick,
  SelectGameSceneEnter,
  SelectGameSceneGameClick,
  SettingSceneEnter,
  SettingSceneClickChangeHead,
  SettingSceneClickChangeNickName,
  SettingSceneClickBgMusic,
  SettingSceneClickForegroundMusic,
  SettingSceneClickChineseMusic,
  SettingSceneClickAboutUs,
  SettingSceneClickContactUs,
  SettingSceneClickAdvice,
  SettingSceneClickPrivacyPolicy,
  SettingSceneClickQuitAccount,
  SettingSceneClickLogOffAccount,
  SettingSceneClickVersionUpdate,
  SettingSceneClickLeftBasicButton,
  SettingSceneClickLeftGameButton,
  LogOffSceneEnter,
  LogOffSceneLogOffSuccess,
  WordQuimbleSceneEnter,
  // The spelling matches the reported text letter for letter; a different text in the table would
  // be reported as a different event.
  WordClisionGameSceneEnter,
  WordFishingSceneEnter,
  ChoiceAnswerEnglish2ChineseSceneEnter,
  ChoiceAnswerChinese2EnglishSceneEnter,
  WordSpellSceneEnter,
  WordScanSceneEnter,
  WordSnakeSceneEnter,
  SentenceBallSceneEnter,
  WebViewSceneEnter,
  GetGemsEvent,
};

// Numbered independently of the events: SettingScene is 4 here, while SettingSceneEnter is 12
// there, so values must not be cast from one enum to the other.
enum class PageNameEnum {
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
  ChoiceAnswerEnglish2ChineseScene,
  ChoiceAnswerChinese2EnglishScene,
  WordSpellScene,
  WordScanScene,
  WordSnakeScene,
  SentenceBallScene,
  WebViewScene,
};

// A value outside the enum gives an empty view whose data pointer is null, so check for emptiness
// before passing it on as a C string.
std::string_view ToString(AnalyticsEvent event);
std::string_view ToString(PageNameEnum page);

}  // namespace ToolAnalytics
