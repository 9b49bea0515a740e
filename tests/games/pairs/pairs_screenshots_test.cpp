// Screenshots of the word-pair board on four screen shapes: the instructions, the deal, a game under way
// with pairs in the pair area, a wrong pair, the rearranging notice and the result. They
// go to the build tree. At phone size, also the leave question over a game under way and
// the fail dialog over a lost game.
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/pairs/controllers/game_tips_bg_controller.h"
#include "games/pairs/word_clision_game_scene.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/dialogs/show_fail_dialog_manager.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/client/review_shapes.h"
#include "tests/games/pairs/pairs_play.h"
#include "tests/support/level_service_fixture.h"
#include "words/list_utils.h"

namespace {

// Both tests play the real board from a fixed seed and save a picture whenever it reaches a state
// worth looking at. The first plays a whole game at each screen shape, with the size in the file
// names, and the second saves two dialogs under fixed names. The order of steps matters: size,
// seed and instructions flag are set before the scene loads, and short-lived states are saved
// before time moves on.
class PairsScreenshotsTest : public test_support::LevelServiceTest {
 protected:
  // At 1280 by 720, Shot("start") writes pairs_start_1280x720.png. The size in the name keeps one
  // shape from overwriting the pictures of another.
  void Shot(const std::string& name) {
    Save("pairs_" + name + "_" + std::to_string(engine::Screen::width) + "x" + std::to_string(engine::Screen::height) +
         ".png");
  }
  void Save(const std::string& file) { client_test::SaveShot(driver, file); }
};

TEST_F(PairsScreenshotsTest, BoardOnFourScreenShapes) {
  ScenesScripts::WordClisionGameScene::RegisterWordClisionGameScene();
  ChooseGame(ToolsProject::GameCodeEnum::dcddp);
  using ScenesScripts::WordClisionGameScene::Controllers::GameTipsBgController;
  pairs_test::BoardPlayer player(driver);
  for (auto [width, height] : client_test::kReviewShapes) {
    // The size is set before the load, so the scene is built for the new shape.
    engine::Screen::width = width;
    engine::Screen::height = height;
    // Seeding again for each shape gives them all the same deal, so their pictures can be compared
    // and each run meets the rearranging notice.
    Tools::ListUtils::random.seed(pairs_test::kRearrangingSeed);
    // Pressing the start button stores true, so the flag is reset on each pass or the next shape
    // would have no instructions to show.
    ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::WordCollisionIsShowInstrumentKey, false);
    LoadScene("WordClisionGameScene");
    driver.Advance(0.5);
    Shot("instructions");
    ASSERT_TRUE(driver.Tap(driver.Find("startGameButton")));
    driver.Advance(0.5);
    Shot("start");
    bool noticed = false;
    // The counter is the number of the pair being cleared. A full board needs 1 to 20, and a 21st
    // round fails the assertion instead of looping on.
    for (int cleared = 1; !pairs_test::BoardPlayer::Board().IsAllElementsEmpty(); ++cleared) {
      ASSERT_LE(cleared, 20);
      ASSERT_NO_FATAL_FAILURE(player.ClearOnePair());
      // The notice goes away by itself, so it is saved before the wait below.
      if (!noticed && GameTipsBgController::Instance->IsShowing()) {
        noticed = true;
        Shot("notice");
      }
      // Once the last pair has gone there is nothing left to tap, so an empty board ends the wait
      // as well as a ready one.
      ASSERT_TRUE(driver.RunUntil(
          [] { return pairs_test::BoardPlayer::Board().IsAllElementsEmpty() || pairs_test::BoardPlayer::Ready(); }, 3));
      // Six cleared pairs leave 40 - 12 = 28 cards on the board. The wrong pair that follows costs
      // a single heart, so the game can still end in the win dialog.
      if (cleared != 6) continue;
      Shot("midgame");
      const auto [a, b] = player.WrongPair();
      ASSERT_TRUE(player.TapCell(a));
      ASSERT_TRUE(player.TapCell(b));
      driver.Advance(0.6);
      Shot("mismatch");
      ASSERT_TRUE(driver.RunUntil([] { return pairs_test::BoardPlayer::Ready(); }, 3));
    }
    EXPECT_TRUE(noticed);
    ASSERT_TRUE(Until([] { return ScenesScripts::Public::ShowWinDialogManager::Instance->IsShowing(); }, 5))
        << LastToast();
    driver.Advance(1);
    Shot("result");
  }
}

TEST_F(PairsScreenshotsTest, LeaveQuestionAndLostGame) {
  using ScenesScripts::Public::ShowDialogManager;
  ScenesScripts::WordClisionGameScene::RegisterWordClisionGameScene();
  ChooseGame(ToolsProject::GameCodeEnum::dcddp);
  pairs_test::BoardPlayer player(driver);
  Tools::ListUtils::random.seed(12);
  ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::WordCollisionIsShowInstrumentKey, true);
  LoadScene("WordClisionGameScene");
  // Three pairs are cleared first so that the dialog covers a game under way. The wait after each
  // one lets the board accept taps again.
  for (int pair = 0; pair < 3; ++pair) {
    ASSERT_NO_FATAL_FAILURE(player.ClearOnePair());
    ASSERT_TRUE(driver.RunUntil([] { return pairs_test::BoardPlayer::Ready(); }, 3));
  }
  ASSERT_TRUE(driver.Tap(driver.Find("backButton")));
  driver.Advance(0.5);
  ASSERT_TRUE(ShowDialogManager::Instance->IsShowing());
  EXPECT_EQ(ShowDialogManager::Instance->showText->text(), "您确定要返回吗？\n(不保存游戏进度)");
  Save("dialog_return_back_not_saved.png");
  // This button closes the question without leaving, and the rounds below carry on with the same
  // board.
  ASSERT_TRUE(driver.Tap(ShowDialogManager::Instance->quitButton->gameObject()));

  for (int lost = 0; lost < 3; ++lost) {
    const auto [a, b] = player.WrongPair();
    ASSERT_TRUE(player.TapCell(a));
    ASSERT_TRUE(player.TapCell(b));
    driver.Advance(1.7);  // the toast, then the heart goes
  }
  ASSERT_TRUE(Until([] { return ScenesScripts::Public::ShowFailDialogManager::Instance->IsShowing(); }, 5))
      << LastToast();
  driver.Advance(3);  // the last mismatch toast has faded
  Save("fail_dialog.png");
}

}  // namespace
