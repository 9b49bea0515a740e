// The word-pair game through its real board against the content service: the deal as
// the player sees it, picks, wrong pairs and hearts, the rearrangement, and both
// endings with their commits (and a resend after a refused one).
#include <gtest/gtest.h>

#include <set>

#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/pairs/controllers/blood_controller.h"
#include "games/pairs/controllers/game_tips_bg_controller.h"
#include "games/pairs/controllers/move_controller.h"
#include "games/pairs/controllers/word_card_group_data_controller.h"
#include "games/pairs/controllers/word_card_group_select_controller.h"
#include "games/pairs/word_clision_game_scene.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/dialogs/show_fail_dialog_manager.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "shell/panels/public_instrument_controller.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/games/pairs/pairs_play.h"
#include "tests/support/level_service_fixture.h"
#include "words/list_utils.h"

namespace {

using namespace ScenesScripts::WordClisionGameScene::Controllers;
using ItemScripts::WordClision::WordCardScript;
using ScenesScripts::Public::ShowDialogManager;
using ScenesScripts::Public::ShowFailDialogManager;
using ScenesScripts::Public::ShowWinDialogManager;
using ScenesScripts::WordClisionGameScene::Data::BoardCell;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;
using ToolsProject::GameCodeEnum;
using ToolsProject::SceneData;

// The tests open the word-pair scene from a known seed, tap cells through the player and move time
// on with the driver. They read the outcome from the controllers' static instances, which exist
// once Open has loaded the scene. SetUp has to register the scene and choose the game before that.
// Tests that reach an ending take the client's counters with Now() before and after it, and then
// check the record the service stored.
class PairsSceneTest : public test_support::LevelServiceTest {
 protected:
  void SetUp() override {
    LevelServiceTest::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so without this
    // check the setup below would go on with a fixture that isn't ready.
    if (IsSkipped() || HasFatalFailure()) return;
    ScenesScripts::WordClisionGameScene::RegisterWordClisionGameScene();
    ChooseGame(GameCodeEnum::dcddp);
  }
  void Open(bool instructionsSeen, unsigned seed) {
    // The generator is shared static state, so it is seeded before the load. The draws that make
    // the deal then repeat from run to run.
    Tools::ListUtils::random.seed(seed);
    // The stored flag decides how the scene starts: with false the instructions panel comes up
    // first and holds back the deal, with true the board is dealt at once.
    PrefsUtils::SetPreference<bool>(PrefsKey::WordCollisionIsShowInstrumentKey, instructionsSeen);
    LoadScene("WordClisionGameScene");
  }
  // Hearts are numbered from 1, and any k other than 1 or 2 reads the third one. The scene must be
  // open, since the controller instance is used unchecked.
  static std::string HeartSprite(int k) {
    BloodController* blood = BloodController::Instance;
    const engine::Image* heart = k == 1 ? blood->blood1.get() : k == 2 ? blood->blood2.get() : blood->blood3.get();
    return heart->sprite().name();
  }
  pairs_test::BoardPlayer player{driver};
};

TEST_F(PairsSceneTest, FirstVisitDealsFortyCardsAndAFlawlessClearIsAWin) {
  Open(false, 11);
  EXPECT_TRUE(HeldEvent(ToolAnalytics::AnalyticsEvent::WordClisionGameSceneEnter));
  EXPECT_EQ(SceneData::FromScene, "WordClisionGameScene");
  ASSERT_TRUE(ScenesScripts::Public::PublicInstrumentController::Instance->IsShowing());
  EXPECT_FALSE(WordCardGroupDataController::Instance->board) << "the deal waits for the instructions";
  ASSERT_TRUE(driver.Tap(driver.Find("startGameButton")));
  driver.Step();
  // Open stored false and the fallback here is false as well, so true can only come from the tap
  // on the start button.
  EXPECT_TRUE(PrefsUtils::GetPreference<bool>(PrefsKey::WordCollisionIsShowInstrumentKey, false));

  // Eight columns of five, the top row face up showing words or meanings, a pair among them.
  auto* data = WordCardGroupDataController::Instance;
  ASSERT_TRUE(data->board);
  // Forty cards make 40 / 2 = 20 pairs, none of them cleared yet.
  EXPECT_EQ(MoveController::Instance->pairCountText->text(), "0/20");
  // Both halves of a pair carry the English word in their data, so one set of the level's words
  // can check word cards and meaning cards alike.
  std::set<std::string> levelWords;
  for (const auto& element : SceneData::LevelData->elements) levelWords.insert(element->elementEn);
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 8; ++col) {
      WordCardScript* card = data->CardAt({row, col});
      ASSERT_TRUE(card) << row << "," << col;
      EXPECT_EQ(card->row, row);
      EXPECT_EQ(card->col, col);
      EXPECT_EQ(card->isBack, row != 0);
      EXPECT_EQ(card->wordText->gameObject()->activeSelf(), row == 0);
      EXPECT_EQ(card->bgImage->sprite().name(), row == 0 ? card->normalSprite : card->cardBackSprite);
      EXPECT_TRUE(levelWords.count(card->collisionWordData->word));
      if (row == 0) {
        // A long meaning puts its part of speech on a line of its own and may drop its
        // bracketed remarks.
        std::string shown = card->wordText->text();
        // All line breaks go, so the comparison doesn't depend on where the card wrapped its text.
        std::erase(shown, '\n');
        const auto& word = *card->collisionWordData;
        if (word.isWordOrMeaning) {
          EXPECT_EQ(shown, word.word);
        } else {
          // rfind from position 0 tests for a prefix. With part of speech "n." and meaning
          // "苹果（水果）" the card must start with "n.苹果", whether or not the bracketed part is shown.
          // Without a bracket, find gives npos and substr keeps the whole meaning.
          EXPECT_EQ(shown.rfind(word.part_of_speech + word.meaning.substr(0, word.meaning.find("（")), 0), 0u)
              << shown;
        }
      }
      // For example, the cell in row 2, column 3 has its panel at child 3 + 2 x 8 = 19.
      EXPECT_EQ(data->CellPanel({row, col}), card->gameObject()->parent()) << "panel of (row, col) is child col + row x 8";
    }
  EXPECT_EQ(data->showFrontCards.size(), 8u);
  EXPECT_TRUE(player.VisiblePair());

