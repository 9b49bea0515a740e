// The card game through its real UI against the content service.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "games/card/scene/change_color_dialog_controller.h"
#include "games/card/scene/choice_answer_dialog_controller.h"
#include "games/card/scene/center_card_parent_controller.h"
#include "games/card/scene/answer_question_spell_controller.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/table/table_progress_bars_controller.h"
#include "words/spelling_row.h"
#include "tests/games/card/card_scene_fixture.h"

namespace card_scene_test {
namespace {

using ScenesScripts::Public::CardType;
using ScenesScripts::WordQuimbleScene::Rules::PlayCardType;
using ToolsProject::GameCodeEnum;
using ToolsProject::SceneData;

// Plays the card game through its real scene, with taps on cards and buttons, and compares the
// screen with the engine's data and the service's totals. OpenAndDeal loads the scene and waits
// for the first turn. Tests of single moves then wait for the user's turn and swap in a known hand
// and centre card, because the dealt ones depend on the seed and on earlier seats. Two further
// tests let automatic play finish the game and check what the service counted. Preferences that
// shape a game are set before it is opened.
TEST_F(CardSceneTest, AnAutoplayGameRunsFromTheDealToTheResultAndTheServiceCountsIt) {
  PrefsUtils::SetPreference<bool>(PrefsKey::IsAutoPlayKey, true);
  const auto before = ServiceGame(GameCodeEnum::dcqmp);
  ASSERT_TRUE(before);
  OpenAndDeal();
  for (const auto& seat : Game()->data.playerHandDataList) EXPECT_GE(seat->wordDataList.size(), 7u);
  EXPECT_EQ(Hand()->cardViews.size(), Game()->data.GetHumanPlayerHandData().wordDataList.size());
  ASSERT_TRUE(Until([] { return ResultShown(); }, 3600)) << LastToast();
  const auto& ranked = Game()->data.resultPlayerHandDataList;
  ASSERT_EQ(ranked.size(), 4u);
  EXPECT_TRUE(ranked.front()->IsWin());
  // The result appears only once the service has accepted the game, so the totals read here
  // already include it.
  const auto after = ServiceGame(GameCodeEnum::dcqmp);
  ASSERT_TRUE(after);
  // Totals are compared with those read before the game, since the service may already hold
  // earlier plays.
  EXPECT_EQ(after->totalPlayCount, before->totalPlayCount + 1);
  EXPECT_EQ(after->totalGems, before->totalGems + Game()->data.GetHumanPlayerHandData().gems);
  const auto* gems = HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent);
  ASSERT_TRUE(gems);
  EXPECT_EQ(gems->attributes.at("GameName"), "WordQuimbleScene");
  // Rows in rank order, the user's with "(你)".
  EXPECT_TRUE(driver.FindByText(Game()->data.GetHumanPlayerHandData().nickName + "(你)"));
  // Under automatic play the scene starts again by itself.
  ASSERT_TRUE(Until([] { return Game() && Game()->turnCount == 0; }, 10));
}

}  // namespace
}  // namespace card_scene_test

