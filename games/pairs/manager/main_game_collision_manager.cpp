/*
 * Runs the game from scene entry to its result. Start opens the analytics page and, once the
 * instructions step calls back, LoadDataAndStartGame deals the board and connects the two endings.
 * The select controller later calls Succeed or Fail, which report the gems first and pass the
 * matching dialog as a follow-up. Other components are reached through their Instance pointers,
 * and a missing one is skipped.
 */
#include "games/pairs/manager/main_game_collision_manager.h"

#include "games/pairs/controllers/blood_controller.h"
#include "games/pairs/controllers/word_card_group_array_controller.h"
#include "games/pairs/controllers/word_card_group_select_controller.h"
#include "games/pairs/manager/main_game_data_collision_manager.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/game_frame/hearts_gems.h"
#include "shell/prefs/prefs_key.h"
#include "shell/scene/scene_data.h"
#include "words/list_utils.h"

namespace ScenesScripts::WordClisionGameScene::Manager {

using Controllers::BloodController;
using Controllers::WordCardGroupArrayController;
using Controllers::WordCardGroupSelectController;
using ScenesScripts::Public::GameFlowUtils;
using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;
using ToolAnalytics::PageNameEnum;

void MainGameCollisionManager::Start() {
  AnalyticsUtils::Event(AnalyticsEvent::WordClisionGameSceneEnter);
  AnalyticsUtils::PageBegin(PageNameEnum::WordClisionGameScene);
  ToolsProject::SceneData::FromScene = "WordClisionGameScene";
  // When the game may not begin, nothing is dealt; the page opened above is still closed in
  // OnDestroy.
  if (!GameFlowUtils::BeginGame()) return;
  GameFlowUtils::ShowInstructionsOnFirstVisit(ToolsPrefs::PrefsKey::WordCollisionIsShowInstrumentKey, "",
                                              [this] { LoadDataAndStartGame(); });
}

void MainGameCollisionManager::OnDestroy() {
  AnalyticsUtils::PageEnd(PageNameEnum::WordClisionGameScene);
  // Cleared only while it still points here, so a newer instance that has already registered stays
  // reachable.
  if (Instance == this) Instance = nullptr;
}

void MainGameCollisionManager::LoadDataAndStartGame() {
  // Dealing comes first, since the steps below work on the cards it lays out.
  if (MainGameDataCollisionManager::Instance) MainGameDataCollisionManager::Instance->InitData();
  if (WordCardGroupArrayController* array = WordCardGroupArrayController::Instance) {
    array->SetAllCardNotSelected();
    // The swap precedes turning the cards up: the board's swap only considers top cards not yet
    // shown, and at this point none has been.
    array->SwapNonMatchingFirstElements();
    array->SetFirstNonEmptyCardFaceUpPerColumn();
  }
  if (WordCardGroupSelectController* select = WordCardGroupSelectController::Instance) {
    select->successCallback = [this] { Succeed(); };
    select->failCallback = [this] { Fail(); };
    select->SetSelectCallback();
  }
}

void MainGameCollisionManager::Succeed() {
  // Without a heart display the count is taken as 0.
  const int hearts = BloodController::Instance ? BloodController::Instance->GetBloodNum() : 0;
  const Public::HeartsGems reward = Public::HeartsGems::ForHeartsLeft(hearts, Tools::ListUtils::random);
  // The drawn amount is kept and captured by value, so the dialog shows the same number that was
  // reported.
  const int gems = reward.gems;
  GameFlowUtils::ReportGems(this, PageNameEnum::WordClisionGameScene, gems, reward.status == 1, true,
                            [gems] { GameFlowUtils::ShowWinDialog(gems); });
}

void MainGameCollisionManager::Fail() {
  GameFlowUtils::ReportGems(this, PageNameEnum::WordClisionGameScene, 0, false, true,
                            [] { GameFlowUtils::ShowFailDialog(); });
}

}  // namespace ScenesScripts::WordClisionGameScene::Manager
