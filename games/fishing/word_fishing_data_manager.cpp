/*
 * Fills the table from the level, seats the players and runs the opening deal. LoadInitData takes
 * the pile from the loading component, sets up the seats and then runs its callback, all before it
 * returns. The two deal components work as coroutines on the one shared table, drawing from its
 * pile and adding to its seats and centre row. Their completion callbacks let the caller start the
 * centre deal only after the hands are full.
 */
#include "games/fishing/word_fishing_data_manager.h"

#include "engine/core/coroutine.h"
#include "games/fishing/word_fishing_center_card_controllers.h"
#include "games/fishing/word_fishing_player_hand_controller.h"
#include "games/fishing/word_fishing_seat_controllers.h"
#include "shell/scene/scene_data.h"
#include "shell/table/table_seat_utils.h"
#include "words/list_utils.h"

namespace ScenesScripts::WordFishingScene::Manager {

using Controllers::WordFishingAllPlayerHeadNameController;
using ToolsProject::SceneData;

void WordFishingDataManager::OnDestroy() {
  // A newer component may already have registered itself in Awake, and its pointer must survive
  // the end of this one.
  if (Instance == this) Instance = nullptr;
}

void WordFishingDataManager::LoadInitData(
    const std::vector<ScenesScripts::PublicServer::RandomPlayerDataPtr>& playerDataList, std::function<void()> callback) {
  if (WordFishingLoadDataManager::Instance) {
    // LoadAllData runs this lambda before it returns, so the pile is in place when InitData and
    // the callback follow. Without a loading component the pile stays as it was, and the seats and
    // callback still go ahead.
    WordFishingLoadDataManager::Instance->LoadAllData([this](std::vector<Data::WordFishingData> pile) {
      wordDataPileList = std::move(pile);
      cardPointer = 0;
    });
  }
  InitData(playerDataList);
  if (callback) callback();
}

void WordFishingDataManager::InitData(const std::vector<ScenesScripts::PublicServer::RandomPlayerDataPtr>& playerDataList) {
  const auto seats = ScenesScripts::Public::TableSeatUtils::SeatNamesAndAvatars(SceneData::UserInfoResponseData,
                                                                                playerDataList);
  // The seats are set up before the names and scores are shown, so SetAllScores reads the new
  // seats.
  InitSeats(seats);
  if (WordFishingAllPlayerHeadNameController::Instance)
    WordFishingAllPlayerHeadNameController::Instance->SetNameAvatarList(seats);
  SetAllScores();
}

void WordFishingDataManager::SetAllScores() {
  if (WordFishingAllPlayerHeadNameController::Instance)
    WordFishingAllPlayerHeadNameController::Instance->SetScoreNumList(Scores());
}

void WordFishingLoadDataManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::vector<Data::WordFishingData> WordFishingLoadDataManager::LoadWordDataFromStaticData() const {
  std::vector<Data::WordFishingData> cards;
  // No level data gives an empty list, and null elements are skipped.
  if (SceneData::LevelData)
    for (const auto& element : SceneData::LevelData->elements)
      if (element) cards.push_back(Data::WordFishingTableData::CardOf(*element));
  return cards;
}

void WordFishingLoadDataManager::LoadAllData(
    const std::function<void(std::vector<Data::WordFishingData>)>& completeCallback) {
  auto pile = Data::WordFishingTableData::BuildPile(LoadWordDataFromStaticData(), numberToExtract, copyNum);
  if (completeCallback) completeCallback(std::move(pile));
}

// ---- the opening deal ----

namespace {

engine::Routine DealHands(WordFishingDealCardManager* deal, std::function<void()> completeCallback) {
  co_await engine::WaitForSeconds(deal->initialWaitTime);
  // The table is looked up after the wait, so one that went away in the meantime is seen as null
  // and the deal stops without its callback.
  WordFishingDataManager* table = WordFishingDataManager::Instance;
  if (!table) co_return;
  for (int round = 0; round < table->cardCount; ++round) {
    // One card a seat in each round. The loop holds a reference into the seat list across the wait
    // below, so the list must not change size during the deal.
    for (auto& seat : table->wordFishingPlayerHandDataList) {
      Data::WordFishingData card = table->DrawCard();
      seat.wordFishingDataList.push_back(card);
      // Computer seats get their cards without a pause or a view. With five rounds and the default
      // times the deal takes about 1 + 5 x 0.2 = 2 s.
      if (!seat.isHumanSelf) continue;
      if (Controllers::WordFishingPlayerHandController::Instance)
        Controllers::WordFishingPlayerHandController::Instance->AddCard(card);
      co_await engine::WaitForSeconds(deal->timeInterval);
    }
  }
  if (completeCallback) completeCallback();
}

engine::Routine DealCentre(WordFishingDealCenterCardManager* deal, std::function<void()> completeCallback) {
  WordFishingDataManager* table = WordFishingDataManager::Instance;
  if (!table) co_return;
  // No match is looked for while these cards are laid. Three cards at the default interval take
  // about 0.6 s.
  for (int k = 0; k < table->centerCardStartCount; ++k) {
    Data::WordFishingData card = table->DrawCard();
    if (Controllers::WordFishingCenterCardController::Instance)
      Controllers::WordFishingCenterCardController::Instance->AddCard(card);
    table->centerDeckCardList.push_back(card);
    co_await engine::WaitForSeconds(deal->timeInterval);
  }
  if (completeCallback) completeCallback();
}

}  // namespace

void WordFishingDealCardManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WordFishingDealCardManager::DealCards(std::function<void()> completeCallback) {
  StartCoroutine(DealHands(this, std::move(completeCallback)));
}

void WordFishingDealCenterCardManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WordFishingDealCenterCardManager::DealCenterCards(std::function<void()> completeCallback) {
  StartCoroutine(DealCentre(this, std::move(completeCallback)));
}

}  // namespace ScenesScripts::WordFishingScene::Manager
