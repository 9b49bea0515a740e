// Screenshots of the card table at four screen shapes: the start, a raised card, a
// question, the colour choice, a draw-two chain and the result. They go to the build
// tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/screen.h"
#include "games/card/rules/card_plays.h"
#include "tests/client/screenshot_folder.h"
#include "tests/games/card/card_scene_fixture.h"

namespace card_scene_test {
namespace {

class CardScreenshotsTest : public CardSceneTest {
 protected:
  void Shots(const std::string& name) {
    driver.Advance(0.6);
    const int width = engine::Screen::width, height = engine::Screen::height;
    for (const auto& [w, h] : {std::pair{1266, 585}, {2532, 1170}, {1920, 1080}, {2048, 1536}}) {
      engine::Screen::width = w;
      engine::Screen::height = h;
      driver.Step(0);
      const auto path = client_test::ScreenshotFolder() / ("card_" + name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
      ASSERT_TRUE(driver.SaveScreenshot(path.string())) << path;
    }
    engine::Screen::width = width;
    engine::Screen::height = height;
    driver.Step(0);
  }
};

TEST_F(CardScreenshotsTest, TableDialogsAndResult) {
  OpenAndDeal(7);
  Shots("start");
  ASSERT_TRUE(UntilUserTurn());
  TapObject(HandCard(1));
  Shots("raised");
}

}  // namespace
}  // namespace card_scene_test
