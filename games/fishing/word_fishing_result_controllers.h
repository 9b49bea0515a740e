#pragma once
// The fishing table's top bar and result dialog: the shared table pieces with the
// game's texts (the pause button reads "播放" while paused; result rows show coins).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/fishing/word_fishing_player_hand_data.h"
#include "shell/table/table_result_dialog_controller.h"
#include "shell/table/table_top_panel_controller.h"

namespace engine {
class GameObject;
}

namespace ScenesScripts::WordFishingScene::Controllers {

class WordFishingResultItemController : public ScenesScripts::Public::TableResultRowController {};

class WordFishingGameOverDialogController : public ScenesScripts::Public::TableResultDialogController {
 public:
  static inline WordFishingGameOverDialogController* Instance = nullptr;

  // Row k shows ranked player k: rank, name ("(你)" for the user), coins, gems.
  void SetData(const std::vector<Data::WordFishingPlayerHandData>& players);

  void Awake() override {
    TableResultDialogController::Awake();
    Instance = this;
  }
  void OnDestroy() override {
    TableResultDialogController::OnDestroy();
    if (Instance == this) Instance = nullptr;
  }
};

class WordFishingTopPlayPanelController : public ScenesScripts::Public::TableTopPanelController {
 public:
  static inline WordFishingTopPlayPanelController* Instance = nullptr;
  static constexpr const char* PausedCaption = "播放";

  void Awake() override {
    TableTopPanelController::Awake();
    Instance = this;
  }
  void OnDestroy() override {
    TableTopPanelController::OnDestroy();
    if (Instance == this) Instance = nullptr;
  }
};

// Hides `hideButton` when created (the deck's home copy, which only marks a place).
class WordFishingHideButtonController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hideButton;
  void Awake() override;
};

}  // namespace ScenesScripts::WordFishingScene::Controllers
