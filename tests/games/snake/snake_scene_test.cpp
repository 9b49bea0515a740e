// The snake game against the content service: the start, steering by arrow keys onto
// the target, growth, crashes into walls and wrong foods, the rebuilt snake, the end
// with its commit and dialog, the joystick on phones, and the crowded and empty cases.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "games/snake/snake_trigger_controller.h"
#include "games/snake/title_controller.h"
#include "games/snake/wall_bounds_controller.h"
#include "shell/dialogs/show_fail_dialog_manager.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "shell/motion/collision_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "tests/games/snake/snake_service_fixture.h"

namespace {

using namespace snake_test;
using ScenesScripts::Public::ShowFailDialogManager;
using ScenesScripts::Public::ShowWinDialogManager;
using ScenesScripts::WordSnakeScene::Controllers::SnakeBloodController;
using ScenesScripts::WordSnakeScene::Controllers::TitleController;
using ScenesScripts::WordSnakeScene::Controllers::WallBoundsController;
using ToolsProject::GameCodeEnum;
using ToolsProject::SceneData;

// Reads the text through the controller's Instance, so it can be called only once Open has brought
// the scene up.
std::string Progress() { return TitleController::Instance->progressText->text(); }
std::string Title() { return TitleController::Instance->titleText->text(); }

TEST_F(SnakeServiceTest, StartPlacesTenFoodsApartAStillSnakeAndATargetOnTheField) {
  Open();
  const int words = static_cast<int>(SceneData::LevelData->elements.size());
  // With more than ten words the field must fill up to its full ten, and some words are left
  // waiting.
  ASSERT_GT(words, 10);
  EXPECT_EQ(Round().allNum, words);
  EXPECT_EQ(Progress(), "进度：0/" + std::to_string(words));
  ASSERT_EQ(Foods().size(), 10u);
  ASSERT_TRUE(TargetFood()) << "the target's food lies on the field";
  EXPECT_EQ(Title(), Round().target()->word);
  const auto walls = WallBoundsController::Instance->GetWallCollider2Ds();
  for (WordFoodItemScript* food : Foods()) {
    // The food shows part of speech and meaning while the title shows the word itself; the player
    // has to match the two.
    EXPECT_EQ(food->wordText->text(), food->wordData->part_of_speech + food->wordData->meaning);
    std::vector<engine::Collider2D*> others = walls;
    for (WordFoodItemScript* other : Foods())
      if (other != food) others.push_back(other->boxCollider2D.get());
    // Walls, all the other foods and the snake go into one list, so a single query tells whether
    // this food overlaps anything that was placed.
    const auto snake = SnakeCreateController::Instance->GetSnakeCollider2Ds();
    others.insert(others.end(), snake.begin(), snake.end());
    EXPECT_FALSE(Tools::CollisionUtils::IsCollidingWithAny2D(food->boxCollider2D.get(), others)) << food->wordData->word;
  }
  EXPECT_EQ(Length(), 10);
  EXPECT_EQ(SnakeBloodController::Instance->GetBloodNum(), 3);
  const SnakePoint before = Head();
  driver.Advance(2);
  EXPECT_EQ(Head(), before) << "a new snake waits for the player";
  EXPECT_EQ(SceneData::FromScene, "WordSnakeScene");
}

TEST_F(SnakeServiceTest, KeysSteerOntoThreeTargetsThenAWallCrashCostsOneHeartAndTheSnakeKeepsItsLength) {
  Open();
  const int words = Round().allNum;
  for (int eaten = 1; eaten <= 3; ++eaten) {
    // Looked up anew for each word, because eating removes the food and moves the target on to
    // another one. The word data is kept separately for the checks that follow once the food is
    // gone.
    WordFoodItemScript* target = TargetFood();
    ASSERT_TRUE(target);
    const auto word = target->wordData;
    ASSERT_TRUE(SteerInto(target)) << "word " << eaten;
    // SteerInto succeeding does not tell which contact ended the drive; the count of eaten words
    // does.
    ASSERT_EQ(Round().curNum, eaten) << "a crash instead of the target";
    EXPECT_FALSE(FoodOf(word)) << "the eaten food left the field";
    EXPECT_NE(Round().target(), word);
    EXPECT_EQ(Title(), Round().target()->word);
  }
  EXPECT_EQ(Length(), 28) << "10 + 3 x 6";
  EXPECT_EQ(Progress(), "进度：3/" + std::to_string(words));
  // Ten at the start, one more per word eaten while words were left to place.
  EXPECT_EQ(static_cast<int>(Foods().size()), std::min(10, words - 3));
  ASSERT_EQ(Round().bloodNum, 3);
  const auto target = Round().target();
  ASSERT_TRUE(CrashIntoWall());
  EXPECT_EQ(Round().bloodNum, 2);
  EXPECT_EQ(SnakeBloodController::Instance->GetBloodNum(), 2);
  EXPECT_FALSE(SnakeMoveController::Instance->isCanMove) << "the snake stops for the explosion";
  ASSERT_TRUE(Frames([&] { return driver.Find("explodeImgTransform") != nullptr; }, 1)) << "the explosion shows";
  // The heart is taken at the crash, but the new snake comes only after the explosion, so the test
  // waits for movement to be allowed again before measuring its length.
  ASSERT_TRUE(Frames([] { return SnakeMoveController::Instance->isCanMove; }, 4)) << "a new snake";
  EXPECT_EQ(Length(), 28) << "the rebuilt snake is as long as the lost one";
  EXPECT_EQ(Round().target(), target) << "a wall changes no target";
  EXPECT_EQ(Round().bloodNum, 2) << "one crash, one heart";
  // Movement being allowed does not set the snake going: like the first one, the rebuilt snake
  // stands still until a key is pressed.
  const SnakePoint placed = Head();
  driver.Advance(1);
  EXPECT_EQ(Head(), placed);
}

TEST_F(SnakeServiceTest, WrongFoodsAndWallsTakeTheHeartsThenTheLossIsCommittedAndShown) {
  Open(3);
  // The service keeps totals over all games, so the test compares them with a reading from before
  // the game instead of expecting fixed numbers.
  const auto before = ServiceGame(GameCodeEnum::dctcs);
  ASSERT_TRUE(before);
  const auto target = Round().target();
  // Takes the first wrong food that the head can reach by going sideways to its column and then
  // straight up or down, with nothing else in the way. Another food on that route would cost the
  // heart instead, and the checks on this word would fail.
  WordFoodItemScript* wrong = nullptr;
  for (WordFoodItemScript* f : Foods())
    if (f->wordData != target && !wrong && PathClear(Head(), {Centre(f).x, Head().y}, Centre(f), f)) wrong = f;
  ASSERT_TRUE(wrong);
  // Word and place are noted before the crash, since the food is placed again afterwards and is
  // then found by its word.
  const auto wrongWord = wrong->wordData;
  const SnakePoint wrongAt = Centre(wrong);
  ASSERT_TRUE(SteerInto(wrong));
  EXPECT_EQ(Round().bloodNum, 2);
  EXPECT_EQ(Round().curNum, 0);
  ASSERT_TRUE(Frames([] { return SnakeMoveController::Instance->isCanMove; }, 4));
  WordFoodItemScript* again = FoodOf(wrongWord);
  ASSERT_TRUE(again) << "the wrong food is placed again";
  EXPECT_NE(Centre(again), wrongAt) << "elsewhere";
  EXPECT_EQ(Round().target(), target) << "the target stays";
  EXPECT_EQ(Title(), target->word);
  EXPECT_EQ(Foods().size(), 10u);

  // A rebuilt snake may move before its contacts count again. A wall hit before that would be
  // ignored and the number of hearts would no longer fit the expected course.
  driver.Advance(0.5);  // armed again
  ASSERT_TRUE(CrashIntoWall());
  ASSERT_TRUE(Frames([] { return SnakeMoveController::Instance->isCanMove; }, 4));
  driver.Advance(0.5);
  ASSERT_TRUE(CrashIntoWall());
  EXPECT_EQ(Round().bloodNum, 0);
  ASSERT_TRUE(Until([] { return ShowFailDialogManager::Instance->IsShowing(); })) << LastToast();
  EXPECT_FALSE(SnakeMoveController::Instance->isCanMove);
  const auto* gems = HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent);
  ASSERT_TRUE(gems);
  EXPECT_EQ(gems->attributes.at("GameName"), "WordSnakeScene");
  // A loss still sends the gem event, with the value 0. The service must likewise count one more
  // game played but no win and no gems.
  EXPECT_EQ(gems->value, 0);
  const auto after = ServiceGame(GameCodeEnum::dctcs);
  EXPECT_EQ(after->totalPlayCount, before->totalPlayCount + 1) << "the service recorded the game";
  EXPECT_EQ(after->totalWinCount, before->totalWinCount);
  EXPECT_EQ(after->totalGems, before->totalGems);
}

