#pragma once
// The fishing table's seats and countdown bars: the shared table pieces under the names
// the game uses (the seat count is the seat's coins).
#include <string>
#include <utility>
#include <vector>

#include "shell/table/table_progress_bars_controller.h"
#include "shell/table/table_seat_panel_script.h"
#include "shell/table/table_seats_controller.h"

namespace ScenesScripts::WordFishingScene::Controllers {

// A seat panel; its count text is "scoreNumText" and its coin icon
// "scoreImageRectTransform", where the coin flights end.
class WordFishingPlayerHeadNameScript : public ScenesScripts::Public::TableSeatPanelScript {};

class WordFishingAllPlayerHeadNameController : public ScenesScripts::Public::TableSeatsController {
 public:
  static inline WordFishingAllPlayerHeadNameController* Instance = nullptr;

  void SetScoreNumList(const std::vector<int>& scores) { SetCountList(scores); }
  engine::RectTransform* GetScoreRectTransformByPlayerIndex(int playerIndex) const {
    return GetCountRectTransformByPlayerIndex(playerIndex);
  }

  void Awake() override {
    TableSeatsController::Awake();
    Instance = this;
  }
  void OnDestroy() override {
    TableSeatsController::OnDestroy();
    if (Instance == this) Instance = nullptr;
  }
};

class WordFishingProgressBarAllController : public ScenesScripts::Public::TableProgressBarsController {
 public:
  static inline WordFishingProgressBarAllController* Instance = nullptr;

  void Awake() override {
    TableProgressBarsController::Awake();
    Instance = this;
  }
  void OnDestroy() override {
    TableProgressBarsController::OnDestroy();
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::WordFishingScene::Controllers
