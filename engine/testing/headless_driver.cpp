/*
 * Drives the engine without a user: pointer and key events are injected into the main loop, and
 * frames are run by hand on a virtual clock. The actions (tap, drag, type, key press) send each
 * event and then run one frame through Step, so the engine reacts before the next event. Lookups
 * walk the live hierarchy on every call and cache nothing. Screen size, main loop and input are
 * engine-wide state, which is why the constructor resets the loop first, then sets the size, and
 * only then installs input and renderer.
 */
#include "engine/testing/headless_driver.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/canvas.h"
#include "engine/core/dirty.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/core/text_source.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/text_input.h"
#include "engine/ui/render_system.h"

namespace engine::testing {
namespace {
using Clock = std::chrono::steady_clock;

// Points here have y up from the bottom-left while SDL counts y down from the top, so y is
// flipped: on a screen 585 high, y 500 becomes 85. Fractions are cut off by the int casts.
SDL_Event MouseEvent(Uint32 type, Vec2 p) {
  SDL_Event e{};
  e.type = type;
  int x = static_cast<int>(p.x), y = static_cast<int>(static_cast<float>(Screen::height) - p.y);
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    // A move carries the left-button mask, so it reads as a drag and not as a hover.
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// Only the keys listed here can be sent by PressKey as themselves; another KeyCode goes out as
// SDLK_UNKNOWN until it gets a case.
SDL_Keycode ToSdl(KeyCode k) {
  switch (k) {
    case KeyCode::UpArrow: return SDLK_UP;
    case KeyCode::DownArrow: return SDLK_DOWN;
    case KeyCode::LeftArrow: return SDLK_LEFT;
    case KeyCode::RightArrow: return SDLK_RIGHT;
    case KeyCode::W: return SDLK_w;
    case KeyCode::A: return SDLK_a;
    case KeyCode::S: return SDLK_s;
    case KeyCode::D: return SDLK_d;
    case KeyCode::Return: return SDLK_RETURN;
    case KeyCode::Escape: return SDLK_ESCAPE;
    case KeyCode::Backspace: return SDLK_BACKSPACE;
    case KeyCode::Delete: return SDLK_DELETE;
    case KeyCode::Space: return SDLK_SPACE;
    case KeyCode::Tab: return SDLK_TAB;
    case KeyCode::Home: return SDLK_HOME;
    case KeyCode::End: return SDLK_END;
    default: return SDLK_UNKNOWN;
  }
}

// Active objects in hierarchy order.
template <class F>
void ForEachActive(F&& f) {
  for (GameObject* r : GameObject::Roots())
    r->Walk(
        [&](GameObject* o) {
          if (o->IsDestroying()) return false;
          f(o);
          return true;
        },
        false);
}

// The object's ancestors-and-self names end with the path's parts.
bool PathMatches(const GameObject* obj, std::string_view path) {
  // Matches from the last part upwards: for "a/b/c" the object must be named c, its parent b and
  // the grandparent a. Running out of parents fails the match. Empty parts are skipped, so a
  // leading or doubled slash changes nothing and does not tie the path to a root; an empty path
  // matches any object.
  const GameObject* cur = obj;
  while (!path.empty()) {
    size_t slash = path.rfind('/');
    std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    if (part.empty()) continue;
    if (!cur || cur->name != part) return false;
    cur = cur->parent();
  }
  return true;
}

// The first live, enabled component with non-empty text wins; an object that shows nothing gives
// an empty string.
std::string ShownText(const GameObject* o) {
  for (const auto& c : o->components()) {
    if (!c->enabled() || c->IsDestroying()) continue;
    if (auto* t = dynamic_cast<const ITextSource*>(c.get())) {
      std::string s = t->VisibleText();
      if (!s.empty()) return s;
    }
  }
  return {};
}
}  // namespace

HeadlessDriver::HeadlessDriver(DriverOptions options) : options_(options) {
  if (options_.resetEngine) MainLoop::Reset();
  // When attaching to a running app, a screen size that is already set stays as it is, and the
  // width and height options are ignored.
  if (options_.resetEngine || Screen::width <= 0) {
    Screen::width = options_.width;
    Screen::height = options_.height;
  }
  Input::Install();
  if (options_.installRenderer && !RenderSystem::Install())
    Log::Error("Headless driver: the renderer could not start; screenshots will fail");
  MainLoop::SetDrawingEnabled(options_.drawFrames);
}

void HeadlessDriver::Resize(int width, int height) {
  // The new size must be in Screen before the renderer is installed again. The options are updated
  // along with it so that options() reports the same size.
  options_.width = Screen::width = width;
  options_.height = Screen::height = height;
  if (options_.installRenderer && !RenderSystem::Install())
    Log::Error("Headless driver: the renderer could not restart at the new size");
  MarkDirty();
}

HeadlessDriver::~HeadlessDriver() {
  // Only a driver that began with a reset ends with one; an app it was attached to keeps running.
  if (options_.resetEngine) MainLoop::Reset();
}

void HeadlessDriver::Step(float dt) {
  // Any negative value asks for fixedDt. Zero is kept, and runs a frame in which no game time
  // passes.
  if (dt < 0) dt = options_.fixedDt;
  if (options_.holdClockWhileBusy && FrameHooks::AnyBusy()) {
    MainLoop::RunFrame(0);
    // Give the transfer real time to progress instead of spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return;
  }
  MainLoop::RunFrame(dt);
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& done, double limitSeconds) {
  gaveUp_ = false;
  auto realStart = Clock::now();
  double elapsed = 0;
  while (true) {
    // Tested before the time limit, so a condition that already holds costs no frame, and one that
    // comes true on the very last frame still counts.
    if (done && done()) return true;
    // The small slack absorbs rounding in the summed steps, so that 1 second at 1/60 takes 60
    // frames and not 61.
    if (elapsed >= limitSeconds - 1e-9) return false;
    // Held frames add nothing to `elapsed`, so without this real-time limit a request that never
    // finishes would keep the loop going forever.
    if (std::chrono::duration<double>(Clock::now() - realStart).count() > options_.realTimeLimitSeconds) {
      gaveUp_ = true;
      return false;
    }
    // Read before the step, because the frame itself can start or finish a transfer. Step makes
    // the same test first thing, so both agree on whether this frame gets game time.
    bool held = options_.holdClockWhileBusy && FrameHooks::AnyBusy();
    Step();
    if (!held) elapsed += options_.fixedDt;
  }
}

bool HeadlessDriver::Advance(double seconds) {
  // With no condition RunUntil can only return false, so its result says nothing here; gaveUp_
  // tells whether the time really passed.
  RunUntil(nullptr, seconds);
  return !gaveUp_;
}

GameObject* HeadlessDriver::FindByPath(std::string_view path, int k) const {
  GameObject* hit = nullptr;
  int seen = 0;
  ForEachActive([&](GameObject* o) {
    // The walk is not cut short after a hit, so `!hit` keeps later matches from replacing it.
    // `seen` rises only on a match; a k below 1 finds nothing.
    if (!hit && PathMatches(o, path) && ++seen == k) hit = o;
  });
  return hit;
}

GameObject* HeadlessDriver::FindByName(std::string_view name, int k) const {
  GameObject* hit = nullptr;
  int seen = 0;
  ForEachActive([&](GameObject* o) {
    if (!hit && o->name == name && ++seen == k) hit = o;
  });
  return hit;
}

GameObject* HeadlessDriver::FindByText(std::string_view text, int k) const {
  // The whole hierarchy is searched for exact matches before any partial one counts, and k starts
  // afresh in each pass. With "Play" and "Play again" on show, k = 2 for "Play" fails the exact
  // pass, then finds "Play again" as the second partial match.
  for (bool exact : {true, false}) {
    GameObject* hit = nullptr;
    int seen = 0;
    ForEachActive([&](GameObject* o) {
      if (hit || !IsVisible(o)) return;
      std::string shown = ShownText(o);
      if (shown.empty()) return;
      bool match = exact ? shown == text : shown.find(text) != std::string::npos;
      if (match && ++seen == k) hit = o;
    });
    if (hit) return hit;
  }
  return nullptr;
}

GameObject* HeadlessDriver::Find(std::string_view pathOrName, int k) const {
  return pathOrName.find('/') != std::string_view::npos ? FindByPath(pathOrName, k) : FindByName(pathOrName, k);
}

// Looks at active state, canvases and group alpha only; an object that is off the screen or behind
// another still passes.
bool HeadlessDriver::IsVisible(const GameObject* obj) {
  if (!obj || obj->IsDestroying() || !obj->activeInHierarchy()) return false;
  float alpha = 1;
  bool groupsDone = false;
  for (const GameObject* o = obj; o; o = o->parent()) {
    if (auto* canvas = o->GetComponent<Canvas>(); canvas && !canvas->enabled()) return false;
    auto* g = o->GetComponent<CanvasGroup>();
    // Group alphas multiply up the parents, so 0.5 inside 0.5 gives 0.25, until a group that
    // ignores its parents ends the product. The loop still goes on to the root, because a disabled
    // canvas further up hides the object all the same.
    if (!groupsDone && g && g->enabled()) {
      alpha *= g->alpha();
      groupsDone = g->ignoreParentGroups();
    }
  }
  return alpha > 0.001f;
}

std::vector<std::string> HeadlessDriver::VisibleTexts() const {
  std::vector<std::string> out;
  ForEachActive([&](GameObject* o) {
    std::string s = ShownText(o);
    if (!s.empty() && IsVisible(o)) out.push_back(std::move(s));
  });
  return out;
}

Vec2 HeadlessDriver::ScreenPointOf(const GameObject* obj) {
  Canvas* canvas = nullptr;
  // `obj` must not be null; the Tap and Drag overloads check that first. The nearest canvas is
  // found here, but its root canvas decides the render mode.
  for (const GameObject* o = obj; o && !canvas; o = o->parent()) canvas = o->GetComponent<Canvas>();
  bool worldSpace = !canvas || canvas->rootCanvas()->renderMode == RenderMode::WorldSpace;
  Vec3 world;
  if (const RectTransform* rt = obj->rectTransform()) {
    Rect r = rt->worldRect();
    world = {r.center().x, r.center().y, rt->position().z};
  } else {
    world = obj->transform()->position();
  }
  // On a screen canvas world units are already screen pixels. World-space points go through the
  // renderer's hook, or come back unprojected when there is none.
  if (!worldSpace) return world.xy();
  const RenderHooks& hooks = GetRenderHooks();
  return hooks.worldToScreen ? hooks.worldToScreen(world) : world.xy();
}

void HeadlessDriver::Tap(Vec2 p) {
  MainLoop::InjectEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, p));
  // Press and release go into separate frames, so the engine sees the button held in between.
  Step();
  MainLoop::InjectEvent(MouseEvent(SDL_MOUSEBUTTONUP, p));
  Step();
}

