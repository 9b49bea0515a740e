/*
 * Connects the tabs to the two setting pages. Awake hands each tab a callback into
 * OnButtonSelected, and Start selects the first tab through that same path, silently, so the
 * opening state and a tap share one piece of logic.
 */
#include "scenes/setting/all_left_button_controller.h"

#include "scenes/setting/left_button_script.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/motion/delay_utils.h"

namespace ScenesScripts::SettingScene::Controllers {

using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;

void AllLeftButtonController::Awake() {
  for (auto& tab : leftButtons)
    if (tab)
      tab->onSelectedCallback = [this](LeftButtonScript* t, int type, bool sound) { OnButtonSelected(t, type, sound); };
}

void AllLeftButtonController::Start() {
  SelectFirstTab();
  // Once more after the first frame, when every page has laid itself out.
  Tools::DelayUtils::WaitForSeconds(this, 0.001f, [this] { SelectFirstTab(); });
}

void AllLeftButtonController::SelectFirstTab() {
  if (!leftButtons.empty() && leftButtons.front()) leftButtons.front()->SetToggleStateWithCallback(true, false);
}

void AllLeftButtonController::OnButtonSelected(LeftButtonScript* tab, int settingType, bool playSound) {
  if (playSound) Public::AudioManager::PlayButtonClickSound();
  // The chosen tab is switched off with the rest and then on again. SetToggleState does not
  // notify, so this loop cannot call back into OnButtonSelected.
  for (auto& other : leftButtons)
    if (other) other->SetToggleState(false);
  if (tab) tab->SetToggleState(true);
  const bool basic = settingType == LeftButtonScript::BasicSetting;
  if (settingType == LeftButtonScript::BasicSetting) {
    AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickLeftBasicButton);
  } else if (settingType == LeftButtonScript::GameSetting) {
    AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickLeftGameButton);
  } else {
    // A type that is neither basic nor game has already taken the highlight, but the pages stay as
    // they were.
    return;
  }
  if (mainBasicSettingPage) mainBasicSettingPage->SetActive(basic);
  if (mainGameSettingPage) mainGameSettingPage->SetActive(!basic);
}

}  // namespace ScenesScripts::SettingScene::Controllers