namespace card_scene_test {
namespace {

using ItemScripts::WordQuimble::PopUpType;
using ScenesScripts::Public::CardColorType;
constexpr CardColorType R = CardColorType::RedType, B = CardColorType::BlueType, G = CardColorType::GreenType,
                        Y = CardColorType::YellowType;

TEST_F(CardSceneTest, TheUserSelectsWithOneTapPlaysWithTheSecondAndIsRefusedAnIllegalCard) {
  OpenAndDeal();
  ASSERT_TRUE(UntilUserTurn());
  // Against the red cat, pig matches by colour and the green cat by word, while the blue dog and
  // the yellow sun match by neither.
  ArrangeUserTurn({Word(B, "dog"), Word(R, "pig"), Word(G, "cat"), Word(Y, "sun")}, Word(R, "cat"));
  // Playable cards are raised once.
  EXPECT_EQ(Raise(HandCard(0)), PopUpType::None);
  EXPECT_EQ(Raise(HandCard(1)), PopUpType::PopUp);
  EXPECT_EQ(Raise(HandCard(2)), PopUpType::PopUp);
  // The blue dog: selected, then refused.
  TapCard(0);
  EXPECT_EQ(Raise(HandCard(0)), PopUpType::DoublePopUp);
  EXPECT_EQ(Raise(HandCard(1)), PopUpType::None) << "the selection lowers the playable marks";
  // The second tap on a selected card tries to play it. A refusal must cost nothing: the hand
  // keeps its four cards and the turn stays open for another try.
  TapCard(0);
  EXPECT_EQ(LastToast(), "您出的牌不符合规则！");
  EXPECT_EQ(Game()->data.GetHumanPlayerHandData().wordDataList.size(), 4u);
  EXPECT_TRUE(Game()->IsUserTurnOpen());
  // The green cat: selected, played.
  TapCard(2);
  TapCard(2);
  // The turn closes with the tap itself, but the card views and the change of seat follow a little
  // later, hence the waits below.
  EXPECT_FALSE(Game()->IsUserTurnOpen());
  EXPECT_EQ(Game()->data.currentWordData->word, "cat");
  EXPECT_EQ(Game()->data.currentWordData->cardColorType, G);
  ASSERT_TRUE(Until([] { return Hand()->cardViews.size() == 3u; }, 2));
  ASSERT_TRUE(Until([] { return Game()->data.currentPlayerIndex != 0; }, 2));
  EXPECT_FALSE(Visible("drawCardButton"));
  EXPECT_LE(ScenesScripts::WordQuimbleScene::Controllers::CenterCardParentController::Instance->CardCount(), 2);
}

TEST_F(CardSceneTest, TheDrawButtonDrawsAndADrawnPlayableCardIsPlayedOrKept) {
  for (const bool play : {true, false}) {
    OpenAndDeal(play ? 3 : 4);
    ASSERT_TRUE(UntilUserTurn());
    // Neither card fits the red cat, so drawing is the natural move here.
    ArrangeUserTurn({Word(B, "dog"), Word(Y, "sun")}, Word(R, "cat"));
    // Puts a red card at the pile's pointer, so the very next draw is known to be playable.
    NextDraw(Word(R, "drawn"));
    ASSERT_TRUE(TapName("drawCardButton"));
    ASSERT_TRUE(Until([&] { return Visible("playCardButton") && Visible("cancelButton"); }, 3));
    EXPECT_EQ(Hand()->cardViews.size(), 3u);
    // The position is asked for because the drawn card need not be at the end of the hand.
    const int drawn = Game()->drawCardPlayCardTypePlay.DrawnCardIndex();
    EXPECT_EQ(Raise(HandCard(drawn)), PopUpType::DoublePopUp);
    TapCard(drawn == 0 ? 1 : 0);  // locked: nothing happens
    EXPECT_EQ(Raise(HandCard(drawn)), PopUpType::DoublePopUp);
    ASSERT_TRUE(TapName(play ? "playCardButton" : "cancelButton"));
    if (play) {
      EXPECT_EQ(Game()->data.currentWordData->word, "drawn");
    } else {
      // Keeping the card ends the turn. Reverse cards may have been laid before the user's turn
      // came, so the next seat depends on the current direction.
      EXPECT_EQ(Game()->data.currentPlayerIndex, Game()->data.isClockwise ? 1 : 3);
      EXPECT_EQ(Game()->data.GetHumanPlayerHandData().wordDataList.size(), 3u);
    }
    EXPECT_FALSE(Visible("playCardButton"));
    EXPECT_FALSE(Visible("cancelButton"));
  }
}

TEST_F(CardSceneTest, TheUserChoosesAColourInTheDialog) {
  OpenAndDeal();
  ASSERT_TRUE(UntilUserTurn());
  // The colour-change card is yellow on a red centre card: it is playable without matching.
  ArrangeUserTurn({Card(Y, CardType::COLOR_CHANGE), Word(B, "dog")}, Word(R, "cat"));
  TapCard(0);
  TapCard(0);
  auto* dialog = ScenesScripts::WordQuimbleScene::Controllers::ChangeColorDialogController::Instance;
  ASSERT_TRUE(Until([&] { return dialog->IsShowing(); }, 3));
  EXPECT_TRUE(driver.FindByText("请你选择颜色"));
  ASSERT_TRUE(TapName("greenButton"));
  TapName("blueButton");  // ignored
  ASSERT_TRUE(Until([&] { return !dialog->IsShowing(); }, 2));
  // The first tap decides. If the later one had counted, the card would be blue.
  EXPECT_EQ(Game()->data.currentWordData->cardColorType, G);
  EXPECT_NE(Game()->data.currentPlayerIndex, 0);
}

TEST_F(CardSceneTest, PauseHoldsEveryCountdownAndBackAsksFirst) {
  OpenAndDeal();
  ASSERT_TRUE(UntilUserTurn());
  auto* bar = ScenesScripts::Public::TableProgressBarsController::Instance->Bar(0);
  ASSERT_TRUE(bar && bar->isRunning);
  ASSERT_TRUE(TapName("pauseButton"));
  EXPECT_EQ(engine::Time::timeScale, 0.f);
  const float left = bar->currentTime;  // seconds left
  // The driver's clock runs on for 30 s, but scaled time stands still, so the bar must show
  // exactly the same value afterwards.
  driver.Advance(30);
  EXPECT_TRUE(Game()->IsUserTurnOpen()) << "the countdown is held";
  EXPECT_FLOAT_EQ(bar->currentTime, left);
  ASSERT_TRUE(TapName("pauseButton"));
  EXPECT_EQ(engine::Time::timeScale, 1.f);
  // Stops half a second before the end, then goes half a second past it: with 10 s left, the turn
  // is open at 9.5 s and closed at 10.5 s. The margin also covers the frames stepped by the taps.
  driver.Advance(left - 0.5);
  EXPECT_TRUE(Game()->IsUserTurnOpen());
  driver.Advance(1);
  EXPECT_FALSE(Game()->IsUserTurnOpen()) << "the countdown ran out and played for the user";

  ASSERT_TRUE(TapName("backButton"));
  EXPECT_TRUE(driver.FindByText("您确定要返回吗？"));
  // The back button only opens the question; the scene changes after the confirmation.
  ASSERT_TRUE(TapName("confirmButton"));
  ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveSceneName() == "SelectGameScene"; }, 3));
}

