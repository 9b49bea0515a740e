#pragma once
// The main loop: one thread, one frame at a time.
//   input events -> FrameHooks.beforeUpdate -> fixed steps (FixedUpdate, hooks'
//   fixedUpdate, 50 Hz scaled) -> Start of new components -> Update -> routines ->
//   LateUpdate -> FrameHooks.afterUpdate -> end of frame (destroys, scene load) ->
//   RenderHooks.prepare (layout) -> RenderHooks.render when the frame is dirty.
// Between frames the real-clock loop sleeps in SDL_WaitEventTimeout while nothing
// changed, until input arrives or the next routine is due: a static screen costs nothing.
// Rendering and input live in other libraries and plug in through the hooks below.
#include <functional>
#include <string>

#include "engine/core/math.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct EngineOptions {
  std::string title = "WordTrail";
  int width = 1266;
  int height = 585;
  bool headless = false;  // no window; SDL on its dummy video driver
  bool resizable = true;
  int maxFramesPerSecond = 60;
};

struct RenderHooks {
  std::function<void()> prepare;                           // every frame (layout)
  std::function<void()> render;                            // dirty frames, drawing enabled
  std::function<bool(const std::string& path)> screenshot; // draws now and saves a PNG
  std::function<Vec2(Vec2 screenPoint)> screenToWorld;     // through the world camera
  std::function<Vec2(Vec3 worldPoint)> worldToScreen;
};
void SetRenderHooks(RenderHooks hooks);
const RenderHooks& GetRenderHooks();

struct InputBackend {
  std::function<void()> beginFrame;                     // before this frame's events
  std::function<void(const SDL_Event&)> handleEvent;
  std::function<void()> dispatch;                       // after the events (pointer handlers)
  std::function<void()> reset;
};
void SetInputBackend(InputBackend backend);

namespace MainLoop {
bool Init(const EngineOptions& options);  // SDL, window; false (logged) on failure
void Shutdown();
SDL_Window* window();
// Runs one frame that lasted `unscaledDt` seconds.
void RunFrame(float unscaledDt);
// Real-clock loop until Quit(); returns the exit code.
int Run();
void Quit(int exitCode = 0);
bool quitRequested();
// Queued events are handled at the next frame exactly like ones from SDL.
void InjectEvent(const SDL_Event& event);
void SetDrawingEnabled(bool enabled);
bool drawingEnabled();
// Nothing happened in the last frame: no dirty mark, input, routine resume or busy hook.
bool LastFrameIdle();
// Real seconds the loop may sleep after an idle frame (negative: until an event); a
// pending WaitUntil makes it one frame at the frame cap.
double IdleWaitSeconds();
// Destroys every object and routine, resets time, scenes and input (tests, driver).
void Reset();
}  // namespace MainLoop

}  // namespace engine
