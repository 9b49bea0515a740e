// The fishing game through its real scene against the content service: a whole
// autoplay game, the user's taps, a fished pair, pause, back, a refused report and an
// empty level.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/fishing/word_fishing_flight_controllers.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/table/table_top_panel_controller.h"
#include "tests/games/fishing/fishing_service_fixture.h"

namespace {

using namespace fishing_test;
using ScenesScripts::Public::ShowDialogManager;
using ScenesScripts::WordFishingScene::Controllers::WordFishingAllPlayerHeadNameController;
using ScenesScripts::WordFishingScene::Controllers::WordFishingMatchCardScoreMoveController;
using ScenesScripts::WordFishingScene::Controllers::WordFishingProgressBarAllController;
using ToolsProject::GameCodeEnum;

// Helpers for reading the table both as data and as shown. They look the controllers up afresh on
// each call, because a scene reload replaces the instances.
class FishingSceneTest : public FishingServiceTest {
 protected:
  // The result says only that the tap reached the card, not that the table acted on it: while the
  // game is paused a tap still returns true and the card stays down.
  bool TapCard(int index) {
    auto* card = Hand() ? Hand()->CardAt(index) : nullptr;
    const bool tapped = card && driver.Tap(card->gameObject());
    // Steps even after a missed tap, so callers see the state one step later in either case.
    driver.Step();
    return tapped;
  }
  // Seat 1, a computer seat, moves first, so a finished deal is three centre cards with the turn
  // on 1. Table() is tested first because there may be no instance yet while the scene is loading.
  bool Dealt() { return Until([] { return Table() && Table()->centerDeckCardList.size() == 3 && Table()->currentPlayerIndex == 1; }, 10); }
  // Reads the label on screen rather than the score in the data. A missing seat gives "", which
  // fails a comparison with "0" instead of dereferencing null.
  std::string SeatScore(int seat) const {
    auto* seats = WordFishingAllPlayerHeadNameController::Instance;
    return seats && seats->Seat(seat) ? seats->Seat(seat)->countText->text() : "";
  }
  // Between turns: every hand holds five cards, the row at most five, and the row's
  // list is what the slots show, left to right.
  void ExpectSettledTable() {
    // Holds only once the turn has passed on. After a play the hand has four cards until the next
    // seat's turn, so calling this in mid-turn would fail.
    for (const auto& seat : Table()->wordFishingPlayerHandDataList) EXPECT_EQ(seat.wordFishingDataList.size(), 5u);
    EXPECT_LE(Table()->centerDeckCardList.size(), 5u);
    const auto slots = SlotCards();
    // The sizes must agree before the loops index both lists with the same k. A fatal failure here
    // leaves this helper only; the calling test carries on.
    ASSERT_EQ(slots.size(), Table()->centerDeckCardList.size());
    namespace Slots = ScenesScripts::WordFishingScene::Controllers::CenterSlots;
    // SlotCards skips empty slots, so a gap would not change its count. With cards in slots 0 and
    // 2 it returns two, and only this loop notices that slot 1 is empty.
    for (std::size_t k = 0; k < slots.size(); ++k)
      EXPECT_TRUE(Slots::CardIn(Slots::Slot(driver.Find("centerCardParent"), static_cast<int>(k)))) << "packed left";
    for (std::size_t k = 0; k < slots.size(); ++k) EXPECT_TRUE(SameCard(slots[k], Table()->centerDeckCardList[k])) << k;
    const auto hand = Hand()->Cards();
    ASSERT_EQ(hand.size(), 5u);
    // Order matters as well as content: the tests use one index for the view, as in CardAt(3), and
    // for the data, as in wordFishingDataList[3].
    for (int k = 0; k < 5; ++k)
      EXPECT_TRUE(SameCard(hand[k]->wordFishingData, Table()->wordFishingPlayerHandDataList[0].wordFishingDataList[k]));
  }
};

TEST_F(FishingSceneTest, AutoplayGameRunsFromTheDealToTheResultAndReportsIt) {
  // Both counts are taken before the scene opens, so the checks at the end are differences and
  // don't depend on what the service already holds.
  const Counters before = Now();
  const int playsBefore = ServiceGame(GameCodeEnum::dcdjb)->totalPlayCount;
  Open(true);
  ASSERT_TRUE(Dealt()) << LastToast();
  Shot("fishing_deal");
  EXPECT_EQ(SlotCards().size(), 3u);
  EXPECT_EQ(SeatScore(0), "0");

  // Starts with 1 because Dealt has just seen seat 1 to move; back() is therefore valid from the
  // first poll.
  std::vector<int> turns = {1};
  int checkedTurns = 0;
  ASSERT_TRUE(Until(
      [&] {
        // The result is looked for before the turn, so the table is not checked for five-card
        // hands once the game has ended.
        if (ResultShown()) return true;
        // Only a change of seat is recorded. Repeated polls within one turn add nothing, so turns
        // holds one entry per turn.
        if (Table()->currentPlayerIndex != turns.back()) {
          turns.push_back(Table()->currentPlayerIndex);
          ExpectSettledTable();
          ++checkedTurns;
        }
        return false;
      },
      3000))
      << LastToast();
  // Keeps the loop from passing on almost no evidence: at least nine turn changes, more than two
  // rounds of the four seats, must have been checked.
  ASSERT_GT(checkedTurns, 8);
  // Seats follow 1, 2, 3, 0, 1. A seat left out, or a turn that began and ended between two polls,
  // breaks the sequence here.
  for (std::size_t k = 1; k < turns.size(); ++k) EXPECT_EQ(turns[k], (turns[k - 1] + 1) % 4) << k;

  // Ranked rows: the winner reached 50, the user's row says "(你)".
  const auto& ranked = Table()->sortedWordFishingPlayerHandDataList;
  ASSERT_EQ(ranked.size(), 4u);
  EXPECT_GE(ranked[0].score, 50);
  // Equal scores are allowed, so ties may stand in either order.
  for (std::size_t k = 1; k < ranked.size(); ++k) EXPECT_GE(ranked[k - 1].score, ranked[k].score);
  // The gem amount is asked of the table, not fixed in the test, and then compared with what the
  // service added.
  const auto [gems, won] = Table()->GetHumanPlayerHandGemsSuccess();
  for (int k = 0; k < 4; ++k) {
    // The second argument of Find counts matches from 1, so rank k is the match k + 1; the rows
    // must appear in ranking order for the texts to agree.
    engine::GameObject* name = driver.Find("nickNameText", k + 1);
    ASSERT_TRUE(name);
    const std::string shown = name->GetComponent<engine::Text>()->text();
    EXPECT_EQ(shown, ranked[k].isHumanSelf ? ranked[k].nickName + "(你)" : ranked[k].nickName);
    EXPECT_EQ(driver.Find("scoreText", k + 1)->GetComponent<engine::Text>()->text(), std::to_string(ranked[k].score));
  }
  EXPECT_EQ(Now().gainGems, before.gainGems + gems);
  EXPECT_EQ(Now().plays, before.plays + 1);
  EXPECT_EQ(ServiceGame(GameCodeEnum::dcdjb)->totalPlayCount, playsBefore + 1);
  EXPECT_EQ(HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent)->attributes.at("GameName"), "WordFishingScene");
  (void)won;

