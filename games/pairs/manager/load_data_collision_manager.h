#pragma once
// Builds the deck from the current level's words and deals it onto the board.
#include <functional>

#include "engine/core/component.h"
#include "games/pairs/data/clision_board.h"

namespace ScenesScripts::WordClisionGameScene::Manager {

class LoadDataCollisionManager : public engine::Component {
 public:
  static inline LoadDataCollisionManager* Instance = nullptr;

  // Passes the dealt board; a deck that does not fit is logged and nothing is passed.
  void LoadAllData(const std::function<void(Data::ClisionBoard)>& completeCallback);

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordClisionGameScene::Manager
