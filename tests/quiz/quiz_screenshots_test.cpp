// Screenshots of both quiz scenes with a real level's words: the browser's list and
// detail page, and the quiz's question, right and wrong answers and result. They go to
// the build tree (docs/screenshots with WORDTRAIL_UPDATE_SCREENSHOTS=1).
#include <gtest/gtest.h>

#include <filesystem>

#include "quiz/choice_answer/choice_answer_game_manager.h"
#include "quiz/choice_answer/choice_answer_panel_controller.h"
#include "quiz/choice_answer/choice_answer_scene.h"
#include "quiz/word_scan/word_scan_scene.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/client/screenshot_folder.h"
#include "tests/quiz/quiz_service_fixture.h"
#include "words/list_utils.h"

namespace {

using ScenesScripts::ChoiceAnswerScene::Controllers::ChoiceAnswerPanelController;
using ScenesScripts::ChoiceAnswerScene::Manager::ChoiceAnswerGameManager;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;
using ToolsProject::GameCodeEnum;

// Walks the word browser and the choice quiz through their main states and saves a PNG of each
// under a fixed name. Both tests register their scene, choose the game and mark the instructions
// as seen before loading, so the scene opens straight on its content. Taps find objects by name,
// so each step relies on the one before it having left the right panel open. The pictures are
// checked for being written and for their size, not compared with earlier ones.
class QuizScreenshotsTest : public quiz_test::QuizServiceTest {
 protected:
  void Shot(const std::string& name) {
    driver.Advance(1);  // pictures and the toast settle
    const auto path = client_test::ScreenshotFolder() / (name + ".png");
    ASSERT_TRUE(driver.SaveScreenshot(path.string())) << path;
    // The size floor catches a picture that was written but holds next to nothing.
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }
  // `k` counts the objects of that name from 1. The extra step lets the scene react before the
  // next call.
  void Tap(const std::string& name, int k = 1) {
    ASSERT_TRUE(driver.Tap(driver.Find(name, k))) << name << "#" << k;
    driver.Step();
  }
};

TEST_F(QuizScreenshotsTest, WordBrowserListAndDetail) {
  ScenesScripts::WordScanScene::RegisterWordScanScene();
  ChooseGame(GameCodeEnum::dcll);
  PrefsUtils::SetPreference<bool>(PrefsKey::WordScanIsShowInstrumentKey, true);
  LoadScene("WordScanScene");
  Shot("word_scan_list");
  Tap("hideMeaningToggleController");
  Shot("word_scan_hidden_meanings");
  Tap("hideMeaningToggleController");
  Tap("wordDetailButton", 3);
  Shot("word_scan_detail");
}

TEST_F(QuizScreenshotsTest, MeaningChoiceQuestionAnswersAndResult) {
  ScenesScripts::ChoiceAnswerScene::RegisterChoiceAnswerScene();
  Tools::ListUtils::random.seed(3);  // the same questions on every run
  // Set before the scene loads, together with the seed, so the first question already has this
  // direction.
  ToolsProject::SceneData::IsEnglishToChinese = true;
  ChooseGame(GameCodeEnum::kcxy);
  PrefsUtils::SetPreference<bool>(PrefsKey::WordChoiceAnswerEnglish2ChineseIsShowInstrumentKey, true);
  LoadScene("ChoiceAnswerScene");
  Shot("choice_answer_question");
  ChoiceAnswerPanelController* panel = ChoiceAnswerPanelController::Instance;
  // Picks the option after the right one, wrapping round, as a wrong answer. Buttons count from 1:
  // a right index of 0 taps button 2, and 3 gives (3 + 1) % 4 + 1 = 1.
  Tap("answerButton", (panel->rightIndex + 1) % 4 + 1);
  Shot("choice_answer_wrong");
  Tap("nextButton");
  Tap("answerButton", panel->rightIndex + 1);
  Shot("choice_answer_right");
  auto& queue = ChoiceAnswerGameManager::Instance->needShowChoiceAnswerWordDataList;
  // Answers the rest correctly. The guard ends the loop if the queue never empties.
  for (int guard = 0; !queue.empty() && guard < 100; ++guard) {
    Tap("nextButton");
    Tap("answerButton", panel->rightIndex + 1);
  }
  // The loop stops with the last question answered but still on screen, so one more tap leads to
  // the result.
  Tap("nextButton");
  ASSERT_TRUE(Until([] { return ScenesScripts::Public::ShowWinDialogManager::Instance->IsShowing(); }));
  Shot("choice_answer_result");
}

}  // namespace
