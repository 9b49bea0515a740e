// The sentence ball game's rules without its scene: fifteen words from any list, batches
// of five, the rotation clamp and the ball sizes.
#include <map>

#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "games/sentence_ball/word_ball_load_data_manager.h"
#include "tests/games/sentence_ball/sentence_ball_fixture.h"

namespace sentence_ball_test {
namespace {

using ScenesScripts::Public::PublicWordData;
using ScenesScripts::Public::PublicWordDataPtr;
using ScenesScripts::Public::PublicWordDataVector;
using ScenesScripts::SentenceBallScene::Manager::WordBallLoadDataManager;

// These tests call the game's rules directly, without loading its scene. Numbered words feed the
// picker, its result goes into a game manager that hands it out in batches, and a single ball is
// spun and resized to check its limits.
PublicWordDataVector Words(int n) {
  PublicWordDataVector words;
  for (int i = 0; i < n; ++i) {
    auto word = std::make_shared<PublicWordData>();
    word->word = "word" + std::to_string(i);
    words.push_back(word);
  }
  return words;
}

TEST(SentenceBallRules, FifteenWordsFromAnyListInBatchesOfFive) {
  struct Case {
    int listSize;
    int minRepeats, maxRepeats;  // how often each word of the list is picked
  };
  // A short list is repeated evenly before any word gets an extra turn. Four words give 4 x 3 = 12
  // picks and 3 more to reach 15, so each appears three or four times. Thirty words are more than
  // needed, so each appears once or not at all.
  for (const Case c : {Case{4, 3, 4}, Case{15, 1, 1}, Case{30, 0, 1}, Case{1, 15, 15}}) {
    SCOPED_TRACE(c.listSize);
    const PublicWordDataVector list = Words(c.listSize);
    const PublicWordDataVector picked = WordBallLoadDataManager::PickGameWords(list);
    ASSERT_EQ(picked.size(), 15u);
    // Counting by address means that a repeated word must be the same object as in the list. A
    // word that was never picked reads as 0.
    std::map<const PublicWordData*, int> counts;
    for (const auto& word : picked) ++counts[word.get()];
    int topped = 0;
    for (const auto& word : list) {
      EXPECT_GE(counts[word.get()], c.minRepeats);
      EXPECT_LE(counts[word.get()], c.maxRepeats);
      topped += counts[word.get()] > c.minRepeats;
    }
    if (c.listSize == 4) {
      EXPECT_EQ(topped, 3) << "three of the four words once more";
    }

    // Each case gets its own driver and manager, so the batches start again from the first word.
    engine::testing::HeadlessDriver driver;
    auto* game = engine::GameObject::Create("game")->AddComponent<WordBallGameManager>();
    game->allWordDataList = picked;
    std::vector<std::size_t> batches;
    // The fourth call returns an empty batch, which ends the loop after 15 / 5 = 3 full ones.
    for (auto batch = game->GetNewWordDataList(5); !batch.empty(); batch = game->GetNewWordDataList(5))
      batches.push_back(batch.size());
    EXPECT_EQ(batches, (std::vector<std::size_t>{5, 5, 5}));
  }
  EXPECT_TRUE(WordBallLoadDataManager::PickGameWords({}).empty()) << "an empty list gives an empty first batch";
}

TEST(SentenceBallRules, BallTiltIsClampedEachStepOnBothSides) {
  engine::testing::HeadlessDriver driver;
  // Without gravity, the spin set below is what turns the ball.
  engine::Physics2D::SetGravity({0, 0});
  engine::GameObject* obj = ScenesScripts::SentenceBallScene::CreateWordBallPrefab();
  auto* ball = obj->GetComponent<WordBallScript>();
  ball->SetWord("cat");
  driver.Step();
  for (float spin : {720.f, -720.f}) {
    SCOPED_TRACE(spin);
    // The ball goes back to upright, so the second spin doesn't start from the limit the first one
    // reached.
    ball->wordBallRigidbody2D->SetRotation(0);
    for (int step = 0; step < 50; ++step) {
      // The spin is set again before each step, so the clamp has to hold every time. At 720 a
      // second a 0.02 s step turns the ball by 14.4, which fits within the 15 allowed beyond the
      // limit.
      ball->wordBallRigidbody2D->SetAngularVelocity(spin);
      driver.Step(0.02f);
      const float tilt = ball->wordBallRigidbody2D->rotation();
      ASSERT_GE(tilt, WordBallScript::MinRotation - 15) << step;
      ASSERT_LE(tilt, WordBallScript::MaxRotation + 15) << step;
    }
    driver.Step(0.02f);
    // The absolute value lets one check serve both directions, and a resting tilt from 15 to 45
    // passes.
    EXPECT_NEAR(std::fabs(ball->wordBallRigidbody2D->rotation()), 30, 15) << "it rests at the limit";
  }
  // Sizing: at least 1.2 units, the ring 0.3 wider, the collider the disc's radius.
  ball->SetWord("a");
  // A single letter falls back to the smallest size, and the longer word below has to grow past
  // it.
  EXPECT_FLOAT_EQ(ball->diameter, 1.2f);
  ball->SetWord("classroom");
  EXPECT_GT(ball->diameter, 1.2f);
  EXPECT_FLOAT_EQ(ball->bgDiameter, ball->diameter + 0.3f);
  EXPECT_FLOAT_EQ(ball->radius(), ball->diameter / 2);
}

}  // namespace
}  // namespace sentence_ball_test
