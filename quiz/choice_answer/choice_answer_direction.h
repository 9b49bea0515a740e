#pragma once
// What changes with the quiz's direction (SceneData.IsEnglishToChinese): title,
// analytics names, instructions text and the stored instructions-seen key.
#include "shell/analytics/analytics_event.h"

namespace ScenesScripts::ChoiceAnswerScene::Utils {

struct ChoiceAnswerDirection {
  bool isEnglishToChinese = true;
  const char* title = "";
  ToolAnalytics::AnalyticsEvent enterEvent{};
  ToolAnalytics::PageNameEnum page{};
  const char* instrumentKey = "";
  const char* instrumentText = "";

  static ChoiceAnswerDirection For(bool isEnglishToChinese);
  // From SceneData.IsEnglishToChinese.
  static ChoiceAnswerDirection Current();
};

}  // namespace ScenesScripts::ChoiceAnswerScene::Utils
