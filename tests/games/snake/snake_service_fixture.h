#pragma once
// The snake game on the first sample level of a real content service, with helpers
// that play it as a child would: arrow keys (or joystick drags) aimed at a food.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/key_code.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/platform.h"
#include "games/snake/snake_blood_controller.h"
#include "games/snake/snake_config.h"
#include "games/snake/snake_create_controller.h"
#include "games/snake/snake_move_controller.h"
#include "games/snake/word_food_item_script.h"
#include "games/snake/word_food_parent_controller.h"
#include "games/snake/word_snake_game_manager.h"
#include "games/snake/word_snake_scene.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "tests/support/level_service_fixture.h"
#include "words/list_utils.h"

namespace snake_test {

using ItemScripts::WordSnake::WordFoodItemScript;
using ScenesScripts::WordSnakeScene::Controllers::SnakeCreateController;
using ScenesScripts::WordSnakeScene::Controllers::SnakeMoveController;
using ScenesScripts::WordSnakeScene::Controllers::WordFoodParentController;
using ScenesScripts::WordSnakeScene::Data::SnakePoint;
using ScenesScripts::WordSnakeScene::Manager::WordSnakeGameManager;

inline constexpr float kFrame = 1.f / 60;

class SnakeServiceTest : public test_support::LevelServiceTest {
 protected:
  void SetUp() override {
    LevelServiceTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ScenesScripts::WordSnakeScene::RegisterWordSnakeScene();
  }
  void TearDown() override {
    engine::Platform::SetRuntimePlatform("");
    LevelServiceTest::TearDown();
  }
  // Opens the game as the menu would, with the instructions already seen.
  void Open(int speedSetting = 2, unsigned seed = 11) {
    Tools::ListUtils::random.seed(seed);
    ChooseGame(ToolsProject::GameCodeEnum::dctcs);
    ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::WordSnakeIsShowInstrumentKey, true);
    ToolsPrefs::PrefsUtils::SetPreference<int>(ToolsPrefs::PrefsKey::WordSnakeSpeedKey, speedSetting);
    LoadScene("WordSnakeScene");
  }

  static const ScenesScripts::WordSnakeScene::Data::WordSnakeRound& Round() {
    return WordSnakeGameManager::Instance->round();
  }
  static int Length() { return static_cast<int>(SnakeCreateController::Instance->snakeSegments.size()); }
  static engine::Transform* HeadTransform() {
    auto parts = SnakeMoveController::Instance->GetSegments();
    return parts.empty() ? nullptr : parts.front();
  }
  static SnakePoint Head() {
    const engine::Vec3 p = HeadTransform()->position();
    return {p.x, p.y};
  }
  static SnakePoint Direction() { return SnakeMoveController::Instance->direction; }
  static std::vector<WordFoodItemScript*> Foods() {
    std::vector<WordFoodItemScript*> foods;
    for (const auto& f : WordFoodParentController::Instance->wordFoodItemScriptList)
      if (f) foods.push_back(f.get());
    return foods;
  }
  static WordFoodItemScript* FoodOf(const ScenesScripts::Public::PublicWordDataPtr& word) {
    for (WordFoodItemScript* f : Foods())
      if (f->wordData == word) return f;
    return nullptr;
  }
  static WordFoodItemScript* TargetFood() { return FoodOf(Round().target()); }
  static SnakePoint Centre(const WordFoodItemScript* food) {
    const engine::Vec3 p = food->transform()->position();
    return {p.x, p.y};
  }
  // Moves a new snake's head before its first step (a fixture spot).
  static void PutHead(SnakePoint at) {
    for (engine::Transform* part : SnakeMoveController::Instance->GetSegments()) part->SetPosition({at.x, at.y, 0});
    SnakeMoveController::Instance->StartMove();
    engine::Physics2D::SyncTransforms();
  }

  // Frames of 1/60 s until `done` holds; false after `seconds` of game time. The clock
  // holds still while pictures download, so the limit is counted in game time.
  bool Frames(const std::function<bool()>& done, double seconds) {
    const double end = engine::Time::time + seconds;
    const auto realLimit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (engine::Time::time < end && std::chrono::steady_clock::now() < realLimit) {
      if (done()) return true;
      driver.Step(kFrame);
    }
    return done();
  }

