// The level strip's and game menu's arithmetic and rules, apart from the service: the
// scroll position, when a locked card can be opened, the two grid layouts of the menu,
// and the strip built ten cards a frame.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/rect_transform.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/layout_group.h"
#include "scenes/main_choice_level/choice_level_controller.h"
#include "scenes/main_choice_level/level_panel_script.h"
#include "scenes/main_choice_level/level_strip_builder.h"
#include "scenes/main_choice_level/lock_animation_script.h"
#include "scenes/main_choice_level/strip_scroll_utils.h"
#include "scenes/select_game/dynamic_grid_layout_controllers.h"
#include "scenes/select_game/game_item_script.h"
#include "scenes/select_game/grid_spacing_utils.h"
#include "scenes/select_game/select_game_scene.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/scene/scene_data.h"

namespace {

using ItemScripts::MainChoiceLevel::LevelPanelScript;
using ScenesScripts::MainChoiceLevelScene::Controllers::ChoiceLevelController;
using ScenesScripts::MainChoiceLevelScene::Utils::StripScrollUtils;
using ScenesScripts::PublicServer::LevelListResponseData;
using ScenesScripts::PublicServer::LevelModel;
using ScenesScripts::PublicServer::LevelModelPtr;
using ScenesScripts::SelectGameScene::Utils::GridSpacingUtils;
using ToolsProject::SceneData;

// In these tests a status of 1 means open and 0 locked. The other fields keep their defaults.
LevelModelPtr Level(int status, int gainGems, int targetGems) {
  auto level = std::make_shared<LevelModel>();
  level->status = status;
  level->gainGems = gainGems;
  level->targetGems = targetGems;
  return level;
}

// The position is (x - viewport / 2) / (content - viewport), held within 0 to 1 when the content
// is wider. The card at 300 gives -0.1 and becomes 0; the one at 2900 gives 1.2 and becomes 1.
// Equal widths would divide by zero, so there is no value at all.
TEST(StripScrollPosition, CentresTheTargetCardWithinTheScrollableWidth) {
  struct Case {
    float content, viewport, x;
    std::optional<float> expected;
  };
  const Case cases[] = {
      {3000, 1000, 1500, 0.5f},       // (1500 - 500) / 2000
      {3000, 1000, 900, 0.2f},        // (900 - 500) / 2000
      {3000, 1000, 300, 0.0f},        // a card near the start stays at the start
      {3000, 1000, 2900, 1.0f},       // the last card cannot scroll past the end
      {1000, 1000, 400, std::nullopt},  // content exactly as wide: left as it is
      {600, 1000, 200, 0.75f},        // narrower content: (200 - 500) / -400
  };
  for (const Case& c : cases) {
    const auto position = StripScrollUtils::ScrollPosition(c.content, c.viewport, c.x);
    // This one is an ASSERT because the next step reads the value, which must be there if one is
    // expected.
    ASSERT_EQ(position.has_value(), c.expected.has_value()) << c.content << " " << c.viewport << " " << c.x;
    if (c.expected) {
      EXPECT_FLOAT_EQ(*position, *c.expected) << c.content << " " << c.viewport << " " << c.x;
    }
  }
}

class LevelCardTest : public ::testing::Test {
 protected:
  // A bare card (no widgets): drawing it still decides its lock.
  LevelPanelScript* Card(const std::vector<LevelModelPtr>& levels, int index) {
    auto* card = engine::GameObject::CreateUI("LevelPanel")->AddComponent<LevelPanelScript>();
    // The card gets the whole list besides its own level, because its lock also depends on the
    // level before it. The index must lie within the list.
    card->SetLevel(levels[index], index, levels);
    return card;
  }
  engine::testing::HeadlessDriver driver;
};

// Three things must hold together: the card is locked, the level before it is open, and that
// level's gems are at least its target. 12 of 10 passes and 5 of 10 fails; in the first
// three-level case the second level has 10 of 10 but is itself locked, so the third stays shut.
TEST_F(LevelCardTest, CanUnlockOnlyALockedCardWhoseOpenPreviousLevelReachedItsTarget) {
  struct Case {
    const char* what;
    std::vector<LevelModelPtr> levels;
    int index;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"first level is never locked", {Level(0, 0, 10)}, 0, false},
      {"second level, first reached its target", {Level(1, 10, 10), Level(0, 0, 10)}, 1, true},
      {"second level, first above its target", {Level(1, 12, 10), Level(0, 0, 10)}, 1, true},
      // The service may report level 1 as locked; it counts as open.
      {"second level, first reported locked", {Level(0, 10, 10), Level(0, 0, 10)}, 1, true},
      {"second level, first short of gems", {Level(1, 5, 10), Level(0, 0, 10)}, 1, false},
      {"third level, second still locked", {Level(1, 10, 10), Level(0, 10, 10), Level(0, 0, 10)}, 2, false},
      {"third level, second open at target", {Level(1, 10, 10), Level(1, 10, 10), Level(0, 0, 10)}, 2, true},
      {"an open card", {Level(1, 10, 10), Level(1, 0, 10)}, 1, false},
  };
  for (const Case& c : cases) {
    LevelPanelScript* card = Card(c.levels, c.index);
    EXPECT_EQ(card->IsCanUnLockLevel(), c.expected) << c.what;
  }
}