  // Autoplay: restart does nothing, the scene reloads by itself after 3 s.
  WordFishingDataManager* finished = Table();
  ASSERT_TRUE(driver.Tap(driver.Find("reStartButton")));
  driver.Advance(2.5);
  // The same instance after 2.5 s shows that neither the tap nor the timer has reloaded the scene.
  // The next wait ends at 4.5 s, which leaves room for the reload at 3 s.
  EXPECT_EQ(Table(), finished);
  ASSERT_TRUE(Until([&] { return Table() && Table() != finished; }, 2));
  EXPECT_FALSE(ResultShown());
}

TEST_F(FishingSceneTest, TheUserRaisesACardAndPlaysItWithASecondTapOnlyOnTheirTurn) {
  Open(false);
  ASSERT_TRUE(Dealt()) << LastToast();
  // Seat 1 is thinking: a card can be raised, not played.
  ASSERT_TRUE(TapCard(1));
  EXPECT_TRUE(Hand()->CardAt(1)->isPopUp);
  // A second tap on a raised card is what plays it on the user's turn; here the row must stay at
  // three cards and the hand at five.
  ASSERT_TRUE(TapCard(1));
  EXPECT_EQ(Table()->centerDeckCardList.size(), 3u);
  EXPECT_EQ(Table()->wordFishingPlayerHandDataList[0].wordFishingDataList.size(), 5u);

  ASSERT_TRUE(Until([] { return UsersTurn(); }, 60));
  ExpectSettledTable();
  ASSERT_TRUE(TapCard(3));
  EXPECT_TRUE(Hand()->CardAt(3)->isPopUp);
  EXPECT_FALSE(Hand()->CardAt(1)->isPopUp) << "the raise moves to the tapped card";
  EXPECT_TRUE(driver.Find("turnTipText"));
  Shot("fishing_raised");
  // A copy, not a reference: the play removes this entry from the hand list, and the card is still
  // needed for the comparison with the row.
  const WordFishingData chosen = Table()->wordFishingPlayerHandDataList[0].wordFishingDataList[3];
  const std::size_t rowBefore = Table()->centerDeckCardList.size();
  ASSERT_TRUE(TapCard(3));
  // The play uses up the callback that UsersTurn looks at, so the turn counts as taken at once,
  // long before the next seat is to move.
  EXPECT_FALSE(UsersTurn());
  EXPECT_EQ(Table()->wordFishingPlayerHandDataList[0].wordFishingDataList.size(), 4u);
  // The card joins the row's list straight away, before any pair is taken out. The size is
  // asserted first so that back() is the card just played.
  ASSERT_EQ(Table()->centerDeckCardList.size(), rowBefore + 1);
  EXPECT_TRUE(SameCard(Table()->centerDeckCardList.back(), chosen));
  EXPECT_FALSE(WordFishingProgressBarAllController::Instance->Bar(0)->isRunning);
  // Raise and play again in the same turn: without the callback the hand must stay at four cards.
  ASSERT_TRUE(TapCard(0));
  ASSERT_TRUE(TapCard(0));
  EXPECT_EQ(Table()->wordFishingPlayerHandDataList[0].wordFishingDataList.size(), 4u) << "one play per turn";
  ASSERT_TRUE(Until([] { return Table()->currentPlayerIndex == 1; }, 10));
  ExpectSettledTable();

  // Next time the user does nothing: after 18 s a card is played for them.
  ASSERT_TRUE(Until([] { return UsersTurn(); }, 60));
  // Taken as soon as the turn is noticed. The tolerance of 0.2 below absorbs the steps between the
  // real change and the poll that sees it.
  const float started = engine::Time::time;
  ASSERT_TRUE(Until([] { return !UsersTurn(); }, 30));
  EXPECT_NEAR(engine::Time::time - started, 18, 0.2);
  ASSERT_TRUE(Until([] { return Table()->currentPlayerIndex == 1; }, 10));
  ExpectSettledTable();
}

