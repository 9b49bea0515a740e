/*
 * Carries out the steps that games have in common by calling the panel and dialogs of the current
 * scene through their Instance pointers. It keeps no state of its own: the first-visit flag lives
 * in the preferences and the gems in SceneData. Each pointer is checked at the call, so a game
 * also runs in a scene that lacks one of these objects.
 */
#include "shell/game_frame/game_flow_utils.h"

#include "engine/core/scene_manager.h"
#include "service/calls/commit_service.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/dialogs/show_fail_dialog_manager.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "shell/log/log_manager.h"
#include "shell/panels/game_question_answer_progress_set_controller.h"
#include "shell/panels/public_instrument_controller.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::Public {

using ToolsPrefs::PrefsUtils;

void GameFlowUtils::ShowInstructionsOnFirstVisit(const char* instrumentKey, const std::string& text,
                                                 std::function<void()> start) {
  if (PrefsUtils::GetPreference<bool>(instrumentKey, false)) {
    if (start) start();
    return;
  }
  // Without a panel the game starts at once and the flag stays unset, so the instructions can
  // still appear on a later visit.
  if (!PublicInstrumentController::Instance) {
    Tools::LogManager::LogWarning("场景没有说明面板，直接开始游戏");
    if (start) start();
    return;
  }
  PublicInstrumentController::Instance->ShowDialog(
      [key = std::string(instrumentKey), start = std::move(start)] {
        // The flag is set on closing, not on opening: a player who leaves the scene with the panel
        // still open sees it again next time. The key is held as a string of its own, because the
        // caller's pointer need not last until then.
        PrefsUtils::SetPreference<bool>(key, true);
        if (start) start();
      },
      text);
}

void GameFlowUtils::ShowInstructions(const std::string& text) {
  AudioManager::PlayButtonClickSound();
  // The empty callback means that closing the panel neither starts the game again nor touches the
  // first-visit flag.
  if (PublicInstrumentController::Instance) PublicInstrumentController::Instance->ShowDialog({}, text);
}

void GameFlowUtils::ConfirmReturnToGameMenu(bool isShowNotSaveText) {
  auto toMenu = [] { ToolsProject::LoadScene(ToolsProject::SceneName::SelectGameScene); };
  // With no dialog to ask in, the player goes straight to the menu instead of being stuck in the
  // game.
  if (!ShowDialogManager::Instance) {
    toMenu();
    return;
  }
  ShowDialogManager::Instance->ShowReturnBackDialog(toMenu, isShowNotSaveText);
}

// A scene without a counter ignores this call and SetProgress.
void GameFlowUtils::SetProgressMax(int maxNum) {
  if (GameQuestionAnswerProgressSetController::Instance)
    GameQuestionAnswerProgressSetController::Instance->SetMaxNum(maxNum);
}

void GameFlowUtils::SetProgress(int currentNum) {
  if (GameQuestionAnswerProgressSetController::Instance)
    GameQuestionAnswerProgressSetController::Instance->SetSliderNum(currentNum);
}

void GameFlowUtils::ReportGems(engine::Component* host, ToolAnalytics::PageNameEnum page, int gems, bool isWin,
                               bool isShowLoading, std::function<void()> onAccepted) {
  // Sent before the commit is answered, so the event is recorded for a refused commit too.
  ToolAnalytics::AnalyticsUtils::Event(ToolAnalytics::AnalyticsEvent::GetGemsEvent, "GameName",
                                       std::string(ToolAnalytics::ToString(page)), gems);
  // A win with 5 gems commits 5 with status 1; once accepted, AddGems(5, true) runs first and
  // onAccepted after it, so a dialog opened there follows the update. The values are captured by
  // copy because the callback may outlive this call.
  ScenesScripts::PublicServer::CommitService::SetCommit(
      host, gems, isWin ? 1 : 0, isShowLoading, [gems, isWin, accepted = std::move(onAccepted)](auto) {
        ToolsProject::SceneData::AddGems(gems, isWin);
        if (accepted) accepted();
      });
}

// Just shows the dialog. Reporting the gems is a separate step, done by ReportGems.
void GameFlowUtils::ShowWinDialog(int gems) {
  if (ShowWinDialogManager::Instance) ShowWinDialogManager::Instance->ShowDialog(gems);
}

void GameFlowUtils::ShowFailDialog() {
  if (ShowFailDialogManager::Instance) ShowFailDialogManager::Instance->ShowDialog();
}

}  // namespace ScenesScripts::Public