TEST_F(LevelCardTest, FirstLevelIsDrawnOpenAndMarkedOpen) {
  // Both levels start as locked, so the difference between the two cards comes from the index
  // alone.
  const std::vector<LevelModelPtr> levels = {Level(0, 0, 10), Level(0, 0, 10)};
  EXPECT_FALSE(Card(levels, 0)->isLock);
  // Drawing the first card writes the open status back into the shared model, so other holders of
  // that level see it too.
  EXPECT_EQ(levels[0]->status, 1);
  EXPECT_TRUE(Card(levels, 1)->isLock);
}

TEST(CardColours, FollowTheIndexInFours) {
  const char* expected[] = {"yellow", "blue", "green", "purple", "yellow", "blue"};
  // Index 4 starts the cycle again with yellow, as 4 % 4 is 0.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(LevelPanelScript::ColorNameForIndex(i), expected[i]) << i;
  // A colour name outside the four falls back to yellow's text colours.
  EXPECT_EQ(LevelPanelScript::GetTextColor("orange"), LevelPanelScript::GetTextColor("yellow"));
  EXPECT_EQ(LevelPanelScript::GetUnitTextColor("orange"), LevelPanelScript::GetUnitTextColor("yellow"));
}

// Four columns have five equal gaps, counting the two outer edges: (1000 - 4 * 200) / 5 = 40, and
// one more unit of width gives 201 / 5 = 40.2.
TEST(GridSpacing, ColumnsSpreadWithEqualGaps) {
  EXPECT_FLOAT_EQ(GridSpacingUtils::HorizontalGap(1000, 200, 4), 40);
  EXPECT_FLOAT_EQ(GridSpacingUtils::HorizontalGap(1001, 200, 4), 40.2f);
}

TEST(GridSpacing, RowsCentredAndMovedUp) {
  // pad = (700 - 600 - 15) / 2 = 42.5, truncated to 42.
  const auto padding = GridSpacingUtils::CentredRows(700, 300, 2, 25);
  // The last argument moves the rows up by taking 25 from the top and adding it to the bottom: 42
  // - 25 = 17 and 42 + 25 = 67. The sum stays at twice the truncated pad.
  EXPECT_EQ(padding.top, 17);
  EXPECT_EQ(padding.bottom, 67);
}

// A grid of four 200 x 300 columns inside a 1001 x 700 parent, the same numbers as in the
// arithmetic tests above. The padding of 5 on all sides is a marker: a side still at 5 after a
// frame was left alone by the controller under test.
class GridControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = engine::GameObject::CreateUI("parentRectTransform");
    parent->rectTransform()->SetSizeDelta({1001, 700});
    grid = engine::GameObject::CreateUI("gridLayoutGroup", parent)->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {200, 300};
    grid->spacing = {0, 15};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->padding = {5, 5, 5, 5};
  }
  engine::testing::HeadlessDriver driver;
  engine::GameObject* parent = nullptr;
  engine::GridLayoutGroup* grid = nullptr;
};

TEST_F(GridControllerTest, HorizontalSpacingFollowsTheParentWidth) {
  auto* columns = parent->AddComponent<ScenesScripts::SelectGameScene::Controllers::DynamicGridLayoutController>();
  // Both references are set before the first Step, so the controller has them when its first frame
  // runs.
  columns->parentRectTransform = parent->rectTransform();
  columns->gridLayoutGroup = grid;
  driver.Step();
  // The gap between columns keeps its fraction, while the side padding made from the same 40.2
  // loses it.
  EXPECT_FLOAT_EQ(grid->spacing.x, 40.2f);
  EXPECT_FLOAT_EQ(grid->padding.left, 40);  // truncated
  EXPECT_FLOAT_EQ(grid->padding.right, 40);
  EXPECT_FLOAT_EQ(grid->padding.top, 5);    // kept
  EXPECT_FLOAT_EQ(grid->spacing.y, 15);

  // A new parent size must be picked up by the next frame without a call to the controller: (1300
  // - 800) / 5 = 100.
  parent->rectTransform()->SetSizeDelta({1300, 700});
  driver.Step();
  EXPECT_FLOAT_EQ(grid->spacing.x, 100);
  EXPECT_FLOAT_EQ(columns->lastParentWidth, 1300);
}