  // A face-down card ignores taps; a face-up one toggles its selection.
  ASSERT_TRUE(driver.Tap(data->CardAt({1, 0})->gameObject()));
  EXPECT_FALSE(data->CardAt({1, 0})->IsSelected());
  ASSERT_TRUE(driver.Tap(data->CardAt({0, 0})->gameObject()));
  EXPECT_TRUE(data->CardAt({0, 0})->IsSelected());
  EXPECT_EQ(data->CardAt({0, 0})->bgImage->sprite().name(), data->CardAt({0, 0})->selectedSprite);
  // The selection is held twice, as a flag on the card and as an entry in this list, and a second
  // tap has to undo both.
  EXPECT_EQ(WordCardGroupSelectController::Instance->selectWordCardList.size(), 1u);
  ASSERT_TRUE(driver.Tap(data->CardAt({0, 0})->gameObject()));
  EXPECT_TRUE(WordCardGroupSelectController::Instance->selectWordCardList.empty());

  // The first pair: both glide to the pair area, taps meanwhile are ignored, the word is spoken.
  const auto [a, b] = *player.VisiblePair();
  // The pointer is taken while the card is still in its cell. Once the pair is cleared the cell is
  // empty, and the card can no longer be looked up by position to check where it went.
  const auto* wordCard = data->CardAt(a);
  ASSERT_TRUE(player.TapCell(a));
  ASSERT_TRUE(player.TapCell(b));
  // This card is face up and outside the pair, so a tap on it would normally select it. If it
  // stays unselected, the moving pair is the reason.
  const BoardCell other = player.AnyOtherTop(a, b);
  ASSERT_TRUE(player.TapCell(other));
  EXPECT_FALSE(data->CardAt(other)->IsSelected()) << "taps are ignored while the pair moves";
  // After 0.3 s the cards show the matched picture but still occupy their cells, which is why
  // CardAt(a) can be used on the next line.
  driver.Advance(0.3);
  EXPECT_EQ(data->CardAt(a)->bgImage->sprite().name(), data->CardAt(a)->rightSprite);
  ASSERT_TRUE(Until([&] { return data->board->IsEmpty(a) && data->board->IsEmpty(b); }, 3));
  EXPECT_TRUE(ScenesScripts::Public::AudioManager::Instance->isPlaying) << "the pair's word is spoken";
  EXPECT_EQ(wordCard->gameObject()->parent(), MoveController::Instance->moveCardParent.get());
  EXPECT_EQ(MoveController::Instance->pairCountText->text(), "1/20");
  EXPECT_TRUE(player.VisiblePair());