  static engine::KeyCode KeyFor(SnakePoint d) {
    if (d.x > 0.5f) return engine::KeyCode::RightArrow;
    if (d.x < -0.5f) return engine::KeyCode::LeftArrow;
    return d.y > 0 ? engine::KeyCode::UpArrow : engine::KeyCode::DownArrow;
  }
  static bool SameWay(SnakePoint a, SnakePoint b) { return (a - b).SqrMagnitude() < 1e-3f; }
  // Turns the snake to `want` with arrow keys, by a quarter turn first when `want` is
  // straight back.
  void Turn(SnakePoint want, SnakePoint side) {
    if (SameWay(Direction(), want)) return;
    if (SameWay(Direction(), want * -1)) driver.PressKey(KeyFor(side));
    driver.PressKey(KeyFor(want));
  }

  // A food's box grown by `margin`, touched by the straight run from a to b.
  static bool RunTouches(SnakePoint a, SnakePoint b, const WordFoodItemScript* food, float margin) {
    const engine::Rect box = food->boxCollider2D->bounds();
    const float lx = std::min(a.x, b.x) - margin, hx = std::max(a.x, b.x) + margin;
    const float ly = std::min(a.y, b.y) - margin, hy = std::max(a.y, b.y) + margin;
    return box.xMax() > lx && box.xMin() < hx && box.yMax() > ly && box.yMin() < hy;
  }
  static bool PathClear(SnakePoint from, SnakePoint corner, SnakePoint to, const WordFoodItemScript* goal) {
    for (WordFoodItemScript* f : Foods())
      if (f != goal && (RunTouches(from, corner, f, 0.8f) || RunTouches(corner, to, f, 0.8f))) return false;
    return true;
  }

  // Steers with arrow keys along an L-shaped path that misses the other foods until the
  // head touches `food`, or something else ends the run. False if no such path exists.
  bool SteerInto(const WordFoodItemScript* food, double seconds = 30) {
    const SnakePoint goal = Centre(food);
    const SnakePoint start = Head();
    const bool xFirst = PathClear(start, {goal.x, start.y}, goal, food);
    if (!xFirst && !PathClear(start, {start.x, goal.y}, goal, food)) return false;
    const int blood = Round().bloodNum, eaten = Round().curNum;
    auto ended = [&] { return Round().bloodNum != blood || Round().curNum != eaten; };
    const double end = engine::Time::time + seconds;
    const auto realLimit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ended() && engine::Time::time < end && std::chrono::steady_clock::now() < realLimit) {
      const SnakePoint head = Head(), d = goal - head;
      const bool alignX = std::fabs(d.x) > 0.3f, alignY = std::fabs(d.y) > 0.3f;
      const SnakePoint horizontal{d.x > 0 ? 1.f : -1.f, 0}, vertical{0, d.y > 0 ? 1.f : -1.f};
      const SnakePoint want = xFirst ? (alignX ? horizontal : vertical) : (alignY ? vertical : horizontal);
      Turn(want, want.x != 0 ? vertical : horizontal);
      driver.Step(kFrame);
    }
    return ended();
  }

  // Foods moved to the left end and the head to the right half: room to steer freely.
  static void ClearTheWay() {
    float y = -18;
    for (WordFoodItemScript* f : Foods()) {
      f->transform()->SetPosition({-31, y, 0});
      y += 3.5f;
    }
    PutHead({10, -10});
  }

  // Drives straight into the nearest wall whose way is free of foods.
  bool CrashIntoWall(double seconds = 20) {
    using ScenesScripts::WordSnakeScene::Data::SnakeConfig;
    const SnakePoint head = Head();
    struct Way {
      SnakePoint direction, wallPoint;
    } ways[] = {{{1, 0}, {SnakeConfig::GetWallRight(), head.y}},
                {{-1, 0}, {SnakeConfig::GetWallLeft(), head.y}},
                {{0, 1}, {head.x, SnakeConfig::GetWallTop()}},
                {{0, -1}, {head.x, SnakeConfig::GetWallBottom()}}};
    std::sort(std::begin(ways), std::end(ways), [&](const Way& a, const Way& b) {
      return (a.wallPoint - head).SqrMagnitude() < (b.wallPoint - head).SqrMagnitude();
    });
    const int blood = Round().bloodNum;
    for (const Way& way : ways) {
      bool clear = true;
      for (WordFoodItemScript* f : Foods()) clear = clear && !RunTouches(head, way.wallPoint, f, 0.8f);
      if (!clear || SameWay(Direction(), way.direction * -1)) continue;
      Turn(way.direction, {});
      return Frames([&] { return Round().bloodNum != blood; }, seconds);
    }
    ADD_FAILURE() << "every way to a wall passes a food";
    return false;
  }
};

}  // namespace snake_test
