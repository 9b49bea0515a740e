/*
 * Checks the rules of the snake game on plain objects, without opening a scene: steering,
 * movement, field bounds, gems, and the words and hearts of a round. The movement tests pair a
 * clock with a body: Tick tells whether a frame takes a step, Step moves the parts on, and Blend
 * places them between two steps. The round tests call Begin first, take words onto the field with
 * GetWordDataList, let PickTarget choose one of them and then report contacts. After a crash the
 * round ignores contacts until Arm is called. Random draws come from seeded generators, so a
 * failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>

#include "games/snake/snake_body.h"
#include "games/snake/snake_config.h"
#include "games/snake/snake_steering.h"
#include "games/snake/word_snake_round.h"
#include "shell/game_frame/hearts_gems.h"

namespace ScenesScripts::WordSnakeScene::Data {
namespace {

// Headings of length 1 with y growing upwards; the zero vector stands for a snake that has not
// started moving.
constexpr SnakePoint kStill{0, 0}, kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

// Unit heading at an angle counted counter-clockwise from the right: 0 gives (1, 0) and 90 gives
// (0, 1).
SnakePoint AtDegrees(float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(r), std::sin(r)};
}

// The tolerance absorbs the rounding of float sines and cosines; the cosine of 90 degrees, for
// one, does not come out as exactly 0.
void ExpectNear(SnakePoint actual, SnakePoint expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The last case marks the difference from the joystick: from 170 degrees a turn to the right is
// 170 degrees wide, which the joystick would refuse, but it is not the exact opposite and the key
// is taken.
TEST(SnakeSteering, ArrowKeysTurnButNeverStraightBack) {
  struct Case {
    SnakePoint direction;
    SnakeKey key;
    SnakePoint expected;
    const char* what;
  } cases[] = {
      {kRight, SnakeKey::Left, kRight, "reversal right->left ignored"},
      {kLeft, SnakeKey::Right, kLeft, "reversal left->right ignored"},
      {kUp, SnakeKey::Down, kUp, "reversal up->down ignored"},
      {kDown, SnakeKey::Up, kDown, "reversal down->up ignored"},
      {kRight, SnakeKey::Up, kUp, "quarter turn"},
      {kUp, SnakeKey::Left, kLeft, "second quarter turn"},
      {kRight, SnakeKey::Right, kRight, "same way"},
      {kStill, SnakeKey::Left, kLeft, "a still snake takes any key"},
      {kStill, SnakeKey::Down, kDown, "a still snake takes any key"},
      {AtDegrees(170), SnakeKey::Right, kRight, "joystick-steered: only an exact reversal is refused"},
  };
  for (const Case& c : cases) ExpectNear(SnakeSteering::KeyboardTurn(c.direction, c.key), c.expected, c.what);
}

// The cases at 134 and 136 degrees close in on the limit from both sides. A push of half strength
// at 120 degrees must come back with length 1, so how far the stick is pushed cannot change the
// snake's speed.
TEST(SnakeSteering, JoystickTurnsUpTo135DegreesAtAnyAngle) {
  struct Case {
    SnakePoint direction;
    SnakePoint axes;
    SnakePoint expected;
    const char* what;
  } cases[] = {
      {kRight, kLeft, kRight, "180 degrees ignored"},
      {kRight, AtDegrees(136) * 0.8f, kRight, "136 degrees ignored"},
      {kRight, AtDegrees(120) * 0.5f, AtDegrees(120), "120 degrees taken, normalised"},
      {kRight, AtDegrees(134), AtDegrees(134), "134 degrees taken"},
      {kUp, AtDegrees(30) * 0.3f, AtDegrees(30), "any angle, not only quarter turns"},
      {kRight, {0, 0}, kRight, "a released stick changes nothing"},
      {kRight, {1e-6f, 0}, kRight, "below the dead length changes nothing"},
      {kStill, kLeft, kLeft, "a still snake takes any push"},
  };
  for (const Case& c : cases) ExpectNear(SnakeSteering::JoystickTurn(c.direction, c.axes), c.expected, c.what);
}

// Frames of 1/60 s for one second at each stored speed, from a seeded spot going right.
TEST(SnakeMotion, StepsASecondAndPositionsAtEachSpeed) {
  // Settings 0 and 7 lie outside the three known speeds and must give the same 15 steps as setting
  // 2.
  struct Case {
    int setting;
    int steps;
  } cases[] = {{1, 10}, {2, 15}, {3, 30}, {0, 15}, {7, 15}};
  for (const Case& c : cases) {
    std::mt19937 random(42);
    const SnakePoint start = SnakeConfig::GetRandomPosition(random);
    SnakeBody body;
    body.Place(start, 10);
    SnakeStepClock clock;
    clock.SetSpeed(SnakeSpeed::ForSetting(c.setting));
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
      // The clock only says when a step is due and the body only moves when told, so the caller
      // joins the two. Blend follows in every frame, step or not, because it draws the glide
      // between steps.
      if (clock.Tick(1.f / 60)) {
        body.Step(kRight);
        ++steps;
      }
      body.Blend(clock.Progress());
    }
    EXPECT_EQ(steps, c.steps) << "setting " << c.setting;
    // The first step sets off from the start; each later one lands one half unit on.
    const float travelled = (steps - 1) * SnakeBody::blankRatio;
    // Setting 1 takes 10 steps, of which 9 have been completed: 9 x 0.5 = 4.5 units from the
    // start. The last step falls on the last frame, so no part of its glide is added yet.
    EXPECT_NEAR(body.Head().position.x, start.x + travelled, 1e-3f) << "setting " << c.setting;
    EXPECT_NEAR(body.Head().position.y, start.y, 1e-4f);
    // Parts unfold behind the head one step apart; the rest still wait on the start.
    for (int k = 1; k < body.Length(); ++k) {
      // Part k trails the head by k half units. At setting 1 part 3 stands at 4.5 - 1.5 = 3 units,
      // and part 9 at 0, just about to leave the start.
      const float expected = start.x + std::max(0.f, travelled - k * SnakeBody::blankRatio);
      EXPECT_NEAR(body.Parts()[k].position.x, expected, 1e-3f) << "part " << k << " setting " << c.setting;
    }
  }
}

TEST(SnakeMotion, OneStepAFrameAtMostAndTurnsFollowTheHead) {
  SnakeStepClock clock;
  clock.SetSpeed(SnakeSpeed::fastSpeed);
  // A second holds many steps at this speed, but taking them all at once would make the snake
  // jump. The time left over must also drop below one interval, or the following Tick(0) would
  // step again.
  EXPECT_TRUE(clock.Tick(1.0f)) << "a one-second hitch";
  EXPECT_FALSE(clock.Tick(0)) << "no second step in the same frame's time";
  EXPECT_LT(clock.moveTimer(), clock.moveSpeedTimer());

  SnakeBody body;
  body.Place({0, 0}, 3);
  // Each step puts the head on its previous target and sets a new one 0.5 further on. Three steps
  // right leave it at 1 heading for 1.5; the first step up lands on (1.5, 0), the second on (1.5,
  // 0.5) with (1.5, 1) as the next target.
  for (int i = 0; i < 3; ++i) body.Step(kRight);
  body.Step(kUp);
  body.Step(kUp);
  // A turn starts where the glide under way ends; the parts behind follow the head's
  // path, not its heading.
  ExpectNear(body.Parts()[0].position, {1.5f, 0.5f}, "head");
  ExpectNear(body.Parts()[1].position, {1.5f, 0}, "neck at the corner");
  ExpectNear(body.Parts()[2].position, {1, 0}, "tail still on the row");
  EXPECT_NEAR(body.Parts()[0].angle, 90, 1e-3f);
  EXPECT_NEAR(body.Parts()[2].angle, 0, 1e-3f);
  // Half of the way from (1.5, 0.5) to (1.5, 1) is (1.5, 0.75).
  body.Blend(0.5f);
  ExpectNear(body.Parts()[0].position, {1.5f, 0.75f}, "head half way to its target");
}

TEST(SnakeMotion, NewPartsStackOnTheTailAndUnfold) {
  SnakeBody body;
  body.Place({0, 0}, 10);
  // Twelve steps are enough to unfold all ten parts, so the tail has a place of its own before new
  // parts are stacked on it. Three words of 6 parts then give 10 + 18 = 28.
  for (int i = 0; i < 12; ++i) body.Step(kRight);
  for (int word = 0; word < 3; ++word) body.AddSegments(6);
  EXPECT_EQ(body.Length(), 28);
  const SnakePoint tail = body.Parts()[9].position;
  for (int k = 10; k < 28; ++k) ExpectNear(body.Parts()[k].position, tail, "stacked on the tail");
  // On the next step part 9 moves on and part 10 takes its old place, which is where it already
  // was. The stack thus opens by one part a step and the snake does not lengthen with a jerk.
  body.Step(kRight);
  ExpectNear(body.Parts()[10].position, tail, "the first new part takes the old tail's place");
  EXPECT_NE(body.Parts()[9].position, tail);
}

TEST(SnakeConfigTest, FieldMeasuresAndRandomSpotsInside) {
  EXPECT_FLOAT_EQ(SnakeConfig::GetWallLeft(), -34.5f);
  EXPECT_FLOAT_EQ(SnakeConfig::GetWallRight(), 34.5f);
  EXPECT_FLOAT_EQ(SnakeConfig::GetWallTop(), 20);
  EXPECT_FLOAT_EQ(SnakeConfig::GetWallBottom(), -20);
  std::mt19937 random(3);
  for (int i = 0; i < 1000; ++i) {
    const SnakePoint p = SnakeConfig::GetRandomPosition(random);
    ASSERT_GE(p.x, -34.5f);
    ASSERT_LE(p.x, 34.5f);
    ASSERT_GE(p.y, -20);
    ASSERT_LE(p.y, 20);
  }
}

TEST(SnakeGemsTest, ByHeartsLeft) {
  // Only three hearts give status 1. Counts outside 1 to 3, here 0 and 5, fall back to the lowest
  // range.
  struct Case {
    int hearts, lo, hi, status;
  } cases[] = {{3, 11, 20, 1}, {2, 6, 10, 0}, {1, 1, 5, 0}, {0, 1, 5, 0}, {5, 1, 5, 0}};
  std::mt19937 random(9);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
      const ScenesScripts::Public::HeartsGems g = ScenesScripts::Public::HeartsGems::ForHeartsLeft(c.hearts, random);
      ASSERT_GE(g.gems, c.lo) << c.hearts;
      ASSERT_LE(g.gems, c.hi) << c.hearts;
      EXPECT_EQ(g.status, c.status) << c.hearts;
      seen.insert(g.gems);
    }
    // For three hearts this expects 20 - 11 + 1 = 10 different values. With 400 draws a missing
    // value is practically ruled out, so a range that is one too narrow shows up here.
    EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1) << "every value of the range occurs";
  }
}

// Builds separate word objects with distinct names, word0 onwards; nothing but the name is set.
Public::PublicWordDataVector Words(int n) {
  Public::PublicWordDataVector words;
  for (int i = 0; i < n; ++i) {
    auto w = std::make_shared<Public::PublicWordData>();
    w->word = "word" + std::to_string(i);
    words.push_back(w);
  }
  return words;
}

TEST(WordSnakeRoundTest, FifteenWordsTenOnTheFieldThenOneMorePerWordEaten) {
  WordSnakeRound round;
  round.Begin(Words(15));
  std::mt19937 random(5);
  EXPECT_EQ(round.GetWordDataList(10).size(), 10u);
  int onField = 10;
  for (int eaten = 0; eaten < 15; ++eaten) {
    const auto target = round.PickTarget(random);
    ASSERT_TRUE(target);
    EXPECT_EQ(round.OnContact(SnakeContact::Food, target), ContactOutcome::Ate);
    --onField;
    // Returns an empty list once no word is waiting, so the size is added rather than a fixed 1.
    // Five words wait at first: the field stays at ten through the fifth word eaten and drops to
    // nine with the sixth.
    onField += static_cast<int>(round.GetWordDataList(1).size());
    EXPECT_EQ(onField, std::min(10, 15 - eaten - 1));
  }
  EXPECT_TRUE(round.IsAllEaten());
  EXPECT_EQ(round.curNum, 15);
  EXPECT_EQ(round.allNum, 15);
  EXPECT_FALSE(round.PickTarget(random));
  EXPECT_EQ(round.bloodNum, 3);
}

TEST(WordSnakeRoundTest, OneCrashCostsOneHeartUntilTheNewSnakeIsArmed) {
  WordSnakeRound round;
  round.Begin(Words(4));
  std::mt19937 random(1);
  const auto onField = round.GetWordDataList(4);
  const auto target = round.PickTarget(random);
  // Taken after PickTarget, so the front of this list is a word other than the target; the crash
  // expected from it below depends on that.
  const auto wrong = round.showSnakeWordDataList.front();
  // A wall and a wrong food in the same physics step, then the target too.
  EXPECT_EQ(round.OnContact(SnakeContact::Wall, nullptr), ContactOutcome::Crashed);
  EXPECT_EQ(round.OnContact(SnakeContact::Food, wrong), ContactOutcome::Ignored);
  EXPECT_EQ(round.OnContact(SnakeContact::Food, target), ContactOutcome::Ignored);
  EXPECT_EQ(round.bloodNum, 2);
  EXPECT_EQ(round.curNum, 0);
  round.Arm();
  // Touching its own body neither costs a heart nor uses up the armed state, as the wrong food
  // right after it still counts without another Arm.
  EXPECT_EQ(round.OnContact(SnakeContact::Other, nullptr), ContactOutcome::Ignored) << "its own body";
  EXPECT_EQ(round.OnContact(SnakeContact::Food, wrong), ContactOutcome::Crashed);
  EXPECT_EQ(round.target(), target) << "a wrong food leaves the target";
  round.Arm();
  // The third counted crash takes the hearts from 1 to 0, and the outcome changes from Crashed to
  // Lost.
  EXPECT_EQ(round.OnContact(SnakeContact::Wall, nullptr), ContactOutcome::Lost);
  EXPECT_EQ(round.bloodNum, 0);
  EXPECT_EQ(round.OnContact(SnakeContact::Wall, nullptr), ContactOutcome::Ignored) << "nothing after the loss";
}

TEST(WordSnakeRoundTest, AWordWithoutRoomIsNeverTheTargetAndWaitsFirstInLine) {
  WordSnakeRound round;
  round.Begin(Words(12));
  std::mt19937 random(2);
  const auto placed = round.GetWordDataList(10);
  const auto crowded = placed[3];
  // Two of the twelve words were waiting already, so this makes three, and nine remain on the
  // field to be picked and eaten.
  round.ReturnUnplaced(crowded);
  for (int i = 0; i < 9; ++i) {
    const auto target = round.PickTarget(random);
    ASSERT_TRUE(target);
    EXPECT_NE(target, crowded);
    round.OnContact(SnakeContact::Food, target);
  }
  EXPECT_FALSE(round.PickTarget(random)) << "nothing placed is left";
  EXPECT_FALSE(round.IsAllEaten()) << "three words still wait: no early win";
  EXPECT_EQ(round.GetWordDataList(1).front(), crowded) << "the crowded word is tried first";
}

}  // namespace
}  // namespace ScenesScripts::WordSnakeScene::Data
