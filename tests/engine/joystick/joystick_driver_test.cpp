// The joystick as a game reads it: once per frame in Update, while the headless driver
// drags across it or presses keys.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/joystick.h"

namespace engine {
namespace {

struct Steering : Component {
  Ref<Joystick> joystick;
  std::vector<Vec2> seen;
  void Update() override { seen.push_back(joystick->Direction()); }
};

TEST(JoystickDriverTest, GameSeesTheDragFrameByFrameAndZeroAfterRelease) {
  testing::HeadlessDriver driver;
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* area = GameObject::CreateUI("joystickObject", canvas);
  area->rectTransform()->SetSizeDelta({200, 200});
  auto* stick = area->AddComponent<Joystick>();
  auto* steering = GameObject::Create("snake")->AddComponent<Steering>();
  steering->joystick = stick;
  driver.Step();

  steering->seen.clear();
  driver.Drag(area, {0, 150}, 10);  // straight up, past the rim
  ASSERT_GE(steering->seen.size(), 10u);
  float maxUp = 0;
  for (Vec2 v : steering->seen) {
    EXPECT_LE(v.magnitude(), 1.0001f);
    EXPECT_NEAR(v.x, 0, 0.02f);
    maxUp = std::max(maxUp, v.y);
  }
  EXPECT_NEAR(maxUp, 1, 0.01f);
  EXPECT_EQ(steering->seen.back(), Vec2(0, 0)) << "released on the last frame";

  steering->seen.clear();
  driver.PressKey(KeyCode::LeftArrow);
  ASSERT_FALSE(steering->seen.empty());
  EXPECT_EQ(steering->seen.front(), Vec2(-1, 0));
  EXPECT_EQ(steering->seen.back(), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