TEST_F(FishingSceneTest, AFishedPairMovesToThePairAreaAndItsCoinsFlyToTheSeat) {
  Open(false);
  ASSERT_TRUE(Dealt()) << LastToast();
  // A computer seat may have fished the row empty; the user's card then has nothing to pair with.
  ASSERT_TRUE(Until([] { return UsersTurn() && !Table()->centerDeckCardList.empty(); }, 120));
  // The user's first card becomes the other side of the oldest centre card.
  const WordFishingData target = Table()->centerDeckCardList.front();
  // Copying the target keeps word and meaning equal, and flipping the side makes the two match: a
  // word card gets its meaning card, and the reverse.
  WordFishingData other = target;
  other.SetSide(!target.isWordOrMeaning);
  other.score = 3;
  // The list and the card's view hold the data separately, so both are replaced; changing one
  // alone would leave the hand showing a card other than the one in the list.
  Table()->wordFishingPlayerHandDataList[0].wordFishingDataList[0] = other;
  Hand()->CardAt(0)->SetData(other);
  const std::size_t rowBefore = Table()->centerDeckCardList.size();
  int expected = 0;  // the best pair the row offers (another copy of the word may be worth more)
  // Worked out before the play, while the row still holds all candidates.
  for (const auto& card : Table()->centerDeckCardList) expected = std::max(expected, other.isMatched(card).score);

  ASSERT_TRUE(TapCard(0));
  ASSERT_TRUE(TapCard(0));
  ASSERT_FALSE(UsersTurn()) << "played";
  ASSERT_TRUE(SameCard(Table()->centerDeckCardList.back(), other));
  engine::GameObject* leftParent = driver.Find("matchedCardLeftParent");
  engine::GameObject* rightParent = driver.Find("matchedCardRightParent");
  using ItemScripts::WordFishing::WordFishingPlayCardItemScript;
  // One pair leaves two children under each parent, as the last checks of this test show, so fewer
  // than two means no card yet. The last child is the latest arrival.
  auto newest = [](engine::GameObject* parent) {
    return parent->children().size() < 2 ? nullptr
                                         : parent->children().back()->GetComponent<WordFishingPlayCardItemScript>();
  };
  // An earlier pair of a computer seat may still be there; wait for this one.
  ASSERT_TRUE(Until(
      [&] {
        // Word cards go to the left parent and meaning cards to the right, so the side of the
        // user's card decides where to look.
        auto* mine = newest(other.isWordOrMeaning ? leftParent : rightParent);
        return mine && SameCard(mine->wordFishingData, other);
      },
      5));
  // The coin marks leave the cards for the user's seat.
  auto coinsFlying = [&] {
    // Walks the score panels found under that name until Find returns null. A mark is in flight
    // for the user once its parent is the head of seat 0 and no longer the card.
    for (int k = 1; engine::GameObject* mark = driver.Find("scorePanel1", k); ++k)
      if (mark->parent()->name == "wordFishingPlayerHeadName0") return true;
    return false;
  };
  ASSERT_TRUE(Until(coinsFlying, 5));
  driver.Advance(0.2);
  Shot("fishing_pair_coins");
  auto* wordCard = newest(leftParent);
  auto* meaningCard = newest(rightParent);
  ASSERT_TRUE(wordCard && meaningCard);
  EXPECT_TRUE(wordCard->wordFishingData.isWordOrMeaning);
  EXPECT_FALSE(meaningCard->wordFishingData.isWordOrMeaning);
  EXPECT_EQ(wordCard->frontImage->sprite(), wordCard->cardSelectedSprite);
  EXPECT_EQ(meaningCard->cardImage->sprite() == meaningCard->defaultBlueSprite, false)
      << "a fished meaning card's default picture turns green";

  // The label must equal this pair alone because the user has scored nothing before: an earlier
  // turn of theirs can only have met an empty row.
  ASSERT_TRUE(Until([&] { return SeatScore(0) == std::to_string(expected); }, 3));
  EXPECT_EQ(Table()->wordFishingPlayerHandDataList[0].score, expected);
  EXPECT_FALSE(wordCard->scorePanel1->activeSelf()) << "the coins left the cards";
  ASSERT_TRUE(Until([] { return Table()->currentPlayerIndex == 1; }, 3));
  // The play adds one card and the pair takes two away: a row of 3 becomes 4 and then 2, one fewer
  // than before.
  EXPECT_EQ(Table()->centerDeckCardList.size(), rowBefore - 1);
  ExpectSettledTable();

  // Later pairs replace it: the pair area keeps only the newest pair.
  ASSERT_TRUE(Until([&] { return Table()->wordFishingPlayerHandDataList[1].score + Table()->wordFishingPlayerHandDataList[2].score +
                                     Table()->wordFishingPlayerHandDataList[3].score > 0 && Table()->currentPlayerIndex == 0; },
                    600));
  // A third child would mean that an older pair was left behind.
  EXPECT_EQ(leftParent->children().size(), 2u);
  EXPECT_EQ(rightParent->children().size(), 2u);
}

