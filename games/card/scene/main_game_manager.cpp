/*
 * Carries a card game from scene entry to the result dialog. Start leads through the instructions
 * to a request for players, and the reply supplies the seats, after which the settings and deck
 * are read and the turn engine is started. That engine is held by PlayCardManager, so its Instance
 * must exist by the time the reply arrives or no game begins. At the end the engine's result list
 * becomes table rows, shown once the gem report calls back.
 */
#include "games/card/scene/main_game_manager.h"

#include "games/card/rules/card_deck.h"
#include "games/card/scene/play_card_manager.h"
#include "service/calls/get_random_players_service.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "shell/table/table_result_dialog_controller.h"
#include "shell/table/table_seat_utils.h"
#include "shell/table/table_seats_controller.h"
#include "words/question_utils.h"

namespace ScenesScripts::WordQuimbleScene::Manager {

using ScenesScripts::Public::GameFlowUtils;
using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;
using ToolAnalytics::PageNameEnum;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;
using ToolsProject::SceneData;

// Read afresh for every game, so a changed preference counts from the next one. The second
// argument of each call is the default: auto play off, audio wait and question cards on, all three
// question types enabled.
Rules::CardGameSettings MainGameManager::ReadSettings() {
  Rules::CardGameSettings settings;
  settings.isAutoPlay = PrefsUtils::GetPreference(PrefsKey::IsAutoPlayKey, false);
  settings.isWaitAudio = PrefsUtils::GetPreference(PrefsKey::WordQuimbleWaitAudioPrefKey, true);
  settings.isShowQuestionCard = PrefsUtils::GetPreference(PrefsKey::IsShowQuestionCardKey, true);
  settings.questionTypes = Tools::QuestionUtils::EnabledQuestionTypes(
      PrefsUtils::GetPreference(PrefsKey::QuestionTypeSelectionKey, "true,true,true"));
  return settings;
}

void MainGameManager::Awake() {
  Instance = this;
  AnalyticsUtils::Event(AnalyticsEvent::WordQuimbleSceneEnter);
  AnalyticsUtils::PageBegin(PageNameEnum::WordQuimbleScene);
  SceneData::FromScene = "WordQuimbleScene";
}

void MainGameManager::OnDestroy() {
  AnalyticsUtils::PageEnd(PageNameEnum::WordQuimbleScene);
  // An instance that has already registered in this one's place keeps its entry.
  if (Instance == this) Instance = nullptr;
}

void MainGameManager::Start() {
  if (!GameFlowUtils::BeginGame()) return;
  // The players are requested from the callback, so loading waits until the instructions step
  // hands control back.
  GameFlowUtils::ShowInstructionsOnFirstVisit(PrefsKey::WordQuimbleIsShowInstrumentKey, InstrumentText,
                                              [this] { LoadRandomPlayers(); });
}

void MainGameManager::LoadRandomPlayers() {
  ScenesScripts::PublicServer::GetRandomPlayersService::GetRandomPlayers(
      this, ScenesScripts::Public::kTableComputerSeatCount, [this](auto reply) {
        // A null reply is turned into an empty list, so a failed request still goes on to start
        // the game.
        LoadDataStartGame(reply ? reply->data : std::vector<ScenesScripts::PublicServer::RandomPlayerDataPtr>{});
      });
}

void MainGameManager::LoadDataStartGame(
    const std::vector<ScenesScripts::PublicServer::RandomPlayerDataPtr>& playerDataList) {
  // Checked here because the reply comes later than Start, and both pointers are dereferenced
  // below.
  if (!PlayCardManager::Instance || !SceneData::LevelData) return;
  const auto seats = ScenesScripts::Public::TableSeatUtils::SeatNamesAndAvatars(SceneData::UserInfoResponseData,
                                                                                 playerDataList);
  std::vector<std::pair<std::string, std::string>> namesAndAvatars;
  for (const auto& seat : seats) namesAndAvatars.emplace_back(seat.name, seat.avatar);
  if (auto* panels = ScenesScripts::Public::TableSeatsController::Instance) panels->SetNameAvatarList(seats);

  // The settings come before the deck because isShowQuestionCard is passed to the deck loader. The
  // reference stays good until the next NewGame replaces the engine.
  Rules::CardTurnEngine& game = PlayCardManager::Instance->NewGame(ReadSettings());
  Rules::CardDeck deck = Rules::CardDeck::LoadAllData(SceneData::LevelData->elements, game.settings.isShowQuestionCard);
  if (!game.LoadInitData(std::move(deck), namesAndAvatars)) return;
  // The hand views and seat counts are matched to the loaded data before the engine starts to run
  // turns.
  PlayCardManager::Instance->OnHandsChanged();
  game.StartGame();
}

void MainGameManager::ShowGameOverResultNormal() {
  Rules::CardTurnEngine* game = PlayCardManager::Instance ? PlayCardManager::Instance->turnEngine() : nullptr;
  if (!game) return;
  // Runs ahead of the two reads below, which take the user's gems and the table rows from the
  // engine.
  game->SetPlayerHandGemsSuccess();
  const auto [gems, isSuccess] = game->GetHumanPlayerHandGemsSuccess();
  std::vector<ScenesScripts::Public::TableResultRow> rows;
  for (const auto& seat : game->data.resultPlayerHandDataList)
    rows.push_back({seat->rank, seat->nickName, seat->isHumanSelf, static_cast<int>(seat->wordDataList.size()),
                    seat->gems});
  // The rows are captured by value, so the dialog needs nothing from the engine when the report
  // calls back, even if a new game has replaced it by then.
  GameFlowUtils::ReportGems(this, PageNameEnum::WordQuimbleScene, gems, isSuccess, true, [rows] {
    auto* dialog = ScenesScripts::Public::TableResultDialogController::Instance;
    if (!dialog) return;
    dialog->SetRows(rows);
    dialog->ShowGameOverResult();
  });
}

}  // namespace ScenesScripts::WordQuimbleScene::Manager
