// The instructions panel and its pager: shown from a game's Start, closed by the start
// button or a tap on the pages (callback after hiding), text replacement, swipes one
// page at a time with clamping and dots, no tap while gliding, the one-page pager.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "shell/panels/instrument_panel_builder.h"
#include "shell/panels/public_instrument_controller.h"
#include "shell/panels/public_instrument_scroll_rect_controller.h"
#include "tests/client/screenshot_folder.h"
#include "tests/shell/dialog_test_scene.h"

namespace {

using engine::testing::HeadlessDriver;
using ScenesScripts::Public::InstrumentPanelOptions;
using ScenesScripts::Public::PublicInstrumentController;
using ScenesScripts::Public::PublicInstrumentScrollRectController;

// Checks the instructions panel and its pager inside a loaded scene. Load stores the page options,
// loads the scene and steps it until a small game component has shown the panel from its Start.
// Tests then swipe or tap by object name and read the pager's index, scroll position and dots. The
// game's callback reports back through the two globals here, because it captures nothing; Load
// resets them before each scene.
int gameStarts = 0;
// Written inside the callback, so it records whether the panel was already hidden at that moment;
// a check after the tap could not tell the order.
bool panelHiddenWhenStarted = false;

// A game that shows its instructions from its own Start, as on a first entry.
class FirstEntryGame : public engine::Component {
 public:
  void Start() override {
    PublicInstrumentController::Instance->ShowDialog(
        [] {
          panelHiddenWhenStarted = !PublicInstrumentController::Instance->IsShowing();
          ++gameStarts;
        },
        "");
  }
};

InstrumentPanelOptions ThreePages() {
  InstrumentPanelOptions options;
  options.title = "单词贪吃蛇";
  options.pages = {
      {"用方向键或摇杆控制小蛇，\n去吃掉和题目意思相同的单词。", "Images/Dialogs/star", {}},
      {"吃对了小蛇会变长，还能得到宝石！", "Images/Dialogs/gem", {}},
      {"撞到墙壁或者自己，游戏就结束啦。", "", {}},
  };
  return options;
}

// The scene builder takes no arguments, so Load leaves the options here for it to pick up.
InstrumentPanelOptions sceneOptions;

void BuildPanelScene() {
  dialog_test::BuildBackdropScene();
  ScenesScripts::Public::CreateInstrumentPanel(sceneOptions);
  engine::GameObject::Create("FirstEntryGame")->AddComponent<FirstEntryGame>();
}

class InstrumentPanelTest : public ::testing::Test {
 protected:
  // Options and counters are set before the load, because building the scene and running its first
  // frames use them. The two pointers belong to the loaded scene and are fetched anew each time. A
  // failed ASSERT in here leaves only Load, not the test that called it.
  void Load(InstrumentPanelOptions options) {
    sceneOptions = std::move(options);
    gameStarts = 0;
    panelHiddenWhenStarted = false;
    engine::SceneRegistry::Register("PanelScene", BuildPanelScene);
    engine::SceneManager::LoadScene("PanelScene");
    driver.Step();
    driver.Step();
    panel = PublicInstrumentController::Instance;
    pager = PublicInstrumentScrollRectController::Instance;
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(pager, nullptr);
  }
  // Runs from 0 on the first page to 1 on the last, so three pages rest at 0, 0.5 and 1.
  float Position() const { return pager->scrollRect->horizontalNormalizedPosition(); }
  // Drags by dx and waits up to 3 seconds for the glide to end, so callers see a settled page. A
  // negative dx pulls the pages left, towards the next one.
  void Swipe(float dx) {
    driver.Drag(driver.Find("clickButton"), {dx, 0});
    ASSERT_TRUE(driver.RunUntil([&] { return !pager->isLerping; }, 3));
  }
  bool DotShowsActive(int i) const { return pager->dots[i]->sprite() == pager->dotActiveSprite; }