TEST_F(GridControllerTest, RowsPaddingFollowsTheParentHeight) {
  auto* rows = parent->AddComponent<ScenesScripts::SelectGameScene::Controllers::DynamicVerticalGridLayoutController>();
  rows->parentRectTransform = parent->rectTransform();
  rows->gridLayoutGroup = grid;
  driver.Step();
  EXPECT_FLOAT_EQ(grid->padding.top, 17);
  EXPECT_FLOAT_EQ(grid->padding.bottom, 67);
  EXPECT_FLOAT_EQ(grid->padding.left, 5);  // kept

  // (800 - 600 - 15) / 2 is 92.5, cut to 92; moving up by 25 then gives 67 above and 117 below.
  parent->rectTransform()->SetSizeDelta({1001, 800});
  driver.Step();
  EXPECT_FLOAT_EQ(grid->padding.top, 67);  // pad = 92
  EXPECT_FLOAT_EQ(grid->padding.bottom, 117);
}

TEST(StripBuilding, TenCardsAFrameAfterTheFirst) {
  engine::testing::HeadlessDriver driver;
  // SceneData is static and outlives a test, so it is cleared both here and at the end.
  SceneData::Reset();
  auto list = std::make_shared<LevelListResponseData>();
  // Levels 0 to 2 are open and the other 22 locked, which fixes the scroll target and the first
  // locked index checked below.
  for (int i = 0; i < 25; ++i) list->levels.push_back(Level(i < 3 ? 1 : 0, 0, 10));
  SceneData::LevelListResponseData = list;

  // The pool is made before the strip, which takes its cards from it and hands them back on a
  // reload.
  Tools::ObjectPoolManager::Create({});
  ChoiceLevelController* strip = ScenesScripts::MainChoiceLevelScene::CreateChoiceLevelController();
  std::vector<size_t> built;
  for (int frame = 0; frame < 5; ++frame) {
    driver.Step();
    built.push_back(strip->levelPanelScriptList.size());
  }
  // One card in the first frame, then ten, ten and the remaining four; the fifth frame shows that
  // nothing is added once the list is done.
  EXPECT_EQ(built, (std::vector<size_t>{1, 11, 21, 25, 25}));
  EXPECT_FALSE(strip->IsBuilding());
  EXPECT_EQ(strip->levelPanelParent->gameObject()->childCount(), 25);
  // The strip scrolls to the last open level.
  EXPECT_EQ(strip->target.get(), strip->levelPanelScriptList[2]->GetRootRectTransform());
  EXPECT_EQ(strip->GetFirstLockIndex(), 3);

  // A rebuild hands every card back to the pool and draws the new list.
  list->levels.resize(12);
  // SceneData holds this same list object, so shortening it is enough for the reload to see twelve
  // levels. They need three frames: 1, 11, 12.
  strip->ReloadLevelData();
  driver.Step();
  driver.Step();
  driver.Step();
  EXPECT_EQ(strip->levelPanelScriptList.size(), 12u);
  // The child count shows that the old cards have really left the parent and are not just missing
  // from the script list.
  EXPECT_EQ(strip->levelPanelParent->gameObject()->childCount(), 12);
  EXPECT_EQ(strip->currentLevelIndex, -1);
  SceneData::Reset();
}

TEST(LockSwing, SwingsOutThenWideAcrossAndStopsUpright) {
  engine::testing::HeadlessDriver driver;
  auto* lock = engine::GameObject::CreateUI("lockAnimationScript")->AddComponent<ItemScripts::MainChoiceLevel::LockAnimationScript>();
  driver.Step();
  lock->StartSwinging();
  EXPECT_TRUE(lock->isSwinging);
  // Each swing takes swingSpeed (4) seconds: out to 15, then across to -30 and 30.
  const float expected[] = {15, -30, 30};
  // The angle is sampled at the end of each four-second swing. The first goes from upright and
  // covers 15 degrees, the next ones cross from side to side.
  for (float angle : expected) {
    driver.Advance(4.0);
    EXPECT_NEAR(lock->CurrentAngle(), angle, 0.5f);
  }
  // Two of the four seconds into the swing from 30 back to -30, the lock passes through 0. The
  // allowance is wider here because it is moving, not at a turning point.
  driver.Advance(2.0);
  EXPECT_NEAR(lock->CurrentAngle(), 0, 1.0f) << "half way back across";
  lock->StopSwinging();
  EXPECT_FALSE(lock->isSwinging);
  // Stopping must set the angle to exactly 0, so this check has no allowance, unlike those taken
  // during the swing.
  EXPECT_FLOAT_EQ(lock->CurrentAngle(), 0);
  driver.Advance(1.0);
  EXPECT_FLOAT_EQ(lock->CurrentAngle(), 0) << "no swing runs after the stop";
}