  // The rest cleared without a mistake: three hearts, 11 to 20 gems and a win.
  const Counters before = Now();
  // A fatal assertion inside a helper only leaves the helper. The macro stops the test here as
  // well, instead of letting it wait for a win that can't come.
  ASSERT_NO_FATAL_FAILURE(player.ClearBoard());
  ASSERT_TRUE(Until([] { return ShowWinDialogManager::Instance->IsShowing(); }, 5)) << LastToast();
  const int gems = WinGems();
  EXPECT_GE(gems, 11);
  EXPECT_LE(gems, 20);
  const auto* event = HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->attributes.at("GameName"), "WordClisionGameScene");
  EXPECT_EQ(event->value, gems);
  const Counters after = Now();
  EXPECT_EQ(after.gainGems, before.gainGems + gems);
  EXPECT_EQ(after.plays, before.plays + 1);
  EXPECT_EQ(after.wins, before.wins + 1);
  auto stored = ServiceGame(GameCodeEnum::dcddp);
  ASSERT_TRUE(stored);
  // The client's counters are compared as differences, but the service's record is checked as
  // absolute totals, so the test relies on this game having no earlier plays there.
  EXPECT_EQ(stored->totalPlayCount, 1);
  EXPECT_EQ(stored->totalWinCount, 1);
  EXPECT_EQ(stored->totalGems, gems);
}

TEST_F(PairsSceneTest, WrongPairsCostHeartsAndTheThirdEndsInTheFailDialog) {
  Open(true, 12);
  EXPECT_FALSE(ScenesScripts::Public::PublicInstrumentController::Instance->IsShowing());
  const Counters before = Now();
  // Each round taps one wrong pair and follows it in two stages. For lost = 1 there are still 4 -
  // 1 = 3 hearts when the toast is up, and 3 - 1 = 2 a second later.
  for (int lost = 1; lost <= 3; ++lost) {
    const auto [a, b] = player.WrongPair();
    ASSERT_TRUE(player.TapCell(a));
    ASSERT_TRUE(player.TapCell(b));
    const BoardCell other = player.AnyOtherTop(a, b);
    ASSERT_TRUE(player.TapCell(other));
    EXPECT_FALSE(WordCardGroupDataController::Instance->CardAt(other)->IsSelected()) << "taps wait for the heart";
    driver.Advance(0.6);
    EXPECT_EQ(LastToast(), "您选的单词不匹配！");
    EXPECT_EQ(BloodController::Instance->GetBloodNum(), 4 - lost) << "the heart goes a second after the toast";
    driver.Advance(1);
    EXPECT_EQ(BloodController::Instance->GetBloodNum(), 3 - lost);
    // Hearts empty from the highest number down. After two losses 3 - 2 = 1, so heart 1 is full
    // and hearts 2 and 3 are empty.
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(HeartSprite(k), k <= 3 - lost ? BloodController::Instance->fullBloodSprite
                                              : BloodController::Instance->emptyBloodSprite)
          << "heart " << k << " after " << lost;
    // The third loss ends the game, so the checks that the cards are released and can be tapped
    // again apply to the first two rounds only.
    if (lost == 3) break;
    EXPECT_FALSE(WordCardGroupDataController::Instance->CardAt(a)->IsSelected());
    EXPECT_TRUE(WordCardGroupSelectController::Instance->selectWordCardList.empty());
    EXPECT_TRUE(WordCardGroupDataController::Instance->CardAt(a)->isCanClick);
  }
  ASSERT_TRUE(Until([] { return ShowFailDialogManager::Instance->IsShowing(); }, 5)) << LastToast();
  EXPECT_FALSE(ShowWinDialogManager::Instance->IsShowing());
  const auto* event = HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent);
  ASSERT_TRUE(event);
  // A lost game still reports its gems, with the value 0, and counts as a play below.
  EXPECT_EQ(event->value, 0);
  const Counters after = Now();
  EXPECT_EQ(after.gainGems, before.gainGems);
  EXPECT_EQ(after.plays, before.plays + 1);
  EXPECT_EQ(after.wins, before.wins);
  auto stored = ServiceGame(GameCodeEnum::dcddp);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->totalPlayCount, 1);
  EXPECT_EQ(stored->totalWinCount, 0);
  EXPECT_EQ(stored->totalGems, 0);
}

