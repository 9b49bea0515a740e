// The spelling quiz against the content service through its real widgets: first
// visit, picking, taking back and deleting pieces, the filled-row rule, the verdicts,
// a wrong word back in the queue, and the win with its commit and local counters.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "quiz/word_spell/word_spell_answer_game_manager.h"
#include "quiz/word_spell/word_spell_color_utils.h"
#include "quiz/word_spell/word_spell_letter_panel_script.h"
#include "quiz/word_spell/word_spell_panel_controller.h"
#include "quiz/word_spell/word_spell_scene.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "shell/panels/game_question_answer_progress_set_controller.h"
#include "shell/panels/public_instrument_controller.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/support/level_service_fixture.h"

namespace {

using ScenesScripts::Public::GameQuestionAnswerProgressSetController;
using ScenesScripts::Public::PublicInstrumentController;
using ScenesScripts::Public::ShowDialogManager;
using ScenesScripts::Public::ShowWinDialogManager;
using ScenesScripts::Public::SpellingTileScript;
using ScenesScripts::WordSpellScene::Controllers::WordSpellPanelController;
using ScenesScripts::WordSpellScene::Manager::WordSpellAnswerGameManager;
using ScenesScripts::WordSpellScene::Utils::WordSpellColorUtils;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;
using ToolsProject::GameCodeEnum;
using ToolsProject::SceneData;

// The helpers keep no pointers of their own. Each goes back to the Instance singletons when
// called, so they work only after Open() or LoadScene() has built the scene, and they follow the
// word now on show.
class WordSpellSceneTest : public test_support::LevelServiceTest {
 protected:
  void SetUp() override {
    LevelServiceTest::SetUp();
    // A skip or fatal failure in the base SetUp() returns only from that function, so it has to be
    // checked here before a game is chosen on a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    ScenesScripts::WordSpellScene::RegisterWordSpellScene();
    ChooseGame(GameCodeEnum::pxfb);
  }
  // The flag is stored before the load because the scene decides by it: false gives the first
  // visit with its instructions, true goes straight to the first word.
  void Open(bool instructionsSeen) {
    PrefsUtils::SetPreference<bool>(PrefsKey::WordSpellIsShowInstrumentKey, instructionsSeen);
    LoadScene("WordSpellScene");
  }
  static WordSpellPanelController* Panel() { return WordSpellPanelController::Instance; }
  static WordSpellAnswerGameManager* Manager() { return WordSpellAnswerGameManager::Instance; }
  static const Tools::SpellingRow& Row() { return Panel()->spellingRowView->row(); }
  static std::string Progress() { return GameQuestionAnswerProgressSetController::Instance->sliderNumText->text(); }
  static std::string WordText() { return Panel()->wordText->text(); }
  // activeInHierarchy() is also false when only a parent is hidden, so this tells what the player
  // can see, not just the button's own switch.
  static bool DeleteShown() { return Panel()->deleteButton->gameObject()->activeInHierarchy(); }

