/*
 * Connects each game tile to the scene it opens and resets shared state when the menu is entered.
 * Awake hands every tile field a callback; GameItemScript calls it on a click, after storing the
 * game's id in SceneData. The callbacks set what the target scene needs and go through
 * LoadGameScene, which checks that the scene is registered.
 */
#include "scenes/select_game/start_menu_manager.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "scenes/select_game/game_item_script.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/overlay/toast_manager.h"
#include "shell/scene/scene_data.h"

namespace ScenesScripts::SelectGameScene::Manager {
namespace {

using ToolsProject::SceneData;

// The tile reads its callback at click time, so it does not matter whether the tile or this
// manager wakes first.
void Wire(const engine::Ref<GameItemScript>& tile, std::function<void(const std::string&)> action) {
  if (tile) tile->clickCallback = std::move(action);
}

}  // namespace

void StartMenuManager::LoadGameScene(const char* sceneName) {
  // A scene that is not registered gets a notice, and the player stays in the menu.
  if (!engine::SceneRegistry::Has(sceneName)) {
    ScenesScripts::Public::ToastManager::Toast("该游戏即将开放");
    return;
  }
  engine::SceneManager::LoadScene(sceneName);
}

void StartMenuManager::Awake() {
  ToolAnalytics::AnalyticsUtils::Event(ToolAnalytics::AnalyticsEvent::SelectGameSceneEnter);
  SceneData::FromScene = "SelectGameScene";
  // A game left while paused must not leave the app frozen.
  engine::Time::timeScale = 1;

  Wire(wordScanGameItemScript, [](const std::string& gameId) {
    // Writes the same id the tile has just stored; the other callbacks ignore their argument and
    // rely on the tile's write.
    SceneData::GameId = gameId;
    LoadGameScene("WordScanScene");
  });
  Wire(wordMeaningGameItemScript, [](const std::string&) {
    // Two games share ChoiceAnswerScene and differ by this flag, so each callback sets it
    // explicitly before loading; otherwise the value from the previous game would remain.
    SceneData::IsEnglishToChinese = false;
    LoadGameScene("ChoiceAnswerScene");
  });
  Wire(choiceMeaningGameItemScript, [](const std::string&) {
    SceneData::IsEnglishToChinese = true;
    LoadGameScene("ChoiceAnswerScene");
  });
  Wire(wordSpellGameItemScript, [](const std::string&) { LoadGameScene("WordSpellScene"); });
  Wire(wordQuimbleGameItemScript, [](const std::string&) { LoadGameScene("WordQuimbleScene"); });
  Wire(wordClisionGameItemScript, [](const std::string&) { LoadGameScene("WordClisionGameScene"); });
  Wire(wordFishingGameItemScript, [](const std::string&) { LoadGameScene("WordFishingScene"); });
  Wire(wordSnakeGameItemScript, [](const std::string&) { LoadGameScene("WordSnakeScene"); });
}

}  // namespace ScenesScripts::SelectGameScene::Manager