TEST_F(FishingSceneTest, PauseFreezesCountdownsAndFlightsAndTapsDoNothing) {
  Open(false);
  ASSERT_TRUE(Dealt()) << LastToast();
  // The caption names what the next tap does: "播放" while the game is paused, "暂停" while it runs.
  // Passing the expected one also proves which way the button switched.
  auto pause = [&](const char* caption) {
    ASSERT_TRUE(driver.Tap(driver.Find("pauseButton")));
    driver.Step();
    EXPECT_EQ(driver.Find("pauseButtonText")->GetComponent<engine::Text>()->text(), caption);
  };
  // Seat 1 is thinking: its countdown and its delay hold.
  driver.Advance(0.5);
  auto* bar = WordFishingProgressBarAllController::Instance->Bar(1);
  // Without a running countdown the freeze below would prove nothing.
  ASSERT_TRUE(bar->isRunning);
  pause("播放");
  // Read after the pause has taken effect, so the value can be compared exactly and not within a
  // tolerance.
  const float barTime = bar->currentTime;
  driver.Advance(6);
  EXPECT_EQ(bar->currentTime, barTime);
  EXPECT_EQ(Table()->centerDeckCardList.size(), 3u);
  EXPECT_TRUE(driver.Find("pausePanel"));
  ASSERT_TRUE(TapCard(2));
  EXPECT_FALSE(Hand()->CardAt(2)->isPopUp) << "the table takes no taps while paused";
  pause("暂停");
  driver.Advance(0.2);
  // The countdown runs downwards, so a smaller value shows that it resumed.
  EXPECT_LT(bar->currentTime, barTime);

  // A card in flight stops where it is.
  ASSERT_TRUE(Until([] { return Table()->centerDeckCardList.size() == 4; }, 10));
  // Four cards in the list means that seat 1's card has just been played; 0.2 s later it is still
  // on its way to the slot.
  driver.Advance(0.2);
  auto positions = [&] {
    std::vector<engine::Vec3> at;
    // Collects the positions in the order Find numbers the cards. Two lists are equal only if no
    // card moved, appeared or went away.
    for (int k = 1; engine::GameObject* card = driver.Find("WordFishingPlayCardPrefab", k); ++k)
      at.push_back(card->rectTransform()->position());
    return at;
  };
  pause("播放");
  const auto frozen = positions();
  const int seat = Table()->currentPlayerIndex;
  driver.Advance(6);
  EXPECT_EQ(positions(), frozen);
  EXPECT_EQ(Table()->currentPlayerIndex, seat);
  Shot("fishing_pause");
  pause("暂停");
  driver.Advance(1);
  EXPECT_NE(positions(), frozen);
}