TEST_F(SnakeServiceTest, AWallAndAFoodInTheSameStepCostOneHeart) {
  Open();
  using ScenesScripts::WordSnakeScene::Data::SnakeConfig;
  // A wrong food reaching into the right wall, the head heading for both at once.
  WordFoodItemScript* wrong = nullptr;
  for (WordFoodItemScript* f : Foods())
    if (f->wordData != Round().target()) wrong = f;
  ASSERT_TRUE(wrong);
  const float half = wrong->boxCollider2D->bounds().width / 2;
  // The wall's middle line lies on GetWallRight, so its inner face is half a thickness further in.
  const float wallFace = SnakeConfig::GetWallRight() - SnakeConfig::WallThickness / 2;
  // A centre half a width beyond the face puts the food's left edge exactly on the face, so a head
  // coming from the left meets food and wall together.
  wrong->transform()->SetPosition({wallFace + half, 0, 0});
  // The other foods move to the far left at their own heights, out of the head's path along y = 0.
  for (WordFoodItemScript* f : Foods())
    if (f != wrong) f->transform()->SetPosition({-25, f->transform()->position().y, 0});
  PutHead({wallFace - 3, 0});
  driver.PressKey(engine::KeyCode::RightArrow);
  ASSERT_TRUE(Frames([] { return Round().bloodNum < 3; }, 5));
  ASSERT_TRUE(Frames([] { return SnakeMoveController::Instance->isCanMove; }, 4));
  EXPECT_EQ(Round().bloodNum, 2);
  EXPECT_EQ(SnakeBloodController::Instance->GetBloodNum(), 2);
  EXPECT_EQ(Length(), 10) << "one snake rebuilt, not two";
  // Another second gives a contact that was only delayed the chance to take a second heart.
  driver.Advance(1);
  EXPECT_EQ(Round().bloodNum, 2);
}