TEST_F(CardSceneTest, AChoiceQuestionIsAnsweredInItsDialog) {
  // The first flag alone leaves questions that show a word and ask for its Chinese meaning. The
  // third, used in the spelling test, leaves spelling.
  PrefsUtils::SetPreference<std::string>(PrefsKey::QuestionTypeSelectionKey, "true,false,false");
  OpenAndDeal();
  ASSERT_TRUE(UntilUserTurn());
  ArrangeUserTurn({Card(R, CardType::QUESTION), Word(B, "dog")}, Word(R, "cat"));
  TapCard(0);
  TapCard(0);
  auto* dialog = ScenesScripts::WordQuimbleScene::Controllers::ChoiceAnswerDialogController::Instance;
  ASSERT_TRUE(Until([&] { return dialog->IsShowing(); }, 3));
  EXPECT_TRUE(driver.FindByText("请选择以下单词的汉语意思(选错摸两张牌)"));
  // The options are in random order, so the correct index is read from the running question and
  // used to find the panel by name.
  const int correct = Game()->questionPlus2TypePlay.correctIndex;
  ASSERT_TRUE(TapName("answerPanel" + std::to_string(correct)));
  EXPECT_EQ(Game()->data.GetHumanPlayerHandData().choiceAnswerIndex, correct);
  // Taken after the question card has left the hand, so that only penalty cards could change the
  // number.
  const std::size_t handBefore = Game()->data.GetHumanPlayerHandData().wordDataList.size();
  ASSERT_TRUE(Until([&] { return !dialog->IsShowing(); }, 15));
  // A closed dialog is not enough: wrong seats draw afterwards, and the hand may only be compared
  // once the question phase is over.
  ASSERT_TRUE(Until([] { return Game()->data.currentPlayCardType != PlayCardType::QuestionType; }, 15));
  EXPECT_EQ(Game()->data.GetHumanPlayerHandData().wordDataList.size(), handBefore) << "a right answer draws nothing";
}

