/*
 * Fills the shared result dialog from ranked seats and hides a marker object.
 */
#include "games/fishing/word_fishing_result_controllers.h"

#include "engine/core/game_object.h"

namespace ScenesScripts::WordFishingScene::Controllers {

// Rows keep the given order and nothing is sorted here, so pass players already ranked, as
// RankPlayers returns them.
void WordFishingGameOverDialogController::SetData(const std::vector<Data::WordFishingPlayerHandData>& players) {
  std::vector<ScenesScripts::Public::TableResultRow> rows;
  for (const auto& player : players)
    rows.push_back({player.rank, player.nickName, player.isHumanSelf, player.score, player.gems});
  SetRows(rows);
}

void WordFishingHideButtonController::Awake() {
  if (hideButton) hideButton->SetActive(false);
}

}  // namespace ScenesScripts::WordFishingScene::Controllers
