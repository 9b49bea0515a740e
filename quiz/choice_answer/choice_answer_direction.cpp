/*
 * Maps the quiz's direction flag to one bundle of texts, analytics names and a preference key, so
 * the code using it need not branch on the direction for each.
 */
#include "quiz/choice_answer/choice_answer_direction.h"

#include "quiz/choice_answer/instrument_top_controller.h"
#include "shell/prefs/prefs_key.h"
#include "shell/scene/scene_data.h"

namespace ScenesScripts::ChoiceAnswerScene::Utils {

using Controllers::InstrumentTopController;
using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::PageNameEnum;
using ToolsPrefs::PrefsKey;

// The values are filled in by position, so their order must match the fields of the struct. Its
// strings are plain pointers and must outlive it.
ChoiceAnswerDirection ChoiceAnswerDirection::For(bool isEnglishToChinese) {
  if (isEnglishToChinese) {
    return {true, "看词选义园", AnalyticsEvent::ChoiceAnswerEnglish2ChineseSceneEnter,
            PageNameEnum::ChoiceAnswerEnglish2ChineseScene, PrefsKey::WordChoiceAnswerEnglish2ChineseIsShowInstrumentKey,
            InstrumentTopController::ShowTextEnglishToChinese};
  }
  return {false, "词义探索园", AnalyticsEvent::ChoiceAnswerChinese2EnglishSceneEnter,
          PageNameEnum::ChoiceAnswerChinese2EnglishScene, PrefsKey::WordChoiceAnswerChinese2EnglishIsShowInstrumentKey,
          InstrumentTopController::ShowTextChineseToEnglish};
}

// Reads the flag at the time of the call; a later change does not alter a bundle already taken.
ChoiceAnswerDirection ChoiceAnswerDirection::Current() { return For(ToolsProject::SceneData::IsEnglishToChinese); }

}  // namespace ScenesScripts::ChoiceAnswerScene::Utils
