/*
 * Provides components that record pointer callbacks as "name.event" strings, and a fixture that
 * places them by pixel and plays taps and drags. Gestures inject one mouse event per frame, so
 * press, motion and release are handled in separate frames. Targets write to the fixture's log
 * through a pointer that MakeTarget sets, and without it Note records nothing. Positions passed to
 * the helpers have y pointing up from the bottom of the screen.
 */
#pragma once
// Screen-space test scene parts and synthetic SDL events fed through the main loop.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/input/raycast.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine::test {

// A hit-testable rect that records the pointer events it receives.
class Target : public Component,
               public IRaycastTarget,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  bool hittable = true;
  bool raycastTarget() const override { return hittable; }
  bool HitTest(Vec2 p) const override { return RectContainsWorldPoint(rectTransform(), p); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void Note(const char* what) {
    if (log) log->push_back(name() + "." + what);
  }
};

// Takes drags; reports them like Target does.
class DragArea : public Target, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Vec2 total;
  void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
  void OnDrag(PointerEventData& e) override {
    // Adds up the movement of each event, so a test can compare the sum with the whole drag.
    total += e.delta;
    Note("drag");
  }
  void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
};

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::Install();
    Screen::width = 1000;
    Screen::height = 500;
  }
  GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* obj = GameObject::CreateUI(name);
    obj->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return obj;
  }
  // A rect given in screen pixels (the canvas is unscaled here).
  template <class T = Target>
  T* MakeTarget(const std::string& name, GameObject* parent, Rect r) {
    GameObject* obj = GameObject::CreateUI(name, parent);
    RectTransform* rt = obj->rectTransform();
    // With anchors and pivot at the bottom-left, anchoredPosition is the offset between the two
    // lower-left corners. Subtracting the parent's world corner gives that offset: under a parent
    // at (100, 50), a target at (130, 70) gets (30, 20).
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(r.size());
    Vec2 parentMin = parent->rectTransform()->worldRect().min();
    rt->SetAnchoredPosition(r.min() - parentMin);
    T* t = obj->AddComponent<T>();
    t->log = &log;
    return t;
  }
  static SDL_Event Mouse(Uint32 type, Vec2 p) {
    SDL_Event e{};
    e.type = type;
    // SDL counts y down from the top, so with a height of 500 a point at y = 120 is sent as 380.
    int x = static_cast<int>(p.x), y = static_cast<int>(Screen::height - p.y);
    // SDL_Event is a union, so only the member that belongs to the event type may be filled in.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  void Tap(Vec2 p) {
    MainLoop::InjectEvent(Mouse(SDL_MOUSEBUTTONDOWN, p));
    Frame();
    MainLoop::InjectEvent(Mouse(SDL_MOUSEBUTTONUP, p));
    Frame();
  }
  void Drag(Vec2 from, Vec2 by, int steps = 5) {
    MainLoop::InjectEvent(Mouse(SDL_MOUSEBUTTONDOWN, from));
    Frame();
    for (int i = 1; i <= steps; ++i) {
      // Each point is computed from the start, so the last step lands on from + by without
      // accumulated error. A drag of 100 in five steps visits 20, 40, 60, 80 and 100.
      MainLoop::InjectEvent(Mouse(SDL_MOUSEMOTION, from + by * (static_cast<float>(i) / steps)));
      Frame();
    }
    MainLoop::InjectEvent(Mouse(SDL_MOUSEBUTTONUP, from + by));
    Frame();
  }
  std::vector<std::string> log;
};

}  // namespace engine::test