// One mistake lowers the gem range from 11 to 20 down to 6 to 10. The win dialog still appears, so
// its showing must not be taken as proof that the win counter rose.
TEST_F(PairsSceneTest, ClearingWithTwoHeartsShowsTheWinButCountsNoWin) {
  Open(true, 13);
  const auto [a, b] = player.WrongPair();
  ASSERT_TRUE(player.TapCell(a));
  ASSERT_TRUE(player.TapCell(b));
  ASSERT_TRUE(Until([] { return BloodController::Instance->GetBloodNum() == 2; }, 3));
  driver.Step();
  const Counters before = Now();
  ASSERT_NO_FATAL_FAILURE(player.ClearBoard());
  ASSERT_TRUE(Until([] { return ShowWinDialogManager::Instance->IsShowing(); }, 5)) << LastToast();
  const int gems = WinGems();
  EXPECT_GE(gems, 6);
  EXPECT_LE(gems, 10);
  const Counters after = Now();
  EXPECT_EQ(after.gainGems, before.gainGems + gems);
  EXPECT_EQ(after.plays, before.plays + 1);
  EXPECT_EQ(after.wins, before.wins) << "status 0";
  auto stored = ServiceGame(GameCodeEnum::dcddp);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->totalWinCount, 0);
  EXPECT_EQ(stored->totalGems, gems);
}

TEST_F(PairsSceneTest, NoPairInViewShowsTheNoticeWhileTheBoardIsRearranged) {
  // The seed matters here: the deal has to reach a point where no two face-up cards match, or the
  // notice is never shown.
  Open(true, pairs_test::kRearrangingSeed);
  auto* tips = GameTipsBgController::Instance;
  bool noticed = false;
  // The board holds 20 pairs, so the guard ends the loop when the cards run out, even if the
  // notice never came.
  for (int guard = 0; guard < 20 && !noticed; ++guard) {
    ASSERT_NO_FATAL_FAILURE(player.ClearOnePair());
    noticed = tips->IsShowing();
  }
  ASSERT_TRUE(noticed) << "this deal runs out of visible pairs";
  EXPECT_TRUE(driver.FindByText(GameTipsBgController::TipsText));
  // A top card is chosen because it would accept a tap if the notice were not in the way.
  const BoardCell top = WordCardGroupDataController::Instance->board->TopCards().front();
  ASSERT_TRUE(player.TapCell(top));
  EXPECT_FALSE(WordCardGroupDataController::Instance->CardAt(top)->IsSelected()) << "the notice covers the board";
  ASSERT_TRUE(Until([&] { return !tips->IsShowing(); }, 2));
  driver.Step();
  EXPECT_TRUE(player.VisiblePair());
  EXPECT_TRUE(WordCardGroupDataController::Instance->CardAt(player.VisiblePair()->first)->isCanClick);
}

TEST_F(PairsSceneTest, RefusedCommitIsResentWithTheSameGemsAndCountedOnce) {
  Open(true, 14);
  const Counters before = Now();
  // The fault must be in place before the board is cleared, because clearing the last pair leads
  // to the commit. It refuses the first attempt, and the resend below goes through.
  ASSERT_TRUE(service.Fault(R"({"path":"/app/level/commit","httpStatus":502})"));
  ASSERT_NO_FATAL_FAILURE(player.ClearBoard());
  // Only the start of the toast is compared, since the reason for the error follows it.
  ASSERT_TRUE(Until([] { return LastToast().rfind("上报关卡失败！错误原因:", 0) == 0; })) << LastToast();
  ASSERT_TRUE(Until([] { return ShowDialogManager::Instance->IsShowing(); }, 3));
  EXPECT_FALSE(ShowWinDialogManager::Instance->IsShowing());
  EXPECT_EQ(Now().gainGems, before.gainGems);
  // The gems are already drawn when the commit is refused. Keeping the number lets the test show
  // that the resend doesn't draw again, and that two attempts add up to one play.
  const int drawn = *HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent)->value;
  EXPECT_EQ(ShowDialogManager::Instance->confirmText->text(), "重新上报");
  ASSERT_TRUE(driver.Tap(ShowDialogManager::Instance->confirmButton->gameObject()));
  ASSERT_TRUE(Until([] { return ShowWinDialogManager::Instance->IsShowing(); })) << LastToast();
  EXPECT_EQ(WinGems(), drawn);
  EXPECT_EQ(Now().gainGems, before.gainGems + drawn);
  auto stored = ServiceGame(GameCodeEnum::dcddp);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->totalPlayCount, 1);
  EXPECT_EQ(stored->totalGems, drawn);
}

TEST_F(PairsSceneTest, LevelWithoutWordsGoesBackToTheMenu) {
  // The list is emptied before the scene loads, so the scene finds no words when it starts. The
  // flag is set to true so that no instructions panel comes first.
  SceneData::LevelData->elements.clear();
  Open(true, 1);
  EXPECT_EQ(LastToast(), "本关还没有单词");
  EXPECT_TRUE(Until([] { return engine::SceneManager::GetActiveSceneName() == "SelectGameScene"; }, 2));
}

}  // namespace
