/*
 * Gives UI tests a running engine and plays the part of the user's mouse and keyboard. SetUp
 * prepares the engine and one canvas, and tests hang their items on that canvas. The pointer, text
 * and key helpers build SDL events, hand them to MainLoop and run a frame after each one, so a
 * test can check the outcome as soon as the helper returns.
 */
#pragma once
// A clean engine with input and a headless surface renderer; one screen canvas at scale 1
// (1266 × 585 pixels, origin bottom-left) to build widgets on.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/render_system.h"

namespace engine::test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    MainLoop::Reset();
    Screen::width = 1266;
    Screen::height = 585;
    Input::Install();
    // A failure here leaves SetUp at once with canvas still null; gtest then skips the test body
    // but still calls TearDown.
    ASSERT_TRUE(RenderSystem::Install());
    canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    Frame();
  }
  void TearDown() override {
    MainLoop::Reset();
    RenderSystem::Shutdown();
  }

  void Frame(float dt = 1.f / 60) { MainLoop::RunFrame(dt); }
  void Frames(int n, float dt = 1.f / 60) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }

  // A screen item with size and position (pixels from the canvas centre).
  GameObject* Item(const char* name, GameObject* parent, Vec2 size, Vec2 position = {}) {
    // A null parent means the fixture's canvas.
    GameObject* o = GameObject::CreateUI(name, parent ? parent : canvas);
    o->rectTransform()->SetSizeDelta(size);
    o->rectTransform()->SetAnchoredPosition(position);
    return o;
  }

  // Pointer events at screen pixels (origin bottom-left), through the real input path.
  void Mouse(Uint32 type, Vec2 p) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(p.x);
      // SDL counts y down from the top edge, so it is flipped here: y 100 becomes 485.
      e.motion.y = static_cast<int>(Screen::height - p.y);
      // Motion is sent with the left button held, so it stands for dragging, not hovering.
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = static_cast<int>(p.x);
      e.button.y = static_cast<int>(Screen::height - p.y);
    }
    MainLoop::InjectEvent(e);
    Frame();
  }
  void Tap(Vec2 p) {
    Mouse(SDL_MOUSEBUTTONDOWN, p);
    Mouse(SDL_MOUSEBUTTONUP, p);
  }
  void Drag(Vec2 from, Vec2 to, int steps = 8) {
    Mouse(SDL_MOUSEBUTTONDOWN, from);
    // The last step lands exactly on the end point, so the release adds no travel. 120 pixels in 6
    // steps move 20 per frame.
    for (int k = 1; k <= steps; ++k) Mouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(k) / steps));
    Mouse(SDL_MOUSEBUTTONUP, to);
  }
  void TypeText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Text that does not fit the event's fixed buffer is cut, so long input must be split over
    // several calls.
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    MainLoop::InjectEvent(e);
    Frame();
  }
  void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.state = SDL_PRESSED;
    MainLoop::InjectEvent(e);
    Frame();
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    MainLoop::InjectEvent(e);
    Frame();
  }
  // Screen position of an item's centre.
  static Vec2 Centre(GameObject* o) { return o->rectTransform()->worldRect().center(); }

  GameObject* canvas = nullptr;
};

}  // namespace engine::test