TEST_F(SnakeServiceTest, EveryWordEatenWinsAfterTwoSecondsWithGemsByHeartsAndTheCommit) {
  Open(3, 5);
  const auto before = ServiceGame(GameCodeEnum::dctcs);
  const int gainBefore = SceneData::CurrentLevelModel->gainGems;
  // The target is steered onto again and again with all three hearts kept, because the gem range
  // and the recorded win checked below hold for three hearts only.
  while (!Round().IsAllEaten()) {
    WordFoodItemScript* target = TargetFood();
    ASSERT_TRUE(target) << "eaten " << Round().curNum;
    ASSERT_TRUE(SteerInto(target)) << "eaten " << Round().curNum;
    ASSERT_EQ(Round().bloodNum, 3) << "a crash on the way to " << target->wordData->word;
  }
  EXPECT_EQ(Progress(), "进度：" + std::to_string(Round().allNum) + "/" + std::to_string(Round().allNum));
  EXPECT_TRUE(Foods().empty());
  EXPECT_FALSE(SnakeMoveController::Instance->isCanMove);
  // 1.5 s is still inside the two-second wait after the last word, so the dialog must not be up
  // yet.
  driver.Advance(1.5);
  EXPECT_FALSE(ShowWinDialogManager::Instance->IsShowing()) << "two seconds after the last word";
  ASSERT_TRUE(Until([] { return ShowWinDialogManager::Instance->IsShowing(); })) << LastToast();
  const auto* event = HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent);
  ASSERT_TRUE(event && event->value);
  // The amount is drawn at random, so it is read from the event, checked against the range 11 to
  // 20 for three hearts, and then looked for in the dialog, the level's total and the service's
  // total.
  const int gems = *event->value;
  EXPECT_GE(gems, 11);
  EXPECT_LE(gems, 20);
  EXPECT_EQ(ShowWinDialogManager::Instance->diamondNumText->text().find(std::to_string(gems)) != std::string::npos,
            true);
  EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, gainBefore + gems);
  const auto after = ServiceGame(GameCodeEnum::dctcs);
  EXPECT_EQ(after->totalWinCount, before->totalWinCount + 1) << "three hearts: status 1";
  EXPECT_EQ(after->totalGems, before->totalGems + gems);
}

