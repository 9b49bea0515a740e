/*
 * Fills and shows the result of a finished game, then leaves the scene by restart, by the back
 * button or by a timed reload. SetRows and ShowGameOverResult don't depend on each other's order,
 * because rows are found even while the panel is hidden.
 */
#include "shell/table/table_result_dialog_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/motion/delay_utils.h"
#include "shell/scene/scene_loading.h"
#include "shell/table/table_card_play.h"

namespace ScenesScripts::Public {

// Fields that aren't wired are skipped, so a row may leave out a column.
void TableResultRowController::SetData(const TableResultRow& row) {
  if (rankText) rankText->SetText(std::to_string(row.rank));
  if (nickNameText) nickNameText->SetText(row.isHumanSelf ? row.nickName + SelfSuffix : row.nickName);
  if (countText) countText->SetText(std::to_string(row.count));
  if (rewardCoinText) rewardCoinText->SetText(std::to_string(row.gems));
  if (rowImage) rowImage->SetSprite(row.isHumanSelf ? selfRowSprite : normalRowSprite);
}

void TableResultDialogController::Awake() {
  Instance = this;
  if (gameOverResult) gameOverResult->SetActive(false);
  if (reStartButton) reStartButton->onClick.AddListener([this] { Restart(); });
  if (reBackButton) {
    reBackButton->onClick.AddListener([] {
      AudioManager::PlayButtonClickSound();
      ToolsProject::LoadScene(ToolsProject::SceneName::SelectGameScene);
    });
  }
}

void TableResultDialogController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool TableResultDialogController::IsShowing() const { return gameOverResult && gameOverResult->activeInHierarchy(); }

void TableResultDialogController::Restart() {
  // Keeps a tap from loading the scene while the timed reload is pending.
  if (!restartEnabled_) return;
  AudioManager::PlayButtonClickSound();
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveSceneName());
}

void TableResultDialogController::ShowGameOverResult() {
  if (gameOverResult) gameOverResult->SetActive(true);
  // The flag is read once, on opening; switching it off later doesn't cancel the reload. The back
  // button keeps working during the wait.
  if (!TableCardPlay::IsAutoPlay()) return;
  restartEnabled_ = false;
  Tools::DelayUtils::WaitForSeconds(this, AutoReloadDelay, [] {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveSceneName());
  });
}

void TableResultDialogController::SetRows(const std::vector<TableResultRow>& rows) {
  if (!gameResultPanel) return;
  const auto rowControllers = gameResultPanel->GetComponentsInChildren<TableResultRowController>(true);
  // Stops at the shorter list: surplus results are dropped, and surplus rows keep their old text.
  for (std::size_t k = 0; k < rowControllers.size() && k < rows.size(); ++k) rowControllers[k]->SetData(rows[k]);
}

}  // namespace ScenesScripts::Public
