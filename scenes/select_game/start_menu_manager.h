#pragma once
// The game menu: eight tiles, each opening its game's scene.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ItemScripts::SelectGame {
class GameItemScript;
}

namespace ScenesScripts::SelectGameScene::Manager {

using ItemScripts::SelectGame::GameItemScript;

class StartMenuManager : public engine::Component {
 public:
  engine::Ref<GameItemScript> wordScanGameItemScript;
  engine::Ref<GameItemScript> wordMeaningGameItemScript;
  engine::Ref<GameItemScript> choiceMeaningGameItemScript;
  engine::Ref<GameItemScript> wordSpellGameItemScript;
  engine::Ref<GameItemScript> wordQuimbleGameItemScript;
  engine::Ref<GameItemScript> wordClisionGameItemScript;
  engine::Ref<GameItemScript> wordFishingGameItemScript;
  engine::Ref<GameItemScript> wordSnakeGameItemScript;

  // Opens a game's scene; a game whose scene is not in this build yet says so.
  static void LoadGameScene(const char* sceneName);

  void Awake() override;
};

}  // namespace ScenesScripts::SelectGameScene::Manager