TEST_F(SnakeServiceTest, OnPhonesAJoystickDragSteersWithinItsTurnLimit) {
  // Set before Open, so that the scene comes up with the joystick that desktops do not get.
  engine::Platform::SetRuntimePlatform("Android");
  Open();
  // Foods in the way could end the run with a crash or a new target while the test is only about
  // direction.
  ClearTheWay();
  engine::GameObject* stick = driver.Find("joystickObject");
  ASSERT_TRUE(stick && engine::testing::HeadlessDriver::IsVisible(stick));
  const float reach = 200;
  // The offsets are relative to the stick, with positive y meaning up, so (0, reach) steers the
  // snake upwards.
  auto drag = [&](float dx, float dy) { driver.Drag(stick, {dx, dy}, 6); };
  drag(0, reach);
  EXPECT_NEAR(Direction().x, 0, 0.01f);
  EXPECT_NEAR(Direction().y, 1, 0.01f);
  const SnakePoint start = Head();
  driver.Advance(1);
  EXPECT_GT(Head().y, start.y + 2) << "the snake goes up";
  drag(reach, 0);  // 90 degrees: taken
  EXPECT_NEAR(Direction().x, 1, 0.01f);
  drag(-reach, 0);  // straight back: ignored
  EXPECT_NEAR(Direction().x, 1, 0.01f);
  // (-0.5, 0.866) is the unit vector at 120 degrees. The snake is heading right at this moment, so
  // the turn is 120 degrees wide and stays under the limit of 135.
  drag(-reach * 0.5f, reach * 0.866f);  // 120 degrees: taken at its angle
  EXPECT_NEAR(Direction().x, -0.5f, 0.05f);
  EXPECT_NEAR(Direction().y, 0.866f, 0.05f);
  // The turn from 120 degrees back to the right is not an exact reversal, so the key is accepted.
  driver.PressKey(engine::KeyCode::RightArrow);  // the keys work on phones too
  EXPECT_NEAR(Direction().x, 1, 1e-3f);
}

TEST_F(SnakeServiceTest, TheHeadCrossingItsOwnBodyCostsNothing) {
  Open();
  ClearTheWay();
  // Ten parts and six more make 16, added directly without eating a word, so target and progress
  // stay as they were.
  SnakeCreateController::Instance->StrengthSnakes();  // 16 parts: long enough to loop onto
  driver.PressKey(engine::KeyCode::RightArrow);
  driver.Advance(1.5);  // the body lies unfolded behind the head
  // Short legs up and left, followed by the turn down, bring the head back over the part of the
  // body that still lies along the first row. A predicate that stays false makes Frames use up its
  // full 0.15 s for each leg.
  for (engine::KeyCode key : {engine::KeyCode::UpArrow, engine::KeyCode::LeftArrow}) {
    driver.PressKey(key);
    Frames([] { return false; }, 0.15);
  }
  driver.PressKey(engine::KeyCode::DownArrow);
  bool crossed = false;
  // The predicate is used to look at the parts frame by frame and returns false on purpose, so the
  // whole 0.8 s is covered and a brief crossing is not missed.
  Frames([&] {
    const auto parts = SnakeMoveController::Instance->GetSegments();
    // The parts right behind the head are close to it at any time, so counting starts at part 3,
    // which trails by 1.5 units along the path. Only a real loop brings such a part within 0.4.
    for (std::size_t k = 3; k < parts.size(); ++k) {
      const engine::Vec3 p = parts[k]->position();
      crossed = crossed || (SnakePoint{p.x, p.y} - Head()).Magnitude() < 0.4f;
    }
    return false;
  }, 0.8);
  EXPECT_TRUE(crossed) << "the head went over its body";
  EXPECT_EQ(Round().bloodNum, 3);
  EXPECT_TRUE(SnakeMoveController::Instance->isCanMove);
}

