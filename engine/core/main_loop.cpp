/*
 * Runs the program frame by frame, either on the real clock in Run or with a caller-given length
 * in RunFrame; both go through RunFrameImpl. One LoopState carries the hooks, window, queued
 * events and flags from frame to frame. A frame advances the clocks, feeds events to the input
 * backend, steps the world, applies destroys and scene loads, then lays out and draws if something
 * is dirty. It ends by deciding whether it was idle, and Run uses that to choose between sleeping
 * for an event and pacing to the frame cap.
 */
#include "engine/core/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/canvas.h"
#include "engine/core/coroutine.h"
#include "engine/core/dirty.h"
#include "engine/core/frame_hooks_internal.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {
struct LoopState {
  RenderHooks render;
  InputBackend input;
  SDL_Window* window = nullptr;
  bool sdlStarted = false;
  bool quit = false;
  int exitCode = 0;
  bool drawing = true;
  bool lastIdle = false;
  double fixedAccumulator = 0;
  std::deque<SDL_Event> injected;
  bool haveWaited = false;  // the event that ended an idle wait, handled first
  SDL_Event waited{};
  int maxFps = 60;
};
// Built on first use, so hooks and the input backend can be set before Init runs.
LoopState& loop() {
  static LoopState s;
  return s;
}

void UpdateScreenSizeFromWindow() {
  LoopState& s = loop();
  if (!s.window) return;
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(s.window, &w, &h);
  // A zero size, as a minimised window may report, is ignored, so Screen keeps its last usable
  // size.
  if (w > 0 && h > 0 && (w != Screen::width || h != Screen::height)) {
    Screen::width = w;
    Screen::height = h;
    MarkDirty();
  }
}

// Returns true if the event counts as activity.
bool HandleEvent(const SDL_Event& e) {
  LoopState& s = loop();
  if (e.type == SDL_QUIT) {
    MainLoop::Quit(0);
    return true;
  }
  if (e.type == SDL_WINDOWEVENT) {
    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
      UpdateScreenSizeFromWindow();
    MarkDirty();  // exposed, restored...: draw again
  }
  if (s.input.handleEvent) SafeCall("input", nullptr, [&] { s.input.handleEvent(e); });
  return true;
}

// idleGap is time slept through: it moves the clocks but stays out of deltaTime and the fixed
// steps, so nothing leaps after a long sleep.
void RunFrameImpl(float unscaledDt, double idleGap) {
  LoopState& s = loop();
  auto& world = detail::World::Get();
  if (unscaledDt < 0) unscaledDt = 0;
  ++Time::frameCount;
  Time::unscaledDeltaTime = unscaledDt;
  Time::deltaTime = unscaledDt * Time::timeScale;
  Time::unscaledTime += unscaledDt + idleGap;
  Time::time += (static_cast<double>(unscaledDt) + idleGap) * Time::timeScale;

  bool activity = false;
  if (s.input.beginFrame) SafeCall("input", nullptr, [&] { s.input.beginFrame(); });
  // SDL_WaitEventTimeout already took this event off SDL's queue, so polling would not find it
  // again; it goes first because it is the oldest.
  if (s.haveWaited) {
    s.haveWaited = false;
    activity = HandleEvent(s.waited) || activity;
  }
  if (s.sdlStarted) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) activity = HandleEvent(e) || activity;
  }
  while (!s.injected.empty()) {
    SDL_Event e = s.injected.front();
    s.injected.pop_front();
    activity = HandleEvent(e) || activity;
  }
  Canvas::UpdateRootCanvases();
  if (s.input.dispatch) SafeCall("input dispatch", nullptr, [&] { s.input.dispatch(); });

  using FrameHooks::detail::ForEach;
  using FrameHooks::detail::HookEntry;
  ForEach([](HookEntry& h) {
    if (h.hook.beforeUpdate) SafeCall("beforeUpdate hook", nullptr, [&] { h.hook.beforeUpdate(); });
  });

  // Fixed steps follow scaled time, so a paused game is a frozen world.
  s.fixedAccumulator += static_cast<double>(unscaledDt) * Time::timeScale;
  // A zero or negative step would never drain the accumulator.
  float step = Time::fixedDeltaTime > 0 ? Time::fixedDeltaTime : 0.02f;
  int steps = 0;
  float frameDelta = Time::deltaTime;
  // The small tolerance keeps rounding from postponing a step that is due. With a step of 0.02,
  // 0.05 s runs two steps and carries about 0.01 into the next frame.
  while (s.fixedAccumulator + 1e-9 >= step) {
    s.fixedAccumulator -= step;
    // At most eight steps run: a backlog of 0.5 s at 0.02 simulates 0.16 s and forgets the rest.
    if (++steps > 8) {  // a long hitch: drop the backlog instead of spiralling
      s.fixedAccumulator = 0;
      break;
    }
    // Code in fixed steps reads the step length as deltaTime; the frame's own value is put back
    // after the loop.
    Time::deltaTime = step;
    world.RunFixedUpdates();
    ForEach([step](HookEntry& h) {
      if (h.hook.fixedUpdate) SafeCall("fixedUpdate hook", nullptr, [&] { h.hook.fixedUpdate(step); });
    });
  }
  Time::deltaTime = frameDelta;

  world.RunStarts();
  world.RunUpdates();
  Routines::Step();
  world.RunLateUpdates();
  ForEach([](HookEntry& h) {
    if (h.hook.afterUpdate) SafeCall("afterUpdate hook", nullptr, [&] { h.hook.afterUpdate(); });
  });

  world.ProcessDestroys();
  SceneManager::ApplyPendingLoad();

  if (s.render.prepare) SafeCall("layout", nullptr, [&] { s.render.prepare(); });
  // Read after layout so that marks made by prepare count, and kept in a local because ClearDirty
  // wipes the flag before the idle test below.
  bool dirty = IsDirty();
  if (dirty && s.drawing && s.render.render) SafeCall("render", nullptr, [&] { s.render.render(); });
  ClearDirty();

  s.lastIdle = !dirty && !activity && !Routines::ResumedLastStep() && !world.HasPendingStarts() &&
               !SceneManager::IsLoadPending() && !FrameHooks::AnyBusy();
}
}  // namespace

