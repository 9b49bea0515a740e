// The win and fail dialogs: the gems text, return to the game menu, retry by reloading
// the active scene, both hidden at scene start.
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/text.h"
#include "shell/dialogs/dialog_builders.h"
#include "shell/dialogs/show_fail_dialog_manager.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "tests/shell/dialog_test_scene.h"

namespace {

using engine::testing::HeadlessDriver;
using ScenesScripts::Public::ShowFailDialogManager;
using ScenesScripts::Public::ShowWinDialogManager;

// Counts the runs of BuildGameScene, because a retry loads the scene that is already active and
// its name alone can't show that a reload took place.
int gameSceneBuilds = 0;

void BuildGameScene() {
  ++gameSceneBuilds;
  dialog_test::BuildBackdropScene();
  ScenesScripts::Public::CreateShowWinDialog();
  ScenesScripts::Public::CreateShowFailDialog();
}

class GameOverDialogsTest : public ::testing::Test {
 protected:
  // Both scenes have to be registered before LoadScene runs, and the counter is zeroed before it
  // too, so every test begins with a count of 1.
  void SetUp() override {
    engine::SceneRegistry::Register("WordSnakeScene", BuildGameScene);
    // The menu scene has no dialogs, so a null Instance after the return shows that the old dialog
    // is gone and that no new one took its place.
    engine::SceneRegistry::Register("SelectGameScene", [] { dialog_test::BuildBackdropScene(); });
    gameSceneBuilds = 0;
    engine::SceneManager::LoadScene("WordSnakeScene");
    driver.Step();
    ASSERT_NE(ShowWinDialogManager::Instance, nullptr);
    ASSERT_NE(ShowFailDialogManager::Instance, nullptr);
  }
  HeadlessDriver driver;
};

TEST_F(GameOverDialogsTest, WinDialogShowsTheGemsAndReturnsToTheGameMenu) {
  ShowWinDialogManager* win = ShowWinDialogManager::Instance;
  EXPECT_FALSE(win->IsShowing());
  EXPECT_FALSE(ShowFailDialogManager::Instance->IsShowing());
  win->ShowDialog(3);
  driver.Step();
  EXPECT_EQ(win->diamondNumText->text(), "奖励3个智慧宝石");
  // Showing the dialog again while it is open replaces the text at once, without a step, and zero
  // gems are still written out as a number.
  win->ShowDialog(0);
  EXPECT_EQ(win->diamondNumText->text(), "奖励0个智慧宝石");

  int returns = 0;
  win->returnBackCallback = [&] { ++returns; };
  // After the tap, win may point to a destroyed object, so the next check goes through the Ref,
  // which turns false when its object ends. Either outcome passes: ended, or alive but hidden.
  engine::Ref<ShowWinDialogManager> winRef(win);  // the scene load may already have ended it
  ASSERT_TRUE(driver.Tap(driver.Find("returnBackButton")));
  EXPECT_TRUE(!winRef || !winRef->IsShowing());
  EXPECT_EQ(returns, 1);
  driver.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "SelectGameScene");
  EXPECT_EQ(ShowWinDialogManager::Instance, nullptr) << "the game scene's dialog went with it";
}

TEST_F(GameOverDialogsTest, RetryReloadsTheActiveSceneFromEitherDialog) {
  engine::Ref<ShowWinDialogManager> firstWin(ShowWinDialogManager::Instance);
  ShowWinDialogManager::Instance->ShowDialog(2);
  driver.Step();
  ASSERT_TRUE(driver.Tap(driver.Find("retryGameButton")));
  driver.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "WordSnakeScene");
  // One build from SetUp and one from the retry.
  EXPECT_EQ(gameSceneBuilds, 2);
  EXPECT_FALSE(firstWin);
  ASSERT_NE(ShowWinDialogManager::Instance, nullptr);
  EXPECT_FALSE(ShowWinDialogManager::Instance->IsShowing()) << "the new scene's dialog starts hidden";

  // Instance is read afresh here, since the reload replaced both dialogs.
  ShowFailDialogManager::Instance->ShowDialog();
  driver.Step();
  ASSERT_TRUE(driver.Tap(driver.Find("retryGameButton")));
  driver.Step();
  EXPECT_EQ(gameSceneBuilds, 3);
  ShowFailDialogManager::Instance->ShowDialog();
  driver.Step();
  ASSERT_TRUE(driver.Tap(driver.Find("returnBackButton")));
  driver.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "SelectGameScene");
}

TEST_F(GameOverDialogsTest, DialogsSwallowTapsMeantForTheGame) {
  // The counter is a global that other tests also raise, so it is zeroed before the tap.
  dialog_test::sceneTaps = 0;
  ShowFailDialogManager::Instance->ShowDialog();
  driver.Step();
  driver.Tap(engine::Vec2{20, 20});
  EXPECT_EQ(dialog_test::sceneTaps, 0);
}

}  // namespace
