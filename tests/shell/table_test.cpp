// The four-seat table shared by the card and fishing games: who sits where, ranking
// with ties, gems per rank, one play per turn, and the common turn on the game clock
// (thinking delay, the user's countdown, autoplay, the capped audio wait, pause).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/testing/headless_driver.h"
#include "shell/audio/audio_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/table/table_card_play.h"
#include "shell/table/table_gems.h"
#include "shell/table/table_progress_bars_controller.h"
#include "shell/table/table_ranking.h"
#include "shell/table/table_seat_utils.h"
#include "tests/client/client_test_support.h"
#include "words/list_utils.h"

namespace {

using namespace ScenesScripts::Public;
using ScenesScripts::PublicServer::RandomPlayerData;
using ScenesScripts::PublicServer::RandomPlayerDataPtr;
using ScenesScripts::PublicServer::UserInfoResponseData;

// Numbers the players from 1, so that player k has the name of seat k when the user holds seat 0.
std::vector<RandomPlayerDataPtr> Players(int n) {
  std::vector<RandomPlayerDataPtr> players;
  for (int k = 1; k <= n; ++k)
    players.push_back(std::make_shared<RandomPlayerData>(RandomPlayerData{"P" + std::to_string(k), "a" + std::to_string(k)}));
  return players;
}

TEST(TableSeats, TheUserThenTheReceivedPlayersThenDefaultsForMissingSeats) {
  auto user = std::make_shared<UserInfoResponseData>();
  user->nickName = "小明";
  user->avatar = "me.png";
  const auto full = TableSeatUtils::SeatNamesAndAvatars(user, Players(5));
  ASSERT_EQ(full.size(), 4u);
  EXPECT_EQ(full[0], (SeatNameAvatar{"小明", "me.png"}));
  EXPECT_EQ(full[1].name, "P1");
  EXPECT_EQ(full[3].name, "P3");  // only the first three sit down

  // With 1 player received, seat 1 must be P1 and seats 2 and 3 get default names. With 0, all
  // three are defaults.
  for (int received : {0, 1, 2}) {
    const auto seats = TableSeatUtils::SeatNamesAndAvatars(user, Players(received));
    ASSERT_EQ(seats.size(), 4u) << received;
    for (int k = 1; k <= received; ++k) EXPECT_EQ(seats[k].name, "P" + std::to_string(k));
    for (int k = received + 1; k < 4; ++k) {
      EXPECT_FALSE(seats[k].name.empty()) << received;
      // Compares each default with the seat before it only, which for seat 1 is the user.
      EXPECT_NE(seats[k].name, seats[k - 1].name) << received;
    }
  }
  // A user without a name and a list holding one null player: seat 0 falls back to the default
  // nickname and there are still four seats.
  const auto nobody = TableSeatUtils::SeatNamesAndAvatars(std::make_shared<UserInfoResponseData>(), {nullptr});
  EXPECT_EQ(nobody[0].name, kTableDefaultNickName);
  EXPECT_EQ(nobody.size(), 4u);
}

// Tied seats use up the ranks behind them. For 30, 50, 12, 30, seat 1 is first, seats 0 and 3
// share rank 2, and seat 2 gets rank 4, so rank 3 is skipped.
TEST(TableRanking, TiesShareARankAndTheNextSeatTakesItsPosition) {
  struct Case {
    std::vector<int> values;
    bool higherIsBetter;
    // Pairs of seat index and rank, best first, with tied seats in seat order.
    std::vector<TableRankedSeat> expected;
  };
  const std::vector<Case> cases = {
      {{30, 50, 12, 30}, true, {{1, 1}, {0, 2}, {3, 2}, {2, 4}}},
      {{50, 50, 10, 0}, true, {{0, 1}, {1, 1}, {2, 3}, {3, 4}}},
      {{7, 7, 7, 7}, true, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
      // Fewer cards left is better; equal counts keep seat order.
      {{3, 3, 0, 5}, false, {{2, 1}, {0, 2}, {1, 2}, {3, 4}}},
  };
  for (const Case& c : cases) EXPECT_EQ(TableRanking::Rank(c.values, c.higherIsBetter), c.expected);
}

TEST(TableGems, EachRankDrawsFromItsRange) {
  // A fixed seed makes the draws the same on each run, so the exact ends expected below don't
  // depend on luck.
  Tools::ListUtils::random.seed(7);
  struct Range {
    int rank, low, high;
  };
  for (const Range r : {Range{1, 16, 25}, Range{2, 6, 15}, Range{3, 1, 5}, Range{4, 0, 0}}) {
    // Both start outside every range, so the first draw replaces them. The 400 draws must then hit
    // both ends of a range of at most ten values.
    int seenLow = 99, seenHigh = -1;
    for (int k = 0; k < 400; ++k) {
      const int gems = TableGems::GemsForRank(r.rank);
      seenLow = std::min(seenLow, gems);
      seenHigh = std::max(seenHigh, gems);
    }
    EXPECT_EQ(seenLow, r.low) << r.rank;
    EXPECT_EQ(seenHigh, r.high) << r.rank;
  }
  EXPECT_TRUE(TableGems::IsSuccessRank(1));
  EXPECT_FALSE(TableGems::IsSuccessRank(2));
}

// Open starts a turn and returns its ticket. A claim succeeds once per turn, and one made with a
// ticket needs that ticket to be the open turn's.
TEST(TurnGate, OnlyTheFirstClaimOfTheOpenTurnPlays) {
  TurnGate gate;
  EXPECT_FALSE(gate.TryClaim());  // no turn yet
  const int first = gate.Open();
  EXPECT_TRUE(gate.TryClaim(first));
  EXPECT_FALSE(gate.TryClaim(first));
  const int second = gate.Open();
  // The second turn is still unclaimed here, so only the old ticket can cause the refusal. The
  // next line shows that the refused claim didn't use the turn up.
  EXPECT_FALSE(gate.TryClaim(first));  // a late delay of the last turn
  EXPECT_TRUE(gate.TryClaim(second));
}

// ---- the common turn on the game clock ----

struct Host : engine::Component {};

// Counts which of the three play methods a turn calls, and notes the game time of the automatic
// ones, so the tests can check both who played and when.
struct CountingPlay : TableCardPlay {
  int seat = 0;
  int ai = 0, manual = 0, autoPlays = 0;
  float playedAt = -1;
  // The countdown in seconds; the waits in the tests below are chosen around this 18.
  CountingPlay() { progressBarTimeMax = 18; }
  void AIAutoPlayCard() override {
    ++ai;
    playedAt = engine::Time::time;
  }
  void HumanManualPlayCard() override { ++manual; }
  void HumanAutoPlayCard() override {
    ++autoPlays;
    playedAt = engine::Time::time;
  }
  // Seat 0 is the user and the others are computer seats. A test picks the seat before it calls
  // PlayCard.
  int CurrentSeatIndex() const override { return seat; }
  const char* WaitAudioPrefKey() const override { return "TestWaitAudioPrefKey"; }
};

class TableTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneRegistry::Register("TableTurn", [] {
      engine::GameObject* table = engine::GameObject::CreateUI("table");
      table->AddComponent<Host>();
      table->AddComponent<TableProgressBarsController>();
      // One bar per seat; the tests expect Bar(k) to be the one that runs for seat k.
      for (int k = 0; k < 4; ++k) engine::GameObject::CreateUI("bar", table)->AddComponent<ProgressBarController>();
    });
    engine::SceneManager::LoadScene("TableTurn");
    driver.Step();
    host = driver.FindComponent<Host>();
    bars = TableProgressBarsController::Instance;
    audio = AudioManager::Create();
    ASSERT_TRUE(host && bars && audio);
  }
  // The time scale is global, so a test that stops while paused would otherwise freeze the clock
  // for the tests after it.
  void TearDown() override { engine::Time::timeScale = 1; }

