#pragma once
// The word-pair game's start: analytics, the instructions on the first visit, then the
// deal with one pair in view. Ends the game when the board is cleared (gems by the
// hearts left) or the last heart is lost (no gems), through the level commit.
#include "engine/core/component.h"

namespace ScenesScripts::WordClisionGameScene::Manager {

class MainGameCollisionManager : public engine::Component {
 public:
  static inline MainGameCollisionManager* Instance = nullptr;

  void LoadDataAndStartGame();

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void Succeed();
  void Fail();
};

}  // namespace ScenesScripts::WordClisionGameScene::Manager