TEST_F(CardSceneTest, ASpellingQuestionIsSpelledFromTilesAndConfirmed) {
  PrefsUtils::SetPreference<std::string>(PrefsKey::QuestionTypeSelectionKey, "false,false,true");
  OpenAndDeal();
  ASSERT_TRUE(UntilUserTurn());
  ArrangeUserTurn({Card(R, CardType::QUESTION), Word(B, "dog")}, Word(R, "cat"));
  TapCard(0);
  TapCard(0);
  auto* dialog = ScenesScripts::WordQuimbleScene::Controllers::AnswerQuestionSpellController::Instance;
  ASSERT_TRUE(Until([&] { return dialog->IsShowing(); }, 3));
  auto* view = dialog->spellingRowView.get();
  // Tap the right tile for every blank, in order.
  const auto& row = view->row();
  for (std::size_t blank = 0; blank < row.blanks().size(); ++blank) {
    // Skips blanks that already have a tile.
    if (row.TileOfBlank(static_cast<int>(blank)) != Tools::SpellingRow::None) continue;
    const std::string& want = row.blanks()[blank]->rightLetter;
    for (int t = 0; t < row.TileCount(); ++t) {
      // Picked tiles are passed over so that a repeated letter gets its own tile: the second g of
      // egg needs the second g. The break then leaves the other equal tiles for later blanks.
      if (!row.tiles()[t].picked && row.tiles()[t].text == want && row.CanTap(t)) {
        ASSERT_TRUE(TapObject(view->TileAt(t)->gameObject()));
        break;
      }
    }
  }
  // Checked before confirming, so a mistake in the tapping shows as the row's text and not as a
  // wrong answer.
  ASSERT_TRUE(view->row().IsRight()) << view->row().Text();
  ASSERT_TRUE(TapName("confirmButton"));
  EXPECT_TRUE(driver.FindByText("您回答正确！"));
  EXPECT_TRUE(Game()->data.GetHumanPlayerHandData().isAnswerRight);
  ASSERT_TRUE(Until([&] { return !dialog->IsShowing(); }, 20));
}

TEST_F(CardSceneTest, ARefusedResultIsOfferedAgainAndCountedOnce) {
  PrefsUtils::SetPreference<bool>(PrefsKey::IsAutoPlayKey, true);
  const auto before = ServiceGame(GameCodeEnum::dcqmp);
  // The fault hits the next request of this path, so it waits through the whole game for the first
  // report of the result.
  ASSERT_TRUE(service.Fault(R"({"path":"/app/level/commit","httpStatus":502})"));
  OpenAndDeal();
  ASSERT_TRUE(Until([] { return ResendShowing(); }, 3600)) << LastToast();
  // Tests for a prefix, because the reason after the colon depends on the failure.
  EXPECT_EQ(LastToast().rfind("上报关卡失败！错误原因:", 0), 0u) << LastToast();
  EXPECT_FALSE(ResultShown()) << "no result before the service accepted it";
  // The fault was used up by the first report, so this second one goes through.
  ASSERT_TRUE(driver.Tap(driver.FindByText("重新上报")));
  ASSERT_TRUE(Until([] { return ResultShown(); }, 10)) << LastToast();
  const auto after = ServiceGame(GameCodeEnum::dcqmp);
  ASSERT_TRUE(after);
  // One more play, not two: the refused report must have left no trace in the totals, and the gems
  // are added once as well.
  EXPECT_EQ(after->totalPlayCount, before->totalPlayCount + 1);
  EXPECT_EQ(after->totalGems, before->totalGems + Game()->data.GetHumanPlayerHandData().gems);
}

}  // namespace
}  // namespace card_scene_test