  // Declared before the driver, so it is set up first and outlives it.
  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
  Host* host = nullptr;
  TableProgressBarsController* bars = nullptr;
  AudioManager* audio = nullptr;
  CountingPlay play;
};

TEST_F(TableTurnTest, TheUserWhoDoesNothingPlaysOnceAtTimeUpAndATapAfterwardsIsRefused) {
  play.PlayCard(host, {}, {});
  EXPECT_EQ(play.manual, 1);
  ASSERT_TRUE(bars->Bar(0)->isRunning);
  // Half a second short of the 18 second limit; the next advance goes to 18.5 and past it.
  driver.Advance(17.5);
  EXPECT_EQ(play.autoPlays, 0);
  driver.Advance(1);
  EXPECT_EQ(play.autoPlays, 1);
  EXPECT_FALSE(play.ClaimPlay());  // the tap that comes too late
  // Long enough for another full countdown, to show that the turn doesn't play a second time.
  driver.Advance(20);
  EXPECT_EQ(play.autoPlays, 1);
}

TEST_F(TableTurnTest, ATapBeforeTimeUpIsTheOnlyPlay) {
  play.PlayCard(host, {}, {});
  driver.Advance(3);
  ASSERT_TRUE(play.ClaimPlay());
  bars->StopAllProgressBars();
  // Brings the turn to 23 seconds, well past the time-up that must no longer play.
  driver.Advance(20);
  EXPECT_EQ(play.autoPlays, 0);
}

