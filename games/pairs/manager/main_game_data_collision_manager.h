#pragma once
// Deals the board and hands it to the board's views.
#include "engine/core/component.h"

namespace ScenesScripts::WordClisionGameScene::Manager {

class MainGameDataCollisionManager : public engine::Component {
 public:
  static inline MainGameDataCollisionManager* Instance = nullptr;

  int rows = 5;
  int cols = 8;

  void InitData();

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordClisionGameScene::Manager