TEST_F(SnakeServiceTest, DesktopsHaveNoJoystick) {
  Open();
  EXPECT_FALSE(driver.Find("joystickObject"));
  driver.PressKey(engine::KeyCode::UpArrow);
  EXPECT_EQ(Direction(), (SnakePoint{0, 1}));
}

TEST_F(SnakeServiceTest, ACrowdedFieldNeverLosesTheHeadAndRefusesFoodsWithoutRoom) {
  Open();
  using ScenesScripts::WordSnakeScene::Data::SnakeConfig;
  // Cover the whole field with foods, leaving one hole.
  auto* pool = Tools::ObjectPoolManager::Instance;
  auto* foods = WordFoodParentController::Instance;
  const SnakePoint hole{10, 5};
  // A clone, so that clearing the picture address does not alter the word that is the round's
  // target.
  auto filler = Round().target()->Clone();
  filler->imageUrl.clear();  // no picture downloads for the filling
  // Rows 2 apart and columns 3 apart give 21 x 24 = 504 places. The + 1 on the upper bounds keeps
  // the last row and column in the loop.
  for (float y = SnakeConfig::GetWallBottom(); y <= SnakeConfig::GetWallTop() + 1; y += 2) {
    for (float x = SnakeConfig::GetWallLeft(); x <= SnakeConfig::GetWallRight() + 1; x += 3) {
      // Leaves out the columns at 7.5, 10.5 and 13.5 in the rows at 4 and 6: six places around the
      // hole.
      if (std::fabs(x - hole.x) < 4 && std::fabs(y - hole.y) < 3) continue;
      engine::GameObject* obj = pool->GetPooledObject(Tools::ObjectPoolTag::WordFoodPrefab);
      auto* food = obj->GetComponent<WordFoodItemScript>();
      obj->transform()->SetParent(foods->wordFoodParentTransform.get(), false);
      food->SetWord(filler);
      obj->transform()->SetPosition({x, y, 0});
      foods->wordFoodItemScriptList.emplace_back(food);
    }
  }
  // The foods were moved through their transforms with no physics step in between. Without this
  // call overlap queries could still see the colliders at their old places.
  engine::Physics2D::SyncTransforms();
  // The hole is too small for a food but large enough for the head, so the same field must refuse
  // the one and accept the other.
  EXPECT_FALSE(foods->SpawnWordFood(filler)) << "no room for another food";
  SnakeCreateController::Instance->CreateSnakes();
  ASSERT_EQ(Length(), 10);
  EXPECT_LT((Head() - SnakePoint{hole.x, hole.y}).Magnitude(), 4.f) << "the one free spot is found";
  // No free spot at all: the head still stands, the game goes on.
  engine::GameObject* plug = pool->GetPooledObject(Tools::ObjectPoolTag::WordFoodPrefab);
  plug->transform()->SetParent(foods->wordFoodParentTransform.get(), false);
  plug->GetComponent<WordFoodItemScript>()->SetWord(filler);
  plug->transform()->SetPosition({hole.x, hole.y, 0});
  // Enlarged 2.5 times, a single food closes the hole that six were left out of.
  plug->transform()->SetLocalScale({2.5f, 2.5f, 1});
  foods->wordFoodItemScriptList.emplace_back(plug->GetComponent<WordFoodItemScript>());
  SnakeCreateController::Instance->CreateSnakes();
  EXPECT_EQ(Length(), 10);
  ASSERT_TRUE(HeadTransform());
  // Nothing is checked after this: the snake only has to get through half a second of movement on
  // a field where it overlaps foods from the start.
  SnakeMoveController::Instance->StartMove();
  driver.Advance(0.5);
}

TEST_F(SnakeServiceTest, ALevelWithoutWordsGoesBackToTheMenuUnplayed) {
  // Emptied before Open, because the scene reads the level's words when it starts.
  SceneData::LevelData->elements.clear();
  Open();
  driver.Step();
  EXPECT_EQ(LastToast(), "本关还没有单词");
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "SelectGameScene");
  // Three seconds is longer than the two-second wait before a win, so a win wrongly started by
  // zero of zero words would have sent its event by now.
  driver.Advance(3);
  EXPECT_FALSE(HeldEvent(ToolAnalytics::AnalyticsEvent::GetGemsEvent)) << "no result for an empty level";
}

}  // namespace
