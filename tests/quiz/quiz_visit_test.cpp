// A visit through the real game menu: its tiles open the quiz in the chosen direction,
// and after a won quiz the menu shows the level's gems and the game's counters as the
// result changed them.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "quiz/choice_answer/choice_answer_game_manager.h"
#include "quiz/choice_answer/choice_answer_panel_controller.h"
#include "quiz/choice_answer/choice_answer_scene.h"
#include "quiz/word_scan/word_scan_manager.h"
#include "quiz/word_scan/word_scan_scene.h"
#include "quiz/word_spell/word_spell_answer_game_manager.h"
#include "quiz/word_spell/word_spell_panel_controller.h"
#include "quiz/word_spell/word_spell_scene.h"
#include "scenes/main_choice_level/choice_level_controller.h"
#include "scenes/main_choice_level/level_panel_script.h"
#include "scenes/select_game/book_set_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/support/game_menu_visit_fixture.h"

namespace {

using ScenesScripts::ChoiceAnswerScene::Controllers::ChoiceAnswerPanelController;
using ScenesScripts::ChoiceAnswerScene::Manager::ChoiceAnswerGameManager;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;
using ToolsProject::SceneData;

// Starts each test in the game menu with the quiz scenes registered and their instructions marked
// as seen, so a tap on a tile leads straight to a question.
class QuizVisitTest : public test_support::GameMenuVisitTest {
 protected:
  void SetUp() override {
    GameMenuVisitTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it is checked
    // here before anything is built on the fixture.
    if (IsSkipped() || HasFatalFailure()) return;
    RegisterMenuScenes();
    ScenesScripts::WordScanScene::RegisterWordScanScene();
    ScenesScripts::ChoiceAnswerScene::RegisterChoiceAnswerScene();
    ScenesScripts::WordSpellScene::RegisterWordSpellScene();
    // The choice quiz keeps one key per direction, so both are set; a key left out would let the
    // help panel cover the first question of that game.
    for (const char* key : {PrefsKey::WordScanIsShowInstrumentKey, PrefsKey::WordSpellIsShowInstrumentKey, PrefsKey::WordChoiceAnswerEnglish2ChineseIsShowInstrumentKey,
                            PrefsKey::WordChoiceAnswerChinese2EnglishIsShowInstrumentKey})
      PrefsUtils::SetPreference<bool>(key, true);
    LoadScene("SelectGameScene");
  }
};

TEST_F(QuizVisitTest, MenuTileToAWonQuizAndBackWithTheNewCounters) {
  // The starting value is checked so that the "1" after the quiz is known to come from this one
  // visit.
  EXPECT_EQ(TileText("choiceMeaningGameItemScript", "plays"), "0");
  ASSERT_NO_FATAL_FAILURE(Tap("choiceMeaningGameItemScript"));
  ASSERT_TRUE(InScene("ChoiceAnswerScene"));
  driver.Step();
  // Both directions run in ChoiceAnswerScene, so the scene's name cannot tell them apart. The
  // title can, and the second half of the test expects a different one.
  EXPECT_EQ(ChoiceAnswerGameManager::Instance->titleText->text(), "看词选义园");
  auto& queue = ChoiceAnswerGameManager::Instance->needShowChoiceAnswerWordDataList;
  // Answer first, then go on: the nextButton tap of the last round finds the queue empty and leads
  // to the win dialog, so none is needed after the loop. The guard stops a queue that never
  // empties after 100 questions.
  for (int guard = 0; !queue.empty() && guard < 100; ++guard) {
    ASSERT_NO_FATAL_FAILURE(Tap("answerButton", ChoiceAnswerPanelController::Instance->rightIndex + 1));
    ASSERT_NO_FATAL_FAILURE(Tap("nextButton"));
  }
  // The wait leaves time for the result to be reported. The last toast is printed on failure
  // because a refused report shows its reason there.
  ASSERT_TRUE(Until(WinShown)) << LastToast();
  // Copied as a number before leaving the quiz, so the menu, header and map are all compared with
  // the same value.
  const int gainGems = SceneData::CurrentLevelModel->gainGems;
  ASSERT_GE(gainGems, 10);

  ASSERT_NO_FATAL_FAILURE(Tap("returnBackButton"));
  ASSERT_TRUE(InScene("SelectGameScene"));
  driver.Step();
  EXPECT_EQ(TileText("choiceMeaningGameItemScript", "plays"), "1");
  EXPECT_EQ(TileText("choiceMeaningGameItemScript", "wins"), "1");
  // The tile's gems equal the level's whole gain because no other game has been played in this
  // visit.
  EXPECT_EQ(TileText("choiceMeaningGameItemScript", "gems"), std::to_string(gainGems));
  // The opposite direction is a game of its own, so its counter must stay untouched by the quiz
  // just won.
  EXPECT_EQ(TileText("wordMeaningGameItemScript", "plays"), "0");
  auto* header = driver.FindComponent<ScenesScripts::SelectGameScene::Manager::BookSetManager>();
  ASSERT_TRUE(header);
  // The header total can be compared with one quiz's gain only while that quiz is the sole source
  // of gems in the test.
  EXPECT_EQ(header->diamondText->text(), std::to_string(gainGems));

  // The other direction from its own tile; its back button asks first.
  ASSERT_NO_FATAL_FAILURE(Tap("wordMeaningGameItemScript"));
  ASSERT_TRUE(InScene("ChoiceAnswerScene"));
  driver.Step();
  EXPECT_EQ(ChoiceAnswerGameManager::Instance->titleText->text(), "词义探索园");
  // Leaving an unfinished quiz takes two taps, the back button and then the dialog's confirm
  // button, unlike returnBackButton on the result, which goes straight to the menu.
  ASSERT_NO_FATAL_FAILURE(Tap("backButton"));
  ASSERT_NO_FATAL_FAILURE(Tap("confirmButton"));
  ASSERT_TRUE(InScene("SelectGameScene"));

  // On the map the played level's card carries the gems the quiz earned.
  ASSERT_NO_FATAL_FAILURE(Tap("backButton"));
  ASSERT_TRUE(InScene("MainChoiceLevelScene"));
  driver.Step();
  using ScenesScripts::MainChoiceLevelScene::Controllers::ChoiceLevelController;
  ASSERT_TRUE(ChoiceLevelController::Instance);
  const auto& cards = ChoiceLevelController::Instance->levelPanelScriptList;
  // front() on an empty list is undefined, so the list is checked before the first card is read.
  ASSERT_FALSE(cards.empty());
  // Compares the model itself before its number: the card has to refer to the level the quiz
  // credited, or an equal gem count could be a coincidence.
  EXPECT_EQ(cards.front()->levelModel, SceneData::CurrentLevelModel) << "the card shows the level the quiz changed";
  EXPECT_EQ(cards.front()->diamondText->text(), std::to_string(gainGems));
}

// Repeats the visit for the spelling game, whose answers are built tile by tile. The last part
// checks that its gems reach the menu tile and the level card by the same route as the choice
// quiz.
TEST_F(QuizVisitTest, SpellingTileToAWonQuizAndTheMenuAndMapCounters) {
  using ScenesScripts::WordSpellScene::Controllers::WordSpellPanelController;
  using ScenesScripts::WordSpellScene::Manager::WordSpellAnswerGameManager;
  EXPECT_EQ(TileText("wordSpellGameItemScript", "plays"), "0");
  ASSERT_NO_FATAL_FAILURE(Tap("wordSpellGameItemScript"));
  ASSERT_TRUE(InScene("WordSpellScene"));
  driver.Step();
  auto& queue = WordSpellAnswerGameManager::Instance->needShowWordSpellAnswerWordDatas;
  for (int guard = 0; !queue.empty() && guard < 100; ++guard) {
    // The view is fetched anew for each word, and its row is read through it on each access, so no
    // pointer or state from the previous question is kept.
    auto* view = WordSpellPanelController::Instance->spellingRowView.get();
    for (const auto& blank : view->row().blanks()) {
      // Blanks already filled need no tile; tapping one for them would use up a letter that a
      // later blank needs.
      if (blank->isFill) continue;
      for (int t = 0; t < view->row().TileCount(); ++t) {
        // A tile can be used once, so a repeated letter has to find its second tile. The picked
        // flag is read after the driver has stepped, which is what keeps the first one from being
        // chosen again.
        if (view->row().tiles()[t].picked || view->row().tiles()[t].text != blank->rightLetter) continue;
        // The assertion stands in the test body, so a missing or blocked tile stops the whole test
        // and not just the current word.
        ASSERT_TRUE(driver.Tap(view->TileAt(t)->gameObject()));
        driver.Step();
        // One tile per blank: without the break, further tiles with the same letter would be
        // tapped too.
        break;
      }
    }
    // confirmButton judges the spelling and nextButton leaves the word. After the last word the
    // second tap brings up the result the test then waits for.
    ASSERT_NO_FATAL_FAILURE(Tap("confirmButton"));
    ASSERT_NO_FATAL_FAILURE(Tap("nextButton"));
  }
  ASSERT_TRUE(Until(WinShown)) << LastToast();
  const int gainGems = SceneData::CurrentLevelModel->gainGems;
  ASSERT_GE(gainGems, 10);

  ASSERT_NO_FATAL_FAILURE(Tap("returnBackButton"));
  ASSERT_TRUE(InScene("SelectGameScene"));
  driver.Step();
  EXPECT_EQ(TileText("wordSpellGameItemScript", "plays"), "1");
  EXPECT_EQ(TileText("wordSpellGameItemScript", "wins"), "1");
  EXPECT_EQ(TileText("wordSpellGameItemScript", "gems"), std::to_string(gainGems));
  ASSERT_NO_FATAL_FAILURE(Tap("backButton"));
  ASSERT_TRUE(InScene("MainChoiceLevelScene"));
  driver.Step();
  using ScenesScripts::MainChoiceLevelScene::Controllers::ChoiceLevelController;
  ASSERT_TRUE(ChoiceLevelController::Instance);
  // Checked apart from Instance, since the controller can exist while its list holds no cards.
  ASSERT_FALSE(ChoiceLevelController::Instance->levelPanelScriptList.empty());
  EXPECT_EQ(ChoiceLevelController::Instance->levelPanelScriptList.front()->diamondText->text(),
            std::to_string(gainGems));
}

}  // namespace