  HeadlessDriver driver;
  PublicInstrumentController* panel = nullptr;
  PublicInstrumentScrollRectController* pager = nullptr;
};

TEST_F(InstrumentPanelTest, ShownFromTheGamesStartAndClosedByTheStartButton) {
  Load(ThreePages());
  EXPECT_TRUE(panel->IsShowing()) << "the panel's own set-up never hides it after a game showed it";
  EXPECT_EQ(panel->instrumentText->text(), "用方向键或摇杆控制小蛇，\n去吃掉和题目意思相同的单词。")
      << "a blank text keeps the page drawn in the scene";
  dialog_test::sceneTaps = 0;
  driver.Tap(engine::Vec2{10, 10});
  EXPECT_EQ(dialog_test::sceneTaps, 0);

  ASSERT_TRUE(driver.Tap(driver.Find("startGameButton")));
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_EQ(gameStarts, 1);
  EXPECT_TRUE(panelHiddenWhenStarted) << "the callback runs after the panel is hidden";

  // The help button: no callback, a text of its own.
  panel->ShowDialog(nullptr, "新的玩法说明");
  driver.Step();
  EXPECT_EQ(panel->instrumentText->text(), "新的玩法说明");
  // Whitespace alone counts as blank, and a blank text keeps whatever the previous call set.
  panel->ShowDialog(nullptr, "  \n");
  EXPECT_EQ(panel->instrumentText->text(), "新的玩法说明");
  ASSERT_TRUE(driver.Tap(driver.Find("startGameButton")));
  EXPECT_FALSE(panel->IsShowing());
  // Still 1: the game's callback does not run again for a showing that passed none.
  EXPECT_EQ(gameStarts, 1);
}

TEST_F(InstrumentPanelTest, SwipesTurnOnePageAtATimeWithinTheEnds) {
  Load(ThreePages());
  EXPECT_EQ(pager->currentPageIndex, 0);
  EXPECT_FLOAT_EQ(Position(), 0);
  EXPECT_TRUE(DotShowsActive(0));
  EXPECT_FALSE(DotShowsActive(1));

  Swipe(200);  // pulled right on the first page
  EXPECT_EQ(pager->currentPageIndex, 0);
  EXPECT_FLOAT_EQ(Position(), 0);

  Swipe(-200);
  EXPECT_EQ(pager->currentPageIndex, 1);
  EXPECT_FLOAT_EQ(Position(), 0.5f);
  EXPECT_FALSE(DotShowsActive(0));
  EXPECT_TRUE(DotShowsActive(1));

  Swipe(-600);  // a long swipe still turns one page
  Swipe(-200);
  EXPECT_EQ(pager->currentPageIndex, 2);
  EXPECT_FLOAT_EQ(Position(), 1);
  EXPECT_TRUE(DotShowsActive(2));
  Swipe(150);
  EXPECT_EQ(pager->currentPageIndex, 1);

  // Shown again: back on the first page at once.
  ASSERT_TRUE(driver.Tap(driver.Find("startGameButton")));
  panel->ShowDialog(nullptr, "");
  // Checked without a step in between, so the reset has to happen inside ShowDialog and not
  // through a glide.
  EXPECT_EQ(pager->currentPageIndex, 0);
  EXPECT_FLOAT_EQ(Position(), 0);
  EXPECT_TRUE(DotShowsActive(0));
}

TEST_F(InstrumentPanelTest, TapOnThePagesClosesThePanelButNotWhileGliding) {
  Load(ThreePages());
  // A bare Drag, because Swipe would wait until the glide was over.
  driver.Drag(driver.Find("clickButton"), {-200, 0});
  ASSERT_TRUE(pager->isLerping);
  EXPECT_FALSE(pager->clickButton->interactable());
  driver.Tap(driver.Find("clickButton"));
  EXPECT_TRUE(panel->IsShowing()) << "a tap during the glide does nothing";
  EXPECT_EQ(gameStarts, 0);

  ASSERT_TRUE(driver.RunUntil([&] { return !pager->isLerping; }, 3));
  EXPECT_TRUE(pager->clickButton->interactable());
  ASSERT_TRUE(driver.Tap(driver.Find("clickButton")));
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_EQ(gameStarts, 1);
  EXPECT_TRUE(panelHiddenWhenStarted);
}

TEST_F(InstrumentPanelTest, OnePagePagerStaysAtTheStartAndHidesItsDot) {
  InstrumentPanelOptions options;
  options.pages = {{"只有一页说明。", "", {}}};
  options.withStartGameButton = false;
  Load(options);
  EXPECT_EQ(panel->startGameButton.get(), nullptr);
  ASSERT_EQ(pager->dots.size(), 1u);
  EXPECT_FALSE(pager->dots[0]->gameObject()->activeSelf());
  // The positions of three pages fit index / (count - 1). For a single page that would be 0 / 0,
  // so this case needs a plain 0.
  EXPECT_FLOAT_EQ(pager->PagePosition(0), 0);
  Swipe(-300);
  Swipe(300);
  EXPECT_EQ(pager->currentPageIndex, 0);
  EXPECT_FLOAT_EQ(Position(), 0);
  EXPECT_FALSE(std::isnan(Position()));
  // With no start button, a tap on the pages has to both close the panel and start the game.
  ASSERT_TRUE(driver.Tap(driver.Find("clickButton")));
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_EQ(gameStarts, 1);
}

TEST_F(InstrumentPanelTest, Screenshot) {
  Load(ThreePages());
  driver.Step();
  const std::filesystem::path folder = client_test::ScreenshotFolder();
  EXPECT_TRUE(driver.SaveScreenshot((folder / "instructions_panel.png").string()));
}

}  // namespace
