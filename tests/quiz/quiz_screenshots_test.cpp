// Screenshots of the quiz scenes with a real level's words: the browser's list, detail
// page and leave question, and the quiz's question, right and wrong answers and result
// (also the picture of the win dialog). They go to the build tree (docs/screenshots with
// WORDTRAIL_UPDATE_SCREENSHOTS=1).
#include <gtest/gtest.h>

#include <initializer_list>

#include "quiz/choice_answer/choice_answer_game_manager.h"
#include "quiz/choice_answer/choice_answer_panel_controller.h"
#include "quiz/choice_answer/choice_answer_scene.h"
#include "quiz/word_scan/word_scan_scene.h"
#include "quiz/word_spell/word_spell_answer_game_manager.h"
#include "quiz/word_spell/word_spell_panel_controller.h"
#include "quiz/word_spell/word_spell_scene.h"
#include "engine/core/screen.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/client/screenshot_folder.h"
#include "tests/support/level_service_fixture.h"
#include "words/list_utils.h"

namespace {

using ScenesScripts::ChoiceAnswerScene::Controllers::ChoiceAnswerPanelController;
using ScenesScripts::ChoiceAnswerScene::Manager::ChoiceAnswerGameManager;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;
using ToolsProject::GameCodeEnum;

// Shot and Tap report through fatal assertions, which return only from the helper itself. After a
// failed tap the test body still runs on to its next line, with the failure recorded.
class QuizScreenshotsTest : public test_support::LevelServiceTest {
 protected:
  // One picture, saved under each of the names the documentation shows it by.
  void Shot(std::initializer_list<std::string> names) {
    driver.Advance(1);  // pictures and the toast settle
    // The wrapper makes a fatal failure inside SaveShot end the loop, so the names after a failed
    // one are not tried.
    for (const std::string& name : names) ASSERT_NO_FATAL_FAILURE(client_test::SaveShot(driver, name + ".png"));
  }
  // A braced argument prefers the initializer_list overload, so {name} goes to the loop above and
  // does not call this overload again.
  void Shot(const std::string& name) { Shot({name}); }
  // k counts from 1 among the objects sharing a name, so callers holding an index from 0 add 1.
  // The step after the tap lets the scene react before the next lookup.
  void Tap(const std::string& name, int k = 1) {
    ASSERT_TRUE(driver.Tap(driver.Find(name, k))) << name << "#" << k;
    driver.Step();
  }
};

TEST_F(QuizScreenshotsTest, WordBrowserListAndDetail) {
  ScenesScripts::WordScanScene::RegisterWordScanScene();
  ChooseGame(GameCodeEnum::dcll);
  // With the instructions marked as seen, the list is filled on entry. Otherwise the help panel
  // would cover the first picture and the rows would still be missing.
  PrefsUtils::SetPreference<bool>(PrefsKey::WordScanIsShowInstrumentKey, true);
  LoadScene("WordScanScene");
  Shot("word_scan_list");
  Tap("hideMeaningToggleController");
  Shot("word_scan_hidden_meanings");
  // The second tap shows the meanings again, so the pictures that follow are taken with the toggle
  // back in its first state.
  Tap("hideMeaningToggleController");
  Tap("wordDetailButton", 3);
  Shot("word_scan_detail");
  Tap("backButton");  // the detail page goes back to the list
  Tap("backButton");
  // Guards the read of the dialog's text and keeps a picture without the dialog from being saved
  // under its name.
  ASSERT_TRUE(ScenesScripts::Public::ShowDialogManager::Instance->IsShowing());
  EXPECT_EQ(ScenesScripts::Public::ShowDialogManager::Instance->showText->text(), "您确定要返回吗？");
  Shot("dialog_return_back");
}

TEST_F(QuizScreenshotsTest, MeaningChoiceQuestionAnswersAndResult) {
  ScenesScripts::ChoiceAnswerScene::RegisterChoiceAnswerScene();
  Tools::ListUtils::random.seed(3);  // the same questions on every run
  // The direction is set by hand because the scene is loaded without going through a menu tile. It
  // has to agree with the English2Chinese preference key below.
  ToolsProject::SceneData::IsEnglishToChinese = true;
  ChooseGame(GameCodeEnum::kcxy);
  PrefsUtils::SetPreference<bool>(PrefsKey::WordChoiceAnswerEnglish2ChineseIsShowInstrumentKey, true);
  LoadScene("ChoiceAnswerScene");
  Shot("choice_answer_question");
  ChoiceAnswerPanelController* panel = ChoiceAnswerPanelController::Instance;
  // Picks the button after the right one, wrapping round the four. With rightIndex 0 it taps
  // button 2 while button 1 is right; with rightIndex 3, (3 + 1) % 4 + 1 gives button 1 while
  // button 4 is right.
  Tap("answerButton", (panel->rightIndex + 1) % 4 + 1);
  Shot("choice_answer_wrong");
  Tap("nextButton");
  // rightIndex is read again after the tap on nextButton, since it belongs to the question now
  // shown.
  Tap("answerButton", panel->rightIndex + 1);
  Shot("choice_answer_right");
  auto& queue = ChoiceAnswerGameManager::Instance->needShowChoiceAnswerWordDataList;
  // The question on screen is already answered here, so each round goes on first and answers
  // second. The queue is a live reference; the guard ends the loop after 100 rounds if it never
  // empties.
  for (int guard = 0; !queue.empty() && guard < 100; ++guard) {
    Tap("nextButton");
    Tap("answerButton", panel->rightIndex + 1);
  }
  // The queue is empty but the last answer is still shown; one more tap leads on to the result.
  Tap("nextButton");
  ASSERT_TRUE(Until([] { return ScenesScripts::Public::ShowWinDialogManager::Instance->IsShowing(); }));
  Shot({"choice_answer_result", "win_dialog"});
}

// The spelling quiz at the phone, 16:9 and 4:3 sizes: a new word, two pieces picked,
// a wrong answer and the result.
TEST_F(QuizScreenshotsTest, SpellingQuizAtEveryScreenShape) {
  using ScenesScripts::WordSpellScene::Controllers::WordSpellPanelController;
  using ScenesScripts::WordSpellScene::Manager::WordSpellAnswerGameManager;
  ScenesScripts::WordSpellScene::RegisterWordSpellScene();
  ChooseGame(GameCodeEnum::pxfb);
  PrefsUtils::SetPreference<bool>(PrefsKey::WordSpellIsShowInstrumentKey, true);
  // Instance is looked up on each call because LoadScene runs again for each size, and a pointer
  // kept from an earlier load would belong to the scene before.
  auto tapTile = [&](int tile) {
    auto* widget = WordSpellPanelController::Instance->spellingRowView->TileAt(tile);
    ASSERT_TRUE(widget && driver.Tap(widget->gameObject()));
    driver.Step();
  };
  // Fills the open blanks in order, each with the first unpicked tile of the right text. For a
  // blank wanting "o" and tiles "d", "o" (picked), "o", it skips tile 0 for its text and tile 1 as
  // used, then taps tile 2. The row is held by reference, so each search sees the picks made
  // before it.
  auto spellRight = [&] {
    const auto& row = WordSpellPanelController::Instance->spellingRowView->row();
    for (const auto& blank : row.blanks()) {
      if (blank->isFill) continue;
      for (int t = 0; t < row.TileCount(); ++t) {
        if (row.tiles()[t].picked || row.tiles()[t].text != blank->rightLetter) continue;
        tapTile(t);
        break;
      }
    }
  };
  struct Size {
    int width, height;
  } sizes[] = {{1266, 585}, {2532, 1170}, {1920, 1080}, {2048, 1536}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.width);
    // The size is set before LoadScene, so the scene is built for the shape being tested.
    engine::Screen::width = size.width;
    engine::Screen::height = size.height;
    const std::string suffix = "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
    // Seeding inside the loop restarts the random sequence for each size, so the pictures differ
    // in shape and not in words or tiles.
    Tools::ListUtils::random.seed(5);
    LoadScene("WordSpellScene");
    Shot("word_spell_start" + suffix);
    tapTile(0);
    tapTile(1);
    Shot("word_spell_picking" + suffix);
    auto* panel = WordSpellPanelController::Instance;
    const auto& row = panel->spellingRowView->row();
    // Taps the lowest free tile until no blank is open, starting at tile 2 since 0 and 1 are
    // picked. The inner search relies on a free tile being left while a blank is open. No check
    // says the spelling is wrong: that rests on the seed, so look at the picture after changing
    // it.
    while (!row.AreAllFilled()) {
      int free = 0;
      while (row.tiles()[free].picked) ++free;
      tapTile(free);
    }
    Tap("confirmButton");
    Shot("word_spell_wrong" + suffix);
    auto& queue = WordSpellAnswerGameManager::Instance->needShowWordSpellAnswerWordDatas;
    for (int guard = 0; !queue.empty() && guard < 100; ++guard) {
      Tap("nextButton");
      spellRight();
      Tap("confirmButton");
    }
    // Taken after the last confirm and before nextButton, while the final answer is still on
    // screen.
    Shot("word_spell_last" + suffix);
    Tap("nextButton");
    ASSERT_TRUE(Until([] { return ScenesScripts::Public::ShowWinDialogManager::Instance->IsShowing(); }));
    Shot("word_spell_result" + suffix);
  }
  // Screen is shared state, so the first size is put back for the phrase below and for tests that
  // run later in the same process.
  engine::Screen::width = 1266;
  engine::Screen::height = 585;

  // A phrase: spaces given, each word cut into syllables, the tiles in two lines.
  auto& elements = ToolsProject::SceneData::LevelData->elements;
  // The level is cut to one word and its text replaced before the scene loads, so the quiz can
  // only ask the phrase.
  elements.resize(1);
  elements.front()->elementEn = "good afternoon";
  LoadScene("WordSpellScene");
  tapTile(0);
  Shot("word_spell_phrase");
}

}  // namespace
