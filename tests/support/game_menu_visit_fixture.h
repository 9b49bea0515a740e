#pragma once
// A visit that starts at the real game menu, with the level map behind it: taps by
// object name, waits for a scene, and reads the counters a game's menu tile shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "scenes/main_choice_level/main_choice_level_scene.h"
#include "scenes/select_game/game_item_script.h"
#include "scenes/select_game/select_game_scene.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "tests/support/level_service_fixture.h"

namespace test_support {

class GameMenuVisitTest : public LevelServiceTest {
 protected:
  // The menu and map scenes; the games' own scenes are the visit's to register.
  static void RegisterMenuScenes() {
    ScenesScripts::SelectGameScene::RegisterSelectGameScene();
    ScenesScripts::MainChoiceLevelScene::RegisterMainChoiceLevelScene();
  }
  void Tap(const std::string& name, int k = 1) {
    ASSERT_TRUE(driver.Tap(driver.Find(name, k))) << name << "#" << k;
    driver.Step();
  }
  bool InScene(const std::string& name) {
    return Until([&] { return engine::SceneManager::GetActiveSceneName() == name; });
  }
  static bool WinShown() {
    return ScenesScripts::Public::ShowWinDialogManager::Instance &&
           ScenesScripts::Public::ShowWinDialogManager::Instance->IsShowing();
  }
  // "plays", "wins" or "gems" as the menu tile `tile` shows it; "" without the tile.
  static std::string TileText(const std::string& tile, const std::string& field) {
    engine::GameObject* obj = engine::GameObject::FindGlobal(tile);
    auto* script = obj ? obj->GetComponent<ItemScripts::SelectGame::GameItemScript>() : nullptr;
    if (!script) return "";
    const auto& text = field == "plays" ? script->allNumText : field == "wins" ? script->winNumText : script->diamondText;
    return text ? text->text() : "";
  }
};

}  // namespace test_support
