// The joystick driven through the real input path: SDL events in, axes out.
#include "engine/ui/joystick.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr Vec2 kCentre{300, 200};  // screen pixels, origin bottom-left
// Half the side of the joystick area, and the distance that counts as full deflection: 50 pixels
// from the centre read as 0.5.
constexpr float kRadius = 100;

// Sets up one joystick with a handle on a canvas and turns test calls into SDL events. The helpers
// run a frame after each event, so an expectation can follow directly.
class JoystickTest : public testing::Test {
 protected:
  void SetUp() override {
    // Starts from an empty main loop, and input is installed after the reset so that the reset
    // does not undo it.
    MainLoop::Reset();
    Input::Install();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* area = GameObject::CreateUI("joystickObject", canvas);
    RectTransform* rt = area->rectTransform();
    // Anchoring to the bottom-left corner makes the anchored position equal to screen pixels, so
    // the area spans x 200 to 400 and y 100 to 300.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition(kCentre);
    rt->SetSizeDelta({2 * kRadius, 2 * kRadius});
    GameObject* knob = GameObject::CreateUI("handle", area);
    knob->rectTransform()->SetSizeDelta({60, 60});
    stick = area->AddComponent<Joystick>();
    stick->handle = knob->rectTransform();
    handle = knob->rectTransform();
    Frame();
  }
  void TearDown() override { MainLoop::Reset(); }

  static void Frame() { MainLoop::RunFrame(1 / 60.f); }
  static void Mouse(Uint32 type, Vec2 screen) {
    SDL_Event e{};
    e.type = type;
    // SDL counts y from the top and the tests from the bottom, so y is flipped here. The cast
    // drops fractions, one reason why the checks allow a tolerance.
    int x = static_cast<int>(screen.x), y = static_cast<int>(Screen::height - screen.y);
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    MainLoop::InjectEvent(e);
    Frame();
  }
  static void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    MainLoop::InjectEvent(e);
    Frame();
  }
  void ExpectAxes(float h, float v, const char* what) {
    EXPECT_NEAR(stick->Horizontal(), h, 0.02f) << what;
    EXPECT_NEAR(stick->Vertical(), v, 0.02f) << what;
  }

  Joystick* stick = nullptr;
  RectTransform* handle = nullptr;
};

TEST_F(JoystickTest, DragGivesAxesAndTheHandleFollowsWithinTheRadius) {
  ExpectAxes(0, 0, "at rest");
  Mouse(SDL_MOUSEBUTTONDOWN, kCentre + Vec2(50, 0));
  EXPECT_TRUE(stick->isHeld());
  ExpectAxes(0.5f, 0, "pressed half way right");
  EXPECT_NEAR(handle->anchoredPosition().x, 50, 1.5f);

  // The axes follow the pointer's offset from the centre, not from where the press began. Coming
  // from (50, 0), this gives (0, -0.8) and not (-0.5, -0.8).
  Mouse(SDL_MOUSEMOTION, kCentre + Vec2(0, -80));
  ExpectAxes(0, -0.8f, "dragged down");

  // The offset is about 424 pixels long. It is cut back to the radius with its direction kept, so
  // each axis reads 1 / sqrt(2), about 0.7071.
  Mouse(SDL_MOUSEMOTION, kCentre + Vec2(-300, 300));  // far outside: full deflection
  ExpectAxes(-0.7071f, 0.7071f, "beyond the rim");
  EXPECT_NEAR(handle->anchoredPosition().magnitude(), kRadius, 1.5f);

  Mouse(SDL_MOUSEBUTTONUP, kCentre + Vec2(-300, 300));
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(stick->Direction(), Vec2(0, 0));
  EXPECT_EQ(handle->anchoredPosition(), Vec2(0, 0));
}

TEST_F(JoystickTest, PressOutsideItsAreaDoesNothing) {
  // 120 pixels right of the centre is 20 past the edge. Moving onto the stick with the button
  // already down must not grab it.
  Mouse(SDL_MOUSEBUTTONDOWN, kCentre + Vec2(kRadius + 20, 0));
  Mouse(SDL_MOUSEMOTION, kCentre);
  EXPECT_FALSE(stick->isHeld());
  ExpectAxes(0, 0, "never pressed");
  Mouse(SDL_MOUSEBUTTONUP, kCentre);
}

TEST_F(JoystickTest, KeyboardDrivesTheSameAxesWhileNotHeld) {
  struct Case {
    std::vector<SDL_Keycode> keys;
    float h, v;
  };
  const std::vector<Case> cases = {
      {{SDLK_RIGHT}, 1, 0}, {{SDLK_a}, -1, 0}, {{SDLK_UP}, 0, 1}, {{SDLK_s}, 0, -1},
      {{SDLK_w, SDLK_d}, 0.7071f, 0.7071f}, {{SDLK_LEFT, SDLK_RIGHT}, 0, 0},
  };
  for (const Case& c : cases) {
    // Keys of a case go down one after another and are all held when the axes are read. Up and
    // right together are scaled to length 1, and left and right cancel out.
    for (SDL_Keycode k : c.keys) Key(SDL_KEYDOWN, k);
    ExpectAxes(c.h, c.v, SDL_GetKeyName(c.keys.front()));
    // The handle shows keyboard input too: a diagonal of 0.7071 puts it about 70.7 pixels to the
    // side.
    EXPECT_NEAR(handle->anchoredPosition().x, c.h * kRadius, 1.5f);
    for (SDL_Keycode k : c.keys) Key(SDL_KEYUP, k);
    ExpectAxes(0, 0, "keys released");
  }

  // A finger on the stick wins over held keys.
  Key(SDL_KEYDOWN, SDLK_RIGHT);
  Mouse(SDL_MOUSEBUTTONDOWN, kCentre + Vec2(0, 40));
  // The right key is still down here. A horizontal value of 0 shows that the stick replaces the
  // keys and is not added to them.
  ExpectAxes(0, 0.4f, "held stick");
  Mouse(SDL_MOUSEBUTTONUP, kCentre + Vec2(0, 40));
  ExpectAxes(1, 0, "back to the keys");
  stick->keyboardFallback = false;
  // No frame runs after the switch, so the flag has to take effect on the read itself, with the
  // right key still held.
  ExpectAxes(0, 0, "fallback off");
}

TEST_F(JoystickTest, DeadZoneAndDisableReadAsZero) {
  stick->deadZone = 0.2f;
  // The offset (10, 10) is about 14.1 pixels long, a deflection of 0.141, which is below the dead
  // zone of 0.2.
  Mouse(SDL_MOUSEBUTTONDOWN, kCentre + Vec2(10, 10));
  ExpectAxes(0, 0, "inside the dead zone");
  Mouse(SDL_MOUSEMOTION, kCentre + Vec2(60, 0));
  // Past the dead zone the plain deflection is reported. Rescaling the remaining range would give
  // (0.6 - 0.2) / 0.8 = 0.5 instead.
  ExpectAxes(0.6f, 0, "past it");
  // Disabled while the button is still down: the hold and the direction have to be dropped at
  // once, with no release event and no frame.
  stick->gameObject()->SetActive(false);
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(stick->Direction(), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