void SetRenderHooks(RenderHooks hooks) { loop().render = std::move(hooks); }
const RenderHooks& GetRenderHooks() { return loop().render; }
void SetInputBackend(InputBackend backend) { loop().input = std::move(backend); }

namespace MainLoop {

bool Init(const EngineOptions& options) {
  LoopState& s = loop();
  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  // Set before the window is made, so Shutdown still calls SDL_Quit when window creation fails.
  s.sdlStarted = true;
  s.maxFps = options.maxFramesPerSecond;
  Screen::width = options.width;
  Screen::height = options.height;
  if (!options.headless) {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
    if (!s.window) {
      Log::Error(std::string("Window could not be created: ") + SDL_GetError());
      return false;
    }
    // On a high-DPI display the pixel size can exceed the requested one: 1266x585 at scale 2
    // becomes 2532x1170.
    UpdateScreenSizeFromWindow();
  }
  SDL_StopTextInput();  // on until an input field takes focus
  MarkDirty();
  return true;
}

void Shutdown() {
  LoopState& s = loop();
  Reset();
  if (s.window) SDL_DestroyWindow(s.window);
  s.window = nullptr;
  if (s.sdlStarted) SDL_Quit();
  s.sdlStarted = false;
}

SDL_Window* window() { return loop().window; }

void RunFrame(float unscaledDt) { RunFrameImpl(unscaledDt, 0); }

int Run() {
  LoopState& s = loop();
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  bool idleBefore = false;
  while (!s.quit) {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(frameStart - last) / static_cast<double>(freq);
    last = frameStart;
    if (idleBefore) {
      // Nothing moved while we slept: let the clocks catch up (so due waits fire) but
      // report a normal frame length to per-frame motion that starts now.
      float dt = static_cast<float>(std::min(elapsed, 1.0 / std::max(s.maxFps, 1)));
      // At a cap of 60, waking after 0.5 s gives a dt of about 0.0167 and a gap of about 0.4833.
      RunFrameImpl(dt, elapsed - dt);
    } else {
      RunFrameImpl(static_cast<float>(std::min(elapsed, static_cast<double>(Time::maximumDeltaTime))), 0);
    }
    idleBefore = s.lastIdle;
    if (s.quit) break;
    if (s.lastIdle) {
      // With a negative wait the loop still wakes after a second at the latest and runs a frame. A
      // wait of 0.0123 s becomes 13 ms.
      double wait = IdleWaitSeconds();
      // Round up: waking a hair early would spin through the last fraction of a millisecond.
      int ms = wait < 0 ? 1000 : static_cast<int>(std::ceil(std::min(wait, 1.0) * 1000.0));
      if (ms > 0) {
        if (SDL_WaitEventTimeout(&s.waited, ms)) s.haveWaited = true;
      }
    } else if (s.maxFps > 0) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(freq);
      double budget = 1.0 / s.maxFps;
      // The cast drops the fraction: with 5 ms spent of 16.67, the delay is 11 ms.
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
  }
  return s.exitCode;
}

void Quit(int exitCode) {
  loop().quit = true;
  loop().exitCode = exitCode;
}

bool quitRequested() { return loop().quit; }

// The struct is copied but not what it points to, so a pointer inside must stay valid until the
// event is handled.
void InjectEvent(const SDL_Event& event) { loop().injected.push_back(event); }

// Dirty marks are cleared in undrawn frames too, so turning drawing back on does not repaint by
// itself; the next dirty mark does.
void SetDrawingEnabled(bool enabled) { loop().drawing = enabled; }
bool drawingEnabled() { return loop().drawing; }
bool LastFrameIdle() { return loop().lastIdle; }

// A pending WaitUntil is polled at the frame cap, never faster: nothing else would wake
// the loop when its condition turns true.
double IdleWaitSeconds() { return Routines::SecondsUntilNextDue(1.0 / std::max(loop().maxFps > 0 ? loop().maxFps : 60, 1)); }

// The hooks, input backend, window, frame cap and drawing switch survive; clearing quit lets Run
// be used again.
void Reset() {
  LoopState& s = loop();
  Routines::Clear();
  detail::World::Get().DestroyRoots(true);
  // Cleared after the roots are gone, so entries queued during destruction are dropped too.
  detail::World::Get().pendingStart.clear();
  detail::World::Get().pendingAwake.clear();
  SceneManager::Reset();
  if (s.input.reset) s.input.reset();
  s.injected.clear();
  s.haveWaited = false;
  s.fixedAccumulator = 0;
  s.quit = false;
  s.exitCode = 0;
  s.lastIdle = false;
  Time::Reset();
  MarkDirty();
}

}  // namespace MainLoop
}  // namespace engine