  // The extra step lets the tap take effect before the caller reads any widget. The result is the
  // driver's own; whether the widget reacted has to be checked separately.
  bool Tap(engine::GameObject* obj) {
    const bool tapped = driver.Tap(obj);
    driver.Step();
    return tapped;
  }
  bool Tap(const std::string& name) { return Tap(driver.Find(name)); }
  SpellingTileScript* Tile(int index) { return Panel()->spellingRowView->TileAt(index); }
  // A null tile counts as a failed tap, because the && stops before it is dereferenced.
  bool TapTile(int index) { return Tile(index) && Tap(Tile(index)->gameObject()); }
  // An unpicked tile showing `piece`, or -1.
  int FreeTileWith(const std::string& piece) {
    // Skipping picked tiles is what makes repeated pieces work: if two blanks both need "e", the
    // second call passes over the tile that the first one used.
    for (int t = 0; t < Row().TileCount(); ++t)
      if (!Row().tiles()[t].picked && Row().tiles()[t].text == piece) return t;
    return -1;
  }
  // An unpicked tile whose piece fits no blank of the word, or -1.
  int WrongTile() {
    // The piece is compared with every blank, not just the next one, so the tile returned is wrong
    // wherever it lands.
    for (int t = 0; t < Row().TileCount(); ++t) {
      const auto& blanks = Row().blanks();
      if (std::none_of(blanks.begin(), blanks.end(), [&](const auto& b) { return b->rightLetter == Row().tiles()[t].text; }))
        return t;
    }
    return -1;
  }
  // Taps the tiles that spell the word on show, blank by blank.
  void SpellRight() {
    // A tap fills the first empty blank, so going through the blanks in order puts each piece in
    // its place. Blanks that are already filled are skipped whatever they hold, so start from an
    // empty row for a right answer.
    for (const auto& blank : Row().blanks()) {
      if (blank->isFill) continue;
      const int tile = FreeTileWith(blank->rightLetter);
      // A failed ASSERT leaves only this helper, which is why the tests call it inside
      // ASSERT_NO_FATAL_FAILURE.
      ASSERT_GE(tile, 0) << blank->rightLetter;
      ASSERT_TRUE(TapTile(tile));
    }
  }
};

TEST_F(WordSpellSceneTest, PiecesDeleteAndVerdictsOnTheFirstWords) {
  Open(false);
  EXPECT_TRUE(HeldEvent(ToolAnalytics::AnalyticsEvent::WordSpellSceneEnter));
  EXPECT_EQ(SceneData::FromScene, "WordSpellScene");
  ASSERT_TRUE(PublicInstrumentController::Instance->IsShowing());
  EXPECT_EQ(PublicInstrumentController::Instance->instrumentText->text(), WordSpellAnswerGameManager::ShowText);
  ASSERT_TRUE(Tap("startGameButton"));
  // Open(false) has just stored false, so true can only come from the tap on the start button.
  EXPECT_TRUE(PrefsUtils::GetPreference<bool>(PrefsKey::WordSpellIsShowInstrumentKey, false));

  const int n = static_cast<int>(SceneData::LevelData->elements.size());
  ASSERT_EQ(static_cast<int>(Manager()->wordSpellAnswerWordDatas.size()), n);
  EXPECT_EQ(Progress(), "0/" + std::to_string(n));
  // Kept until after the wrong answer, when its spelling is compared with the last entry of the
  // queue.
  auto word = Panel()->wordData;
  ASSERT_TRUE(word);
  EXPECT_EQ(Panel()->meaningText->text(), word->part_of_speech + word->meaning);
  EXPECT_EQ(Panel()->rightWordText->text(), "正确答案：" + word->word);
  EXPECT_EQ(WordText(), Row().Text());
  EXPECT_FALSE(DeleteShown());
  EXPECT_FALSE(driver.Find("nextButton"));
  // A word with 4 blanks must offer at least 7 tiles. Without surplus pieces WrongTile() could
  // find nothing and the wrong answer below could not be given.
  EXPECT_GE(Row().TileCount(), static_cast<int>(Row().blanks().size()) + 3);

  // Confirming with nothing picked: a toast, and the question stays open.
  ASSERT_TRUE(Tap("confirmButton"));
  EXPECT_EQ(LastToast(), "请先填写答案！");
  EXPECT_TRUE(driver.Find("confirmButton"));

  // Up to three pieces picked in tile order, then deleted one by one from the last.
  const int wrong = WrongTile();
  ASSERT_GE(wrong, 0);
  const int picks = std::min<int>(3, static_cast<int>(Row().blanks().size()));
  // texts[k] is the row after k picks, with texts[0] the untouched row. With 3 picks there are 4
  // entries, and deleting the piece of tile 2 must bring back texts[2].
  std::vector<std::string> texts = {WordText()};
  for (int t = 0; t < picks; ++t) {
    ASSERT_TRUE(TapTile(t));
    EXPECT_TRUE(Tile(t)->isOn());
    // Tile t lands in blank t because the picks start from an empty row and go in tile order.
    EXPECT_EQ(Panel()->wordLetterDataList[t]->fillLetter, Row().tiles()[t].text);
    EXPECT_EQ(Panel()->wordLetterDataList[t]->wordSpellLetterPanelScript.get(), Tile(t)) << "the blank knows its button";
    texts.push_back(WordText());
  }
  EXPECT_TRUE(DeleteShown());
  for (int t = picks - 1; t >= 0; --t) {
    ASSERT_TRUE(Tap("deleteButton"));
    EXPECT_FALSE(Tile(t)->isOn()) << "the deleted piece's button is off";
    EXPECT_EQ(WordText(), texts[t]) << "the row loses that piece";
  }
  EXPECT_FALSE(DeleteShown()) << "nothing left to delete";

  // A full row: only picked buttons respond; taking one back opens them all.
  ASSERT_NO_FATAL_FAILURE(SpellRight());
  EXPECT_TRUE(Row().AreAllFilled());
  EXPECT_FALSE(Tile(wrong)->interactable());
  // The driver may refuse the tap or deliver it to the disabled button; both are accepted, and
  // only a tile that ends up on fails.
  EXPECT_FALSE(Tap(Tile(wrong)->gameObject()) && Tile(wrong)->isOn()) << "a disabled button stays off";
  // SpellRight() picks in spelling order, so a blank's number says nothing about its tile, and the
  // row has to be asked. Emptying the last blank leaves just that one for the wrong piece.
  const int last = Row().TileOfBlank(static_cast<int>(Row().blanks().size()) - 1);
  ASSERT_TRUE(TapTile(last));
  EXPECT_FALSE(Tile(last)->isOn());
  EXPECT_TRUE(Tile(wrong)->interactable());

  // The wrong piece in the last blank: wrong, the word comes back at the end.
  ASSERT_TRUE(TapTile(wrong));
  ASSERT_TRUE(Tap("confirmButton"));
  EXPECT_EQ(Panel()->rightOrNoTipsText->text(), "您回答错误！");
  EXPECT_EQ(Panel()->rightOrNoTipsText->color(), WordSpellColorUtils::ErrorColor);
  EXPECT_TRUE(driver.Find("rightWordText"));
  EXPECT_FALSE(driver.Find("optionPanelObject"));
  EXPECT_TRUE(ScenesScripts::Public::AudioManager::Instance->isPlaying) << "the word is spoken";
  // A reference to the live queue. A wrong word is moved to the end and not dropped, so with n = 5
  // there are still 5 entries and the progress stays at 0/5.
  const auto& queue = Manager()->needShowWordSpellAnswerWordDatas;
  ASSERT_EQ(static_cast<int>(queue.size()), n);
  EXPECT_EQ(queue.entries().back().word->word, word->word);
  EXPECT_EQ(Progress(), "0/" + std::to_string(n));

  // The next word spelt right counts at once.
  ASSERT_TRUE(Tap("nextButton"));
  EXPECT_TRUE(driver.Find("confirmButton"));
  EXPECT_FALSE(driver.Find("nextButton"));
  ASSERT_NO_FATAL_FAILURE(SpellRight());
  ASSERT_TRUE(Tap("confirmButton"));
  EXPECT_EQ(Panel()->rightOrNoTipsText->text(), "您回答正确！");
  EXPECT_EQ(Panel()->rightOrNoTipsText->color(), WordSpellColorUtils::RightColor);
  EXPECT_EQ(Progress(), "1/" + std::to_string(n));

  // Back asks first, with the line about unsaved progress.
  ASSERT_TRUE(Tap("backButton"));
  ASSERT_TRUE(ShowDialogManager::Instance->IsShowing());
  EXPECT_EQ(ShowDialogManager::Instance->showText->text(), "您确定要返回吗？\n(不保存游戏进度)");
}

TEST_F(WordSpellSceneTest, PlayedToItsWinWithTheCommitRecordedOnce) {
  Open(true);
  EXPECT_FALSE(PublicInstrumentController::Instance->IsShowing()) << "seen before: no instructions";
  const int n = static_cast<int>(Manager()->wordSpellAnswerWordDatas.size());
  // The play and win counts are read through this same pointer after the win, so it must remain
  // the record that the scene updates, not a copy of it.
  const auto game = ToolsProject::GameUtils::GetGameById(SceneData::GetGamesResponseData, SceneData::GameId);
  const int gainBefore = SceneData::CurrentLevelModel->gainGems;
  const int playsBefore = game->totalPlayCount;

  int answered = 0;
  // The bound of 3 * n ends the loop if words keep coming back to the queue; the count after the
  // loop then fails instead of the test running forever.
  while (!Manager()->needShowWordSpellAnswerWordDatas.empty() && answered < 3 * n) {
    ASSERT_NO_FATAL_FAILURE(SpellRight());
    ASSERT_TRUE(Tap("confirmButton"));
    ASSERT_EQ(Panel()->rightOrNoTipsText->text(), "您回答正确！") << Panel()->wordData->word;
    ++answered;
    // After the last word the next button sends the commit, so that tap is left for later, when
    // the fault is in place.
    if (!Manager()->needShowWordSpellAnswerWordDatas.empty()) {
      ASSERT_TRUE(Tap("nextButton"));
    }
  }
  EXPECT_EQ(answered, n) << "every word once when each is right at once";
  EXPECT_EQ(Progress(), std::to_string(n) + "/" + std::to_string(n));

  // A refused commit is offered again with the gems first drawn.
  ASSERT_TRUE(service.Fault(R"({"path":"/app/level/commit","httpStatus":502})"));
  ASSERT_TRUE(Tap("nextButton"));
  ASSERT_TRUE(Until([] { return ShowDialogManager::Instance->IsShowing(); })) << LastToast();
  ASSERT_TRUE(Manager()->result());
  // Taken after the refused attempt and compared below with the win dialog, the event, the local
  // total and the service, so a second draw on the retry would show up.
  const int drawn = Manager()->result()->gems;
  EXPECT_GE(drawn, 10);
  EXPECT_LE(drawn, 19);
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, gainBefore) << "nothing local before the service took it";
  EXPECT_FALSE(ShowWinDialogManager::Instance->IsShowing());
  ASSERT_TRUE(Tap(ShowDialogManager::Instance->confirmButton->gameObject()));
  ASSERT_TRUE(Until([] { return ShowWinDialogManager::Instance->IsShowing(); })) << LastToast();
  EXPECT_EQ(WinGems(), drawn);
  const auto* gemsEvent = HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent);
  ASSERT_TRUE(gemsEvent);
  EXPECT_EQ(gemsEvent->attributes.at("GameName"), "WordSpellScene");
  EXPECT_EQ(gemsEvent->value, drawn);
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, gainBefore + drawn);
  EXPECT_EQ(game->totalPlayCount, playsBefore + 1);
  EXPECT_EQ(game->totalWinCount, 1);
  // Asks the service itself and not the local copy. One play although two commits were sent: the
  // refused one must leave no trace there.
  auto stored = ServiceGame(GameCodeEnum::pxfb);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->totalPlayCount, 1);
  EXPECT_EQ(stored->totalGems, drawn);

  ASSERT_TRUE(Tap("returnBackButton"));
  ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveSceneName() == "SelectGameScene"; }));
}

TEST_F(WordSpellSceneTest, OneWordLevelAndEmptyLevel) {
  // The list is cut before Open() because the scene builds its queue from it. The reference is
  // used again after the win, so LevelData must stay the same object across scene loads.
  auto& elements = SceneData::LevelData->elements;
  elements.resize(1);
  Open(true);
  EXPECT_EQ(Progress(), "0/1");
  ASSERT_NO_FATAL_FAILURE(SpellRight());
  ASSERT_TRUE(Tap("confirmButton"));
  EXPECT_EQ(Progress(), "1/1");
  // With a single word the right answer empties the queue, so the very first tap on next already
  // commits.
  ASSERT_TRUE(Tap("nextButton"));
  ASSERT_TRUE(Until([] { return ShowWinDialogManager::Instance->IsShowing(); })) << LastToast();

  elements.clear();
  // Open() is not needed here, as the flag it stored for the first part still holds.
  LoadScene("WordSpellScene");
  EXPECT_EQ(LastToast(), "本关还没有单词");
  ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveSceneName() == "SelectGameScene"; }));
}

}  // namespace