// True means the tap was sent, not that `obj` received it.
bool HeadlessDriver::Tap(GameObject* obj) {
  if (!obj || !obj->activeInHierarchy()) return false;
  Tap(ScreenPointOf(obj));
  return true;
}

void HeadlessDriver::Drag(Vec2 from, Vec2 delta, int steps) {
  // At least one step avoids a division by zero and ensures a move between press and release. A
  // delta of 200 in 10 steps moves 20 at a time, and the last move lands exactly where the release
  // follows.
  steps = std::max(steps, 1);
  MainLoop::InjectEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, from));
  Step();
  for (int i = 1; i <= steps; ++i) {
    MainLoop::InjectEvent(MouseEvent(SDL_MOUSEMOTION, from + delta * (static_cast<float>(i) / steps)));
    Step();
  }
  MainLoop::InjectEvent(MouseEvent(SDL_MOUSEBUTTONUP, from + delta));
  Step();
}

bool HeadlessDriver::Drag(GameObject* obj, Vec2 delta, int steps) {
  if (!obj || !obj->activeInHierarchy()) return false;
  Drag(ScreenPointOf(obj), delta, steps);
  return true;
}

bool HeadlessDriver::TypeText(GameObject* obj, const std::string& utf8) {
  if (!obj || !obj->activeInHierarchy()) return false;
  auto* target = obj->GetComponentInChildren<ITextInputTarget>();
  // The text interface is cast across to Component to compare it with the focus and to reach its
  // object. Casting null gives null, so a missing field is caught by the same test.
  auto* field = dynamic_cast<Component*>(target);
  if (!field) return false;
  // A field that already has the focus is not tapped again.
  if (EventSystem::focused() != field) Tap(field->gameObject());
  if (EventSystem::focused() != field) return false;  // the tap went to something on top
  target->ReplaceText(utf8);
  Step();
  return true;
}

void HeadlessDriver::PressKey(KeyCode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = ToSdl(key);
  e.key.state = SDL_PRESSED;
  MainLoop::InjectEvent(e);
  Step();
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  MainLoop::InjectEvent(e);
  Step();
}

bool HeadlessDriver::SaveScreenshot(const std::string& path) {
  const RenderHooks& hooks = GetRenderHooks();
  // The hook is empty until a renderer is installed, for example when installRenderer is off.
  if (!hooks.screenshot) {
    Log::Error("Screenshot " + path + ": no renderer is installed");
    return false;
  }
  return hooks.screenshot(path);
}

}  // namespace engine::testing