class GameMenuTest : public ::testing::Test {
 protected:
  // The two quiz scenes are registered as a bare canvas, which gives a tapped tile somewhere to go
  // without building a real quiz.
  void SetUp() override {
    SceneData::Reset();
    ScenesScripts::SelectGameScene::RegisterSelectGameScene();
    for (const char* scene : {"ChoiceAnswerScene", "WordSpellScene"})
      engine::SceneRegistry::Register(scene, [] { engine::GameObject::CreateUI("Canvas"); });
  }
  // The game list and the time scale are global, so they are put back for whichever test runs
  // next.
  void TearDown() override {
    SceneData::Reset();
    engine::Time::timeScale = 1;
  }
  // Takes pairs of game id and game code. The list is stored before the scene is loaded, because
  // the menu reads it from SceneData, and two frames run before a test looks at the tiles.
  void Open(std::vector<std::pair<const char*, const char*>> games) {
    auto list = std::make_shared<ScenesScripts::PublicServer::GetGamesResponseData>();
    for (const auto& [id, code] : games) {
      auto game = std::make_shared<ScenesScripts::PublicServer::GameModel>();
      game->gameId = id;
      game->gameCode = code;
      game->totalPlayCount = 3;
      list->games.push_back(game);
    }
    SceneData::GetGamesResponseData = list;
    engine::SceneManager::LoadScene("SelectGameScene");
    driver.Step();
    driver.Step();
  }
  bool Shown(const char* tile) const { return driver.FindByName(tile) != nullptr; }
  engine::testing::HeadlessDriver driver;
};

TEST_F(GameMenuTest, ShowsOnlyTheGamesOfTheLevelsList) {
  Open({{"11", "dcll"}, {"14", "pxfb"}});
  EXPECT_TRUE(Shown("wordScanGameItemScript"));
  EXPECT_TRUE(Shown("wordSpellGameItemScript"));
  for (const char* hidden : {"wordMeaningGameItemScript", "choiceMeaningGameItemScript", "wordQuimbleGameItemScript",
                             "wordClisionGameItemScript", "wordFishingGameItemScript", "wordSnakeGameItemScript"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  // The tile must carry the id given in the list, here the one paired with its code.
  EXPECT_EQ(driver.FindByName("wordSpellGameItemScript")->GetComponent<ItemScripts::SelectGame::GameItemScript>()->gameId,
            "14");
}

TEST_F(GameMenuTest, ATileWritesItsGameAndDirectionBeforeOpeningTheQuiz) {
  engine::Time::timeScale = 0;  // as a paused card game leaves it
  Open({{"2", "cyts"}, {"3", "kcxy"}});
  // Opening the menu has to set the clock running again.
  EXPECT_EQ(engine::Time::timeScale, 1);
  struct Case {
    const char* tile;
    const char* gameId;
    bool englishToChinese;
  };
  for (const Case& c : {Case{"wordMeaningGameItemScript", "2", false}, Case{"choiceMeaningGameItemScript", "3", true}}) {
    // The menu is opened afresh for each case, since the tap in the case before has moved on to
    // the quiz scene.
    Open({{"2", "cyts"}, {"3", "kcxy"}});
    // The direction starts at the opposite of what is expected, so a tile that does not write it
    // cannot pass by luck.
    SceneData::IsEnglishToChinese = !c.englishToChinese;
    ASSERT_TRUE(driver.Tap(driver.FindByName(c.tile))) << c.tile;
    // The scene change is checked one frame after the tap, not straight away.
    driver.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "ChoiceAnswerScene") << c.tile;
    EXPECT_EQ(SceneData::GameId, c.gameId) << c.tile;
    EXPECT_EQ(SceneData::IsEnglishToChinese, c.englishToChinese) << c.tile;
  }
}

}  // namespace
