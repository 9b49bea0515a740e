#pragma once
// The screen shapes scenes are looked at in: phone, wide phone, 16:9 and 4:3.
#include <string>
#include <utility>

#include "engine/core/screen.h"
#include "engine/testing/headless_driver.h"
#include "tests/client/screenshot_folder.h"

namespace client_test {

inline constexpr std::pair<int, int> kReviewShapes[] = {{1266, 585}, {2532, 1170}, {1920, 1080}, {2048, 1536}};

// The moment on screen at every review shape, as "<name>_<W>x<H>.png" in the screenshot
// folder; `layoutSteps` zero-length frames lay each shape out first. The screen's own
// shape is back afterwards.
inline void ShotAtReviewShapes(engine::testing::HeadlessDriver& driver, const std::string& name, int layoutSteps = 1) {
  const int width = engine::Screen::width, height = engine::Screen::height;
  for (auto [w, h] : kReviewShapes) {
    engine::Screen::width = w;
    engine::Screen::height = h;
    for (int k = 0; k < layoutSteps; ++k) driver.Step(0);
    const auto path = ScreenshotFolder() / (name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    ASSERT_TRUE(driver.SaveScreenshot(path.string())) << path;
  }
  engine::Screen::width = width;
  engine::Screen::height = height;
  driver.Step(0);
}

}  // namespace client_test
