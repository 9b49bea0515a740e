/*
 * Runs the game's phases in order, each one started by the callback of the one before. Start leads
 * through the instructions to the request for computer players; the reply fills the table, the
 * hands are dealt, then the centre row, and then the turns begin. When play ends, the results are
 * worked out, the gems are reported and the dialog is shown. The state lives in
 * WordFishingDataManager, which is fetched again through Instance in the later phases.
 */
#include "games/fishing/word_fishing_main_game_manager.h"

#include "games/fishing/word_fishing_card_play.h"
#include "games/fishing/word_fishing_data_manager.h"
#include "games/fishing/word_fishing_result_controllers.h"
#include "service/calls/get_random_players_service.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/overlay/toast_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/scene/scene_data.h"

namespace ScenesScripts::WordFishingScene::Manager {

using ScenesScripts::Public::GameFlowUtils;
using ToolAnalytics::AnalyticsUtils;
using ToolAnalytics::PageNameEnum;

void WordFishingMainGameManager::Start() {
  AnalyticsUtils::Event(ToolAnalytics::AnalyticsEvent::WordFishingSceneEnter);
  AnalyticsUtils::PageBegin(PageNameEnum::WordFishingScene);
  ToolsProject::SceneData::FromScene = "WordFishingScene";
  // When the game may not begin, nothing is loaded and no later phase starts.
  if (!GameFlowUtils::BeginGame()) return;
  GameFlowUtils::ShowInstructionsOnFirstVisit(ToolsPrefs::PrefsKey::WordFishingIsShowInstrumentKey, "",
                                              [this] { LoadRandomPlayers(); });
}

void WordFishingMainGameManager::OnDestroy() { AnalyticsUtils::PageEnd(PageNameEnum::WordFishingScene); }

void WordFishingMainGameManager::LoadRandomPlayers() {
  ScenesScripts::PublicServer::GetRandomPlayersService::GetRandomPlayers(
      this, ComputerPlayerCount, [this](std::shared_ptr<ScenesScripts::PublicServer::GetRandomPlayersResponseModel> reply) {
        // A failed request arrives as a null reply and is passed on as an empty list; the seats
        // then get default players, so the game can still be played.
        MyLoadInitData(reply ? reply->data : std::vector<ScenesScripts::PublicServer::RandomPlayerDataPtr>{});
      });
}

void WordFishingMainGameManager::MyLoadInitData(
    const std::vector<ScenesScripts::PublicServer::RandomPlayerDataPtr>& playerDataList) {
  WordFishingDataManager* table = WordFishingDataManager::Instance;
  if (!table) return;
  table->LoadInitData(playerDataList, [this, table] {
    if (!table->CanDraw()) {
      // Nothing to deal: the table stays empty and the back button leads out.
      ScenesScripts::Public::ToastManager::Toast(EmptyPileToast);
      return;
    }
    // Both dealers are checked before the first card is dealt, so the deal does not begin if its
    // second half could not follow.
    if (!WordFishingDealCardManager::Instance || !WordFishingDealCenterCardManager::Instance) return;
    WordFishingDealCardManager::Instance->DealCards([this] {
      // The centre deal waits for the hands because both draw from the same pile, and play waits
      // for both.
      WordFishingDealCenterCardManager::Instance->DealCenterCards([this] { ParsePlayCard(); });
    });
  });
}

void WordFishingMainGameManager::ParsePlayCard() {
  WordFishingPlayCardManager* play = WordFishingPlayCardManager::Instance;
  if (!play) return;
  // Set before StartPlay, so the end of the game finds its callback even if play ends at once.
  play->endCallback = [this] { ShowGameOverResultNormal(); };
  play->InitData();
  play->StartPlay();
}

void WordFishingMainGameManager::ShowGameOverResultNormal() {
  WordFishingDataManager* table = WordFishingDataManager::Instance;
  if (!table) return;
  // Works out the results that the next line and the dialog read, so it has to come first.
  table->SetPlayerHandGemsSuccess();
  const auto [gems, isSuccess] = table->GetHumanPlayerHandGemsSuccess();
  // The action captures nothing and looks up the dialog and the table when it runs, since the
  // scene may have gone while the report was under way.
  GameFlowUtils::ReportGems(this, PageNameEnum::WordFishingScene, gems, isSuccess, true, [] {
    auto* dialog = Controllers::WordFishingGameOverDialogController::Instance;
    WordFishingDataManager* t = WordFishingDataManager::Instance;
    if (!dialog || !t) return;
    dialog->ShowGameOverResult();
    dialog->SetData(t->sortedWordFishingPlayerHandDataList);
  });
}

}  // namespace ScenesScripts::WordFishingScene::Manager
