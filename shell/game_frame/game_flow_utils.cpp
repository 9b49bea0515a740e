/*
 * Holds the steps that games share from start to finish: checking that there are words, showing
 * instructions, driving the progress bar, reporting gems and opening the closing dialogs. It keeps
 * no state of its own and works through the Instance pointers of the scene's managers, with a
 * fallback for scenes that lack one. A result goes from ReportGems to SendResult and on to
 * CommitService; a refusal leads through the resend dialog back to SendResult with the same
 * result. Gems are added to SceneData only once the service accepts them.
 */
#include "shell/game_frame/game_flow_utils.h"

#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "service/calls/commit_service.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/dialogs/show_fail_dialog_manager.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "shell/log/log_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/panels/game_question_answer_progress_set_controller.h"
#include "shell/panels/public_instrument_controller.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::Public {

using ToolsPrefs::PrefsUtils;

namespace {

void LoadGameMenu() { ToolsProject::LoadScene(ToolsProject::SceneName::SelectGameScene); }

}  // namespace

bool GameFlowUtils::BeginGame() {
  const auto& level = ToolsProject::SceneData::LevelData;
  // Missing level data counts as zero words, so it takes the same way back to the menu as an empty
  // level.
  return BeginGame(level ? level->elements.size() : 0);
}

bool GameFlowUtils::BeginGame(std::size_t wordCount) {
  // The time scale is static and would carry over from a game that left it changed. It is reset
  // before the word check, so the menu also gets normal speed.
  engine::Time::timeScale = 1;
  if (wordCount > 0) return true;
  ToastManager::Toast(NoWordsToast);
  LoadGameMenu();
  // The scene change has already been requested, so on false the caller should not go on setting
  // up its game.
  return false;
}

void GameFlowUtils::ShowInstructionsOnFirstVisit(const char* instrumentKey, const std::string& text,
                                                 std::function<void()> start) {
  // The key is stored as true once the panel has run its callback, so later visits start the game
  // directly.
  if (PrefsUtils::GetPreference<bool>(instrumentKey, false)) {
    if (start) start();
    return;
  }
  // The preference is left untouched here, so the instructions are still due if a panel is present
  // on a later visit.
  if (!PublicInstrumentController::Instance) {
    Tools::LogManager::LogWarning("场景没有说明面板，直接开始游戏");
    if (start) start();
    return;
  }
  // The callback outlives this call, so it owns a copy of the key instead of keeping the caller's
  // pointer. The visit is recorded before the game starts, and a player who leaves with the panel
  // still open will see it again.
  PublicInstrumentController::Instance->ShowDialog(
      [key = std::string(instrumentKey), start = std::move(start)] {
        PrefsUtils::SetPreference<bool>(key, true);
        if (start) start();
      },
      text);
}

void GameFlowUtils::ShowInstructions(const std::string& text) {
  AudioManager::PlayButtonClickSound();
  // The empty callback means that reading the instructions again neither starts the game nor
  // changes the preference.
  if (PublicInstrumentController::Instance) PublicInstrumentController::Instance->ShowDialog({}, text);
}

void GameFlowUtils::ConfirmReturnToGameMenu(bool isShowNotSaveText) {
  auto toMenu = [] { ToolsProject::LoadScene(ToolsProject::SceneName::SelectGameScene); };
  // Without a dialog to ask in, the return happens unconfirmed, so the player is not stuck in the
  // scene.
  if (!ShowDialogManager::Instance) {
    toMenu();
    return;
  }
  ShowDialogManager::Instance->ShowReturnBackDialog(toMenu, isShowNotSaveText);
}

void GameFlowUtils::SetProgressMax(int maxNum) {
  if (GameQuestionAnswerProgressSetController::Instance)
    GameQuestionAnswerProgressSetController::Instance->SetMaxNum(maxNum);
}

void GameFlowUtils::SetProgress(int currentNum) {
  if (GameQuestionAnswerProgressSetController::Instance)
    GameQuestionAnswerProgressSetController::Instance->SetSliderNum(currentNum);
}

GameResult GameFlowUtils::ReportGems(engine::Component* host, ToolAnalytics::PageNameEnum page, int gems,
                                     bool isWin, bool isShowLoading, std::function<void()> onAccepted) {
  // The event is sent before the service has answered and counts the gems earned, not those
  // accepted. Resends go straight to SendResult, so they do not repeat it.
  ToolAnalytics::AnalyticsUtils::Event(ToolAnalytics::AnalyticsEvent::GetGemsEvent, "GameName",
                                       std::string(ToolAnalytics::ToString(page)), gems);
  GameResult result = GameResult::Finished(gems, isWin);
  SendResult(host, result, isShowLoading, std::move(onAccepted));
  // The result is returned at once, while the report may still be under way; onAccepted is the
  // signal that it was accepted.
  return result;
}

void GameFlowUtils::SendResult(engine::Component* host, const GameResult& result, bool isShowLoading,
                               std::function<void()> onAccepted) {
  auto accepted = [result, onAccepted](auto) {
    // Adding the gems here and not in ReportGems keeps a refused report from raising the local
    // count. The count is updated before onAccepted, so the owner's code already sees the new
    // value.
    ToolsProject::SceneData::AddGems(result.gems, result.isWin());
    if (onAccepted) onAccepted();
  };
  // After the error toast: offer the same result again. The dialog belongs to the
  // host's scene, so a resend only ever runs while the host does.
  auto refused = [hostRef = engine::Ref<engine::Component>(host), result, isShowLoading, onAccepted] {
    if (!ShowDialogManager::Instance) {
      Tools::LogManager::LogWarning("场景没有对话框，游戏结果未能重新上报");
      return;
    }
    // Quitting goes to the menu without calling onAccepted or adding gems. Confirming sends the
    // captured copy of the result, and another refusal brings this dialog up again, with no limit
    // on attempts.
    ShowDialogManager::Instance->ShowResendResultDialog(LoadGameMenu, [hostRef, result, isShowLoading, onAccepted] {
      // The dialog can stay open for any length of time, so the host is looked up again through
      // its Ref; if it is gone, nothing is sent.
      if (engine::Component* alive = hostRef.get()) SendResult(alive, result, isShowLoading, onAccepted);
    });
  };
  // The idempotency key belongs to the result and stays the same on every resend, so attempts for
  // one game can be recognised as the same report.
  ScenesScripts::PublicServer::CommitService::SetCommit(host, result.gems, result.status, isShowLoading,
                                                        std::move(accepted), std::move(refused),
                                                        result.idempotencyKey);
}

void GameFlowUtils::ShowWinDialog(int gems) {
  if (ShowWinDialogManager::Instance) ShowWinDialogManager::Instance->ShowDialog(gems);
}

void GameFlowUtils::ShowFailDialog() {
  if (ShowFailDialogManager::Instance) ShowFailDialogManager::Instance->ShowDialog();
}

}  // namespace ScenesScripts::Public
