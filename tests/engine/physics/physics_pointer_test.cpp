// Presses in the world reach the collider under the pointer, unless a screen item is
// on top.
#include <SDL.h>

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/raycast.h"
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

struct Tappable : Component, IMouseDownHandler2D {
  int presses = 0;
  void OnMouseDown() override { ++presses; }
};

struct Blocker : Component, IRaycastTarget {
  bool raycastTarget() const override { return true; }
  bool HitTest(Vec2 p) const override { return RectContainsWorldPoint(rectTransform(), p); }
};

class PointerTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Input::Install();
    // 100 screen pixels per world unit, world origin at the screen's centre.
    RenderHooks hooks;
    hooks.screenToWorld = [](Vec2 s) {
      return Vec2((s.x - Screen::width / 2.f) / 100, (s.y - Screen::height / 2.f) / 100);
    };
    SetRenderHooks(hooks);
  }
  void TearDown() override {
    SetRenderHooks({});
    PhysicsTest::TearDown();
  }
  // A press at a world point (window coordinates have their origin top-left).
  static void PressAt(Vec2 world) {
    Vec2 screen{world.x * 100 + Screen::width / 2.f, world.y * 100 + Screen::height / 2.f};
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(screen.x);
      e.button.y = static_cast<int>(Screen::height - screen.y);
      MainLoop::InjectEvent(e);
      MainLoop::RunFrame(1 / 60.f);
    }
  }
};

TEST_F(PointerTest, PressGoesToTheColliderUnderThePointer) {
  Physics2D::SetGravity({0, 0});
  GameObject* left = Ball("left", {-1, 0}, 0.5f);
  GameObject* right = Ball("right", {1, 0}, 0.5f);
  auto* leftTaps = left->AddComponent<Tappable>();
  auto* rightTaps = right->AddComponent<Tappable>();

  PressAt({1.2f, 0.1f});
  EXPECT_EQ(leftTaps->presses, 0);
  EXPECT_EQ(rightTaps->presses, 1);
  PressAt({0, 0});  // between the two
  PressAt({-1, -0.3f});
  EXPECT_EQ(leftTaps->presses, 1);
  EXPECT_EQ(rightTaps->presses, 1);

  right->GetComponent<CircleCollider2D>()->SetRadius(0.1f);  // smaller now
  PressAt({1.2f, 0.1f});
  EXPECT_EQ(rightTaps->presses, 1);
}

TEST_F(PointerTest, ScreenItemOnTopTakesThePress) {
  Physics2D::SetGravity({0, 0});
  auto* taps = Ball("ball", {0, 0}, 0.5f)->AddComponent<Tappable>();
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = GameObject::CreateUI("panel", canvas);
  panel->rectTransform()->Stretch();
  panel->AddComponent<Blocker>();
  MainLoop::RunFrame(1 / 60.f);  // canvases fitted to the screen

  PressAt({0, 0});
  EXPECT_EQ(taps->presses, 0);
  panel->SetActive(false);
  PressAt({0, 0});
  EXPECT_EQ(taps->presses, 1);
}

}  // namespace
}  // namespace physics_test
