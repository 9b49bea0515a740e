// A visit through the real game menu: the "单词对对碰" tile opens the word-pair game,
// and after a cleared board the menu and the level map show the counters the result
// changed.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "games/pairs/word_clision_game_scene.h"
#include "scenes/main_choice_level/choice_level_controller.h"
#include "scenes/main_choice_level/level_panel_script.h"
#include "scenes/select_game/book_set_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/games/pairs/pairs_play.h"
#include "tests/support/game_menu_visit_fixture.h"

namespace {

using ToolsProject::SceneData;

// The test follows one visit from the game menu into the word-pair game, through a cleared board,
// and back by way of the menu to the level map. The gems of that one game are read from the
// current level model before leaving, and each later screen must show the same number. SetUp
// registers the menu scenes and the game scene before loading the menu, since the visit moves
// between them.
class PairsVisitTest : public test_support::GameMenuVisitTest {
 protected:
  void SetUp() override {
    GameMenuVisitTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegisterMenuScenes();
    ScenesScripts::WordClisionGameScene::RegisterWordClisionGameScene();
    // With the instructions marked as seen the board is dealt on entry, so the player can tap
    // cells straight away.
    ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::WordCollisionIsShowInstrumentKey, true);
    LoadScene("SelectGameScene");
  }
  static std::string TileText(const std::string& field) {
    // The base class name is needed here: this one-argument function hides the base version, so an
    // unqualified call would not find it.
    return GameMenuVisitTest::TileText("wordClisionGameItemScript", field);
  }
};

TEST_F(PairsVisitTest, MenuTileToAClearedBoardAndBackWithTheNewCounters) {
  EXPECT_EQ(TileText("plays"), "0");
  ASSERT_NO_FATAL_FAILURE(Tap("wordClisionGameItemScript"));
  ASSERT_TRUE(InScene("WordClisionGameScene")) << LastToast();
  driver.Step();
  EXPECT_TRUE(driver.FindByText("单词对对碰"));
  pairs_test::BoardPlayer player(driver);
  ASSERT_NO_FATAL_FAILURE(player.ClearBoard());
  ASSERT_TRUE(Until(WinShown, 5)) << LastToast();
  const int gainGems = SceneData::CurrentLevelModel->gainGems;
  // A flawless clear earns at least 11 gems. The check also keeps the comparisons below from
  // passing on zeros.
  ASSERT_GE(gainGems, 11);

  ASSERT_NO_FATAL_FAILURE(Tap("returnBackButton"));
  ASSERT_TRUE(InScene("SelectGameScene"));
  driver.Step();
  EXPECT_EQ(TileText("plays"), "1");
  EXPECT_EQ(TileText("wins"), "1");
  EXPECT_EQ(TileText("gems"), std::to_string(gainGems));
  auto* header = driver.FindComponent<ScenesScripts::SelectGameScene::Manager::BookSetManager>();
  ASSERT_TRUE(header);
  // The header shows a total, yet it must equal the gems of this one game, which holds because the
  // visit starts with none.
  EXPECT_EQ(header->diamondText->text(), std::to_string(gainGems));

  ASSERT_NO_FATAL_FAILURE(Tap("backButton"));
  ASSERT_TRUE(InScene("MainChoiceLevelScene"));
  driver.Step();
  using ScenesScripts::MainChoiceLevelScene::Controllers::ChoiceLevelController;
  ASSERT_TRUE(ChoiceLevelController::Instance);
  const auto& cards = ChoiceLevelController::Instance->levelPanelScriptList;
  ASSERT_FALSE(cards.empty());
  // This compares the models themselves and not their numbers, so the first card has to show the
  // very level that was played.
  EXPECT_EQ(cards.front()->levelModel, SceneData::CurrentLevelModel);
  EXPECT_EQ(cards.front()->diamondText->text(), std::to_string(gainGems));
}

}  // namespace