TEST_F(FishingSceneTest, BackAsksFirstAndThenLeavesForTheGameMenuEvenWhilePaused) {
  Open(false);
  ASSERT_TRUE(Dealt()) << LastToast();
  ASSERT_TRUE(driver.Tap(driver.Find("backButton")));
  driver.Step();
  ASSERT_TRUE(driver.FindByText("您确定要返回吗？"));
  // Cancelling must leave the scene running, and the second attempt then shows that the question
  // can be asked again.
  ASSERT_TRUE(driver.Tap(driver.FindByText("取消返回")));
  driver.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "WordFishingScene");
  // Paused on purpose: the dialog and the change of scene must work while the table stands still.
  ASSERT_TRUE(driver.Tap(driver.Find("pauseButton")));
  driver.Step();
  ASSERT_TRUE(driver.Tap(driver.Find("backButton")));
  driver.Step();
  ASSERT_TRUE(driver.Tap(driver.FindByText("确定返回")));
  ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveSceneName() == "SelectGameScene"; }, 2));
}

TEST_F(FishingSceneTest, ARefusedReportIsOfferedAgainAndCountedOnce) {
  const Counters before = Now();
  const int playsBefore = ServiceGame(GameCodeEnum::dcdjb)->totalPlayCount;
  Open(true);
  ASSERT_TRUE(Dealt()) << LastToast();
  // Set after the deal so that it meets the report at the end of the game. The retry below
  // succeeds without the fault being lifted, so it refuses one request only.
  ASSERT_TRUE(service.Fault(R"({"path":"/app/level/commit","httpStatus":502})"));
  // rfind with position 0 tests for a prefix; the reason after the colon is left open.
  ASSERT_TRUE(Until([] { return LastToast().rfind("上报关卡失败！错误原因:", 0) == 0; }, 3000)) << LastToast();
  driver.Advance(1);
  EXPECT_FALSE(ResultShown());
  EXPECT_EQ(Now().gainGems, before.gainGems);
  ASSERT_TRUE(ShowDialogManager::Instance->IsShowing());
  ASSERT_EQ(ShowDialogManager::Instance->confirmText->text(), "重新上报");
  // The amount is drawn before the report is accepted. Keeping it here shows that the retry sends
  // the same gems and does not draw again.
  const int drawn = *HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent)->value;
  ASSERT_TRUE(driver.Tap(ShowDialogManager::Instance->confirmButton->gameObject()));
  ASSERT_TRUE(Until([] { return ResultShown(); }, 10)) << LastToast();
  EXPECT_EQ(Table()->GetHumanPlayerHandGemsSuccess().first, drawn);
  EXPECT_EQ(Now().gainGems, before.gainGems + drawn);
  // Two reports were sent, but only the accepted one adds a play.
  EXPECT_EQ(ServiceGame(GameCodeEnum::dcdjb)->totalPlayCount, playsBefore + 1);
  driver.Advance(2.5);  // the failure toast has gone
  Shot("fishing_result");
}

TEST_F(FishingSceneTest, ALevelWithoutWordsDealsNothingAndLeaves) {
  // Emptied before Open, so the scene already starts on a level without words; the toast is there
  // without any further waiting.
  SceneData::LevelData->elements.clear();
  Open(false);
  EXPECT_EQ(LastToast(), "本关还没有单词");
  ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveSceneName() == "SelectGameScene"; }, 2));
}

}  // namespace