TEST_F(TableTurnTest, AutoplayPlaysTheUsersSeatAfterTheThinkingDelayOnly) {
  ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::IsAutoPlayKey, true);
  play.PlayCard(host, {}, {});
  EXPECT_EQ(play.manual, 0);
  // Covers both the thinking delay of 2 to 3 seconds and the time-up at 18, so a count of 1 shows
  // that only one of them played.
  driver.Advance(19);
  EXPECT_EQ(play.autoPlays, 1);  // the delay played; the later time-up did not
  // The limits are on the clock itself, with no start time taken off, so they rely on the turn
  // starting close to time zero.
  EXPECT_GE(play.playedAt, 2 - 0.02f);
  EXPECT_LE(play.playedAt, 3 + 0.05f);
}

TEST_F(TableTurnTest, AComputerSeatWaitsForWordAudioButNoLongerThanTheCap) {
  play.seat = 2;
  audio->isPlaying = true;  // a clip that never reports its end
  const float start = engine::Time::time;
  play.PlayCard(host, {}, {});
  EXPECT_TRUE(bars->Bar(2)->isRunning);
  EXPECT_FALSE(bars->Bar(0)->isRunning);
  // The delay takes 2 to 3 seconds and the audio wait is capped at 5, so the play falls between 7
  // and 8. A delay of 2.4, for example, plays at 7.4: not yet at 7, but done by 9.
  driver.Advance(7);
  EXPECT_EQ(play.ai, 0);
  driver.Advance(2);
  EXPECT_EQ(play.ai, 1);
  EXPECT_GE(play.playedAt - start, 2 + 5 - 0.05f);
  EXPECT_LE(play.playedAt - start, 3 + 5 + 0.05f);
}

TEST_F(TableTurnTest, WithTheWaitFlagClearedAComputerSeatPlaysWhileAudioPlays) {
  play.seat = 1;
  audio->isPlaying = true;
  ToolsPrefs::PrefsUtils::SetPreference<bool>("TestWaitAudioPrefKey", false);
  play.PlayCard(host, {}, {});
  // Just over the longest delay and far below the 7 seconds that a play held up by audio would
  // need.
  driver.Advance(3.1);
  EXPECT_EQ(play.ai, 1);
}

TEST_F(TableTurnTest, APausedTableHoldsTheDelayTheCountdownAndTheAudioWait) {
  play.seat = 3;
  audio->isPlaying = true;
  play.PlayCard(host, {}, {});
  // The delay may or may not have ended by now, and the pause has to hold the turn in both cases.
  driver.Advance(2.5);
  engine::Time::timeScale = 0;
  audio->isPlaying = false;  // the clip ends while paused
  driver.Advance(30);
  EXPECT_EQ(play.ai, 0);
  // The bar counts down from 18 and 2.5 seconds have run, which leaves about 15.5. Had it gone on
  // through the pause, it would have run out.
  EXPECT_GT(bars->Bar(3)->currentTime, 15);
  engine::Time::timeScale = 1;
  // Ends at 6 seconds of game time, before the capped wait could end at 7, so the play must come
  // from the clip having stopped.
  driver.Advance(3.5);
  EXPECT_EQ(play.ai, 1);
}

}  // namespace
